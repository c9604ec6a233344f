#include "missions/SpeedBoostRewardGiver.h"

#include "core/RemoteData.h"

void SpeedBoostRewardGiver::GiveReward() { RemoteData::KnifeRotationPerSecond += kSpeedGift; }
