#pragma once
// Scene-wide drawing settings: the sky material the window paints behind everything. Its colour
// properties "_Top" and "_Bottom" give the gradient; with no sky set the renderer uses its own.
// The game sets it; the window's renderer reads it each frame.

#include "platform/render/Material.h"

#include <memory>

namespace engine {

class RenderSettings {
public:
    static inline std::shared_ptr<Material> skybox;

    static void ResetStatics() { skybox.reset(); }
};

} // namespace engine
