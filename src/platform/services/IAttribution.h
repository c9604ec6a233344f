#pragma once
// What the game asks of the attribution service: milestone events named by a token. Frame
// thread. Owned by the front end; GameManager's attribution milestones call it.

#include <string_view>

namespace engine {

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void TrackEvent(std::string_view token) = 0;
};

} // namespace engine
