#pragma once
// Where the maps stand and how each map is filmed: maps stand side by side along the world's x
// axis, `mapSpacing` apart, and each has one camera per ring of its board, looking down at the
// board's centre from `height` above and `distance` in front. Read from content/maps.json when
// the scene list is made; a bad file is logged (file and field) and the built-in layout is used.

#include "platform/Math.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct RingCamera {
    float height = 0;
    float distance = 0;
    float fieldOfView = 40;
};

struct MapInfo {
    std::string name;
    // Position k films ring k.
    std::vector<RingCamera> cameras;
};

struct MapLayout {
    static constexpr int MapCount = 7;

    float mapSpacing = 0;
    std::vector<MapInfo> maps;

    engine::Vector3 Origin(int mapIndex) const { return {mapSpacing * static_cast<float>(mapIndex), 0, 0}; }

    // Throws ContentError naming the file and the field.
    static MapLayout Parse(std::string_view json, std::string source);
    static MapLayout LoadFile(const std::filesystem::path& file);
    // content/maps.json, or the built-in layout (with an error line) when it cannot be used.
    static MapLayout LoadOrBuiltIn();
    static MapLayout BuiltIn();
};

} // namespace content
