#include "content/MapLayout.h"

#include "content/BoardContent.h"
#include "content/BoardContentReader.h"
#include "platform/core/CheckedJsonReader.h"
#include "platform/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace content {

namespace {
float LoadSpacing() {
    const std::string path = MapLayout::DefaultPath();
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw BoardContentError(path + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        return MapLayout::ParseSpacing(text.str(), path);
    } catch (const BoardContentError& e) {
        engine::Log::Error(std::string(e.what()) + "; maps stand " + std::to_string(int(MapLayout::BuiltInSpacing)) +
                           " units apart");
    }
    return MapLayout::BuiltInSpacing;
}

std::vector<RingCamera> BuiltInCameras() {
    std::vector<RingCamera> out;
    for (int ring = 0; ring < BoardContent::kMinimumRings; ++ring)
        out.push_back({{0, -1.5f, -14.5f - 3.0f * static_cast<float>(ring)}, 50});
    return out;
}
} // namespace

float MapLayout::ParseSpacing(std::string_view json, const std::string& source) {
    // Read at the start's check and again for the cameras: the same text gives the same spacing.
    static std::mutex lastLock;
    static std::string lastSource, lastJson;
    static float lastSpacing = 0;
    std::lock_guard lock(lastLock);
    if (lastSpacing > 0 && json == lastJson && source == lastSource) return lastSpacing;
    engine::CheckedJson read = engine::CheckedJsonReader::Parse(json, source);
    if (!read) throw BoardContentError(read.error);
    // Boards reach 7.37 units from their centre: closer maps would overlap.
    lastSpacing = 0; // until this text's spacing is known
    lastSpacing = BoardContentReader(*read.document, source).Field("mapSpacing").FloatIn(20, 10000);
    lastSource = source;
    lastJson = json;
    return lastSpacing;
}

std::string MapLayout::DefaultPath() {
    if (const char* dir = std::getenv("EXTRUDER_CONTENT_DIR"); dir && *dir) return std::string(dir) + "/maps.json";
    return std::string(EXTRUDER_SOURCE_DIR) + "/content/maps.json";
}

MapLayout MapLayout::Make(float mapSpacing, const BoardContent* boards) {
    MapLayout layout;
    layout.mapSpacing = mapSpacing;
    for (int map = 0; map < MapCount; ++map) {
        const BoardMapContent* board = boards ? boards->Map(map) : nullptr;
        if (!board) {
            layout.cameras.push_back(BuiltInCameras());
            continue;
        }
        std::vector<RingCamera> cams;
        for (const BoardRingContent& ring : board->rings) cams.push_back({ring.camera.offset, ring.camera.fieldOfView});
        layout.cameras.push_back(std::move(cams));
    }
    return layout;
}

MapLayout MapLayout::LoadOrBuiltIn() {
    const float spacing = LoadSpacing();
    BoardContentLoad boards = BoardContent::LoadFile(BoardContent::DefaultPath());
    if (!boards) engine::Log::Error(boards.error + "; maps are filmed by the built-in cameras");
    return Make(spacing, boards ? &*boards.content : nullptr);
}

} // namespace content
