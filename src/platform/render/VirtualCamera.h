#pragma once
// A place the view can be: a scene object whose transform gives the position and rotation and
// whose `fieldOfView` gives the lens. The camera brain makes one of the enabled virtual cameras
// live: the one of highest `Priority`; among equals, the one most recently enabled or moved to the
// top of its priority group. Each map has one per ring (its camera manager) and switches by
// moving a camera to the top of its group.

#include "platform/render/CameraPose.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class VirtualCamera : public Component {
public:
    int Priority = 10;
    float fieldOfView = 60.0f; // vertical, degrees

    CameraPose pose() const;

    // Makes this camera the first of the cameras sharing its priority (live if that priority is
    // the highest). Works on a disabled camera too: it counts once the camera is enabled again.
    void MoveToTopOfPrioritySubqueue();

    // The enabled virtual cameras of the loaded scenes, in the order they were enabled.
    static const std::vector<VirtualCamera*>& Enabled();
    // The camera that should be live now, or null when none is enabled.
    static VirtualCamera* Highest();
    static void ResetStatics();

    void OnEnable() final;
    void OnDisable() final;

private:
    std::uint64_t queueStamp_ = 0;
};

} // namespace engine
