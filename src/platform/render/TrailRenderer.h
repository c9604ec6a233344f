#pragma once
// A trail left behind a moving object (the knife's blades): while `emitting`, the window's
// renderer records the object's recent path and draws it `time` seconds long in the shared
// material; the component's enabled switch hides the trail altogether.

#include "platform/core/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace engine {

class TrailRenderer : public Component {
public:
    bool emitting = false;
    float time = 0.35f;
    float width = 0.25f;
    std::shared_ptr<Material> sharedMaterial;
};

} // namespace engine
