#include "board/SecondKnife.h"

#include "platform/render/TrailRenderer.h"

void SecondKnife::ChangeTrailRenderer(const std::shared_ptr<engine::Material>& material) {
    if (trailRenderer) trailRenderer->sharedMaterial = material;
}
