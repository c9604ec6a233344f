#pragma once
// The requirement half of a mission row: how far the player is with today's task (1 or more
// means done) and the number the task text shows for " X ". It sits on the row's own object;
// the row asks for the text once when the board starts and for the progress every frame while
// its mission is open and due.

#include "platform/Component.h"

#include <string>

class DailyProgressRequirement : public engine::Component {
public:
    virtual float GetCurrentProgress() = 0;
    virtual std::string GetRequirementText() = 0;
};
