#include "missions/SpeedBoostRewardGiver.h"

#include "economy/RemoteData.h"

void SpeedBoostRewardGiver::GiveReward() { RemoteData::KnifeRotationPerSecond += kSpeedGift; }
