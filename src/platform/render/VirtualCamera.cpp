#include "platform/render/VirtualCamera.h"

#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<VirtualCamera*> enabledCameras;
std::uint64_t nextStamp = 0;
const bool registered = StaticResets::Add(&VirtualCamera::ResetStatics);
} // namespace

CameraPose VirtualCamera::pose() const { return {transform().position(), transform().rotation(), fieldOfView}; }

void VirtualCamera::MoveToTopOfPrioritySubqueue() { queueStamp_ = ++nextStamp; }

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() { return enabledCameras; }

VirtualCamera* VirtualCamera::Highest() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : enabledCameras) {
        if (!best || c->Priority > best->Priority ||
            (c->Priority == best->Priority && c->queueStamp_ > best->queueStamp_))
            best = c;
    }
    return best;
}

// Cameras of an unloaded scene leave through OnDisable, so the list never holds a dead camera;
// a reset only forgets the order (a new run starts with new scenes).
void VirtualCamera::ResetStatics() { nextStamp = 0; }

void VirtualCamera::OnEnable() {
    queueStamp_ = ++nextStamp;
    enabledCameras.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(enabledCameras, this); }

} // namespace engine
