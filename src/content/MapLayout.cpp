#include "content/MapLayout.h"

#include "content/ContentFile.h"
#include "platform/Log.h"

namespace content {

namespace {
MapLayout Read(const ContentFile& file) {
    const auto& root = file.Root();
    MapLayout layout;
    layout.mapSpacing = file.Number(root, "", "mapSpacing", 1.0f, 10000.0f);
    const auto& maps = file.Array(root, "", "maps", MapLayout::MapCount);
    if (maps.size() != static_cast<std::size_t>(MapLayout::MapCount))
        file.Fail("maps", "the game has exactly " + std::to_string(MapLayout::MapCount) + " maps");
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::string where = IndexPath("maps", i);
        MapInfo info;
        info.name = file.Text(maps[i], where, "name");
        const auto& cams = file.Array(maps[i], where, "cameras", 1);
        for (std::size_t k = 0; k < cams.size(); ++k) {
            const std::string at = IndexPath(FieldPath(where, "cameras"), k);
            RingCamera c;
            c.height = file.Number(cams[k], at, "height", 0.0f, 1000.0f);
            c.distance = file.Number(cams[k], at, "distance", 0.0f, 1000.0f);
            if (c.height == 0 && c.distance == 0) file.Fail(at, "a camera cannot stand at the board's centre");
            if (file.Has(cams[k], "fieldOfView")) c.fieldOfView = file.Number(cams[k], at, "fieldOfView", 1.0f, 179.0f);
            info.cameras.push_back(c);
        }
        layout.maps.push_back(std::move(info));
    }
    return layout;
}
} // namespace

MapLayout MapLayout::Parse(std::string_view json, std::string source) {
    return Read(ContentFile::Parse(json, std::move(source)));
}

MapLayout MapLayout::LoadFile(const std::filesystem::path& file) { return Read(ContentFile::Load(file)); }

MapLayout MapLayout::LoadOrBuiltIn() {
    try {
        return LoadFile("maps.json");
    } catch (const ContentError& e) {
        engine::Log::Error(std::string(e.what()) + "; using the built-in map layout");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("maps.json: ") + e.what() + "; using the built-in map layout");
    }
    return BuiltIn();
}

MapLayout MapLayout::BuiltIn() {
    static const char* const names[MapCount] = {"Meadow", "Harbour", "Vineyard", "Orchard",
                                                "Mill",   "Market",  "Summit"};
    MapLayout layout;
    layout.mapSpacing = 80;
    for (const char* name : names) {
        MapInfo info{name, {}};
        for (int ring = 0; ring < 5; ++ring)
            info.cameras.push_back({10.0f + 4.0f * static_cast<float>(ring), 8.0f + 3.0f * static_cast<float>(ring), 40});
        layout.maps.push_back(std::move(info));
    }
    return layout;
}

} // namespace content
