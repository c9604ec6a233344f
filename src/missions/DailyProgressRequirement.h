#pragma once
// The requirement half of a mission row: how far the player is with today's task (1 or more
// means done), the number the task text shows for " X " and the count its bar stands for. It sits on the row's own object;
// the row asks for the text once when the board starts and for the progress every frame while
// its mission is open and due.

#include "platform/core/Component.h"

#include <string>

class DailyProgressRequirement : public engine::Component {
public:
    virtual float GetCurrentProgress() = 0;
    virtual std::string GetRequirementText() = 0;
    // A bar filled to `fill` as the count it stands for over the target ("9/75"), held within
    // nothing and the target, so a claimed row reads "75/75" and one not yet open "0/75".
    virtual std::string GetProgressText(float fill) = 0;
};
