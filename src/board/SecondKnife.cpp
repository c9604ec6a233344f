#include "board/SecondKnife.h"

#include "platform/TrailRenderer.h"

void SecondKnife::ChangeTrailRenderer(const std::shared_ptr<engine::Material>& material) {
    if (trailRenderer) trailRenderer->sharedMaterial = material;
}
