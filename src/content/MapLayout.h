#pragma once
// Where the maps stand and how each is filmed. Maps stand side by side along the world's x axis,
// `mapSpacing` apart (content/maps.json), so a switch is a visible camera flight from one board
// to the next. Each map has one camera per ring of its board, placed as the board's content says
// (content/boards.json). A file that cannot be used is logged with its field and the built-in
// values stand in, so the game still starts.

#include "platform/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

struct BoardContent;

namespace content {

struct RingCamera {
    engine::Vector3 offset; // from the board's centre; the camera looks at the centre
    float fieldOfView = 50;
};

struct MapLayout {
    static constexpr int MapCount = 7;
    static constexpr float BuiltInSpacing = 40;

    float mapSpacing = BuiltInSpacing;
    // cameras[map][ring]
    std::vector<std::vector<RingCamera>> cameras;

    engine::Vector3 Origin(int mapIndex) const { return {mapSpacing * static_cast<float>(mapIndex), 0, 0}; }

    // The spacing of a maps.json text; throws BoardContentError naming the source and the field.
    static float ParseSpacing(std::string_view json, const std::string& source);
    // Cameras from the boards, or the built-in four rings for a map the boards do not have.
    static MapLayout Make(float mapSpacing, const BoardContent* boards);
    // content/maps.json and content/boards.json (or $EXTRUDER_CONTENT_DIR's).
    static MapLayout LoadOrBuiltIn();
    // content/maps.json of the source tree, or of $EXTRUDER_CONTENT_DIR when it is set.
    static std::string DefaultPath();
    static MapLayout BuiltIn() { return Make(BuiltInSpacing, nullptr); }
};

} // namespace content
