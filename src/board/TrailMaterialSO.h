#pragma once
// The trail materials the knives can wear (index = trail index). Authored in content.

#include "platform/render/Material.h"

#include <memory>
#include <vector>

class TrailMaterialSO {
public:
    std::vector<std::shared_ptr<engine::Material>> trailMaterialList;
};
