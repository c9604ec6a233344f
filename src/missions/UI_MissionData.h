#pragma once
// The authored face of one mission row: the day number shown, the task text (every " X " in it
// becomes the requirement's number), and the reward as the row shows it: an amount of money, or
// a picture. The mission content makes these; rows hold them by shared pointer.

#include "core/LargeNumber.h"
#include "platform/ui/Image.h"

#include <string>

class UI_MissionData {
public:
    int missionDayNumber = 0;
    std::string missionInformation;
    bool isMoneyReward = false;
    LargeNumber moneyReward;
    engine::Sprite rewardIcon;
};
