#include "content/BoardContent.h"

#include "content/BoardContentReader.h"
#include "platform/core/CheckedJsonReader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace {

constexpr std::array<std::string_view, kPastaKindCount> kPastaKindNames = {"MoneyPasta", "Sushi", "BlendPasta",
                                                                           "SpiralPasta", "RotatingPasta"};
constexpr std::array<std::string_view, kPastaKindCount> kCounterKindNames = {
    "FlowerPastaCounter", "MoneyPastaCounter", "SpherePastaCounter", "SpiralPastaCounter", "SushiPastaCounter"};

// The board's playing field: pieces are sped up between these two distances from the centre.
constexpr float kInnermostRadius = 3.45f;
constexpr float kOutermostRadius = 7.37f;

template <std::size_t N> int IndexOf(const std::array<std::string_view, N>& names, const BoardContentReader& r) {
    std::string s = r.String();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == s) return static_cast<int>(i);
    std::string all;
    for (auto n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    r.Fail("\"" + s + "\" is not one of " + all);
}

float OptionalFloat(const BoardContentReader& r, const char* name, float fallback) {
    return r.Has(name) ? r.Field(name).Float() : fallback;
}

void ReadRings(const BoardContentReader& r, BoardMapContent& m) {
    auto rings = r.Field("rings");
    if (rings.Size() < BoardContent::kMinimumRings)
        rings.Fail("a board needs at least " + std::to_string(BoardContent::kMinimumRings) + " rings");
    for (std::size_t i = 0; i < rings.Size(); ++i) {
        auto ring = rings.Element(i);
        BoardRingContent rc;
        auto radius = ring.Field("radius");
        rc.radius = radius.FloatIn(kInnermostRadius, kOutermostRadius);
        if (!m.rings.empty() && rc.radius <= m.rings.back().radius) radius.Fail("rings must grow outwards");
        auto camera = ring.Field("camera");
        rc.camera.offset = camera.Field("offset").Vector();
        rc.camera.fieldOfView = camera.Field("fieldOfView").FloatIn(1, 179);
        m.rings.push_back(rc);
    }
}

void ReadSlots(const BoardContentReader& r, BoardMapContent& m) {
    auto slots = r.Field("slots");
    const int ringCount = static_cast<int>(m.rings.size());
    for (std::size_t i = 0; i < slots.Size(); ++i) {
        auto slot = slots.Element(i);
        if (slot.Size() != 2) slot.Fail("a slot is [ring, angle in degrees]");
        auto ringField = slot.Element(0);
        BoardSlotContent sc{ringField.Int(), slot.Element(1).FloatIn(-360, 360)};
        if (sc.ring < 0 || sc.ring >= ringCount) ringField.Fail("names no ring of this board");
        int previous = m.slots.empty() ? 0 : m.slots.back().ring;
        if (sc.ring < previous || sc.ring > previous + 1)
            ringField.Fail("slots must follow the rings from the innermost, ring by ring (ring " +
                           std::to_string(sc.ring) + " after ring " + std::to_string(previous) + ")");
        m.slots.push_back(sc);
    }
    if (m.slots.empty() || m.slots.back().ring != ringCount - 1) slots.Fail("every ring needs at least one slot");
    if (static_cast<int>(m.slots.size()) <= BoardContent::kLastBoostUnlockCaps)
        slots.Fail("a board needs more than " + std::to_string(BoardContent::kLastBoostUnlockCaps) +
                   " slots so that every boost unlocks");
}

BoardMapContent ReadMap(const BoardContentReader& r, int index) {
    BoardMapContent m;
    auto mapField = r.Field("map");
    m.map = mapField.Int();
    if (m.map != index) mapField.Fail("maps must be listed in order (expected " + std::to_string(index) + ")");
    m.pastaKind = static_cast<PastaKind>(IndexOf(kPastaKindNames, r.Field("pastaKind")));
    auto counter = r.Field("counter");
    m.counterKind = static_cast<PastaCounterKind>(IndexOf(kCounterKindNames, counter.Field("kind")));
    m.progressKey = counter.Field("progressKey").String();
    m.goldenProgressKey = counter.Field("goldenProgressKey").String();
    if (m.progressKey.empty()) counter.Field("progressKey").Fail("must not be empty");
    if (m.goldenProgressKey.empty() || m.goldenProgressKey == m.progressKey)
        counter.Field("goldenProgressKey").Fail("must be a key of its own");

    m.nearestDistanceToOrigin = r.Has("nearestDistanceToOrigin")
                                    ? r.Field("nearestDistanceToOrigin").FloatIn(0, kOutermostRadius)
                                    : kInnermostRadius;
    m.farthestDistanceToOrigin = r.Has("farthestDistanceToOrigin")
                                     ? r.Field("farthestDistanceToOrigin").FloatIn(0, 100)
                                     : kOutermostRadius;
    if (m.farthestDistanceToOrigin <= m.nearestDistanceToOrigin)
        r.Field("farthestDistanceToOrigin").Fail("must be beyond nearestDistanceToOrigin");
    m.pastaCorrectionSpeedForNearest = OptionalFloat(r, "pastaCorrectionSpeedForNearest", 1);
    m.pastaCorrectionSpeedForFarthest = OptionalFloat(r, "pastaCorrectionSpeedForFarthest", 1);
    if (!(m.pastaCorrectionSpeedForNearest > 0)) r.Field("pastaCorrectionSpeedForNearest").Positive();
    if (!(m.pastaCorrectionSpeedForFarthest > 0)) r.Field("pastaCorrectionSpeedForFarthest").Positive();

    ReadRings(r, m);
    ReadSlots(r, m);
    m.globalSpeedFactor = r.Field("globalSpeedFactor").Positive();
    m.duration = r.Field("duration").Positive();
    m.pastaRotationDegree = r.Field("pastaRotationDegree").Float();
    auto piece = r.Field("piece");
    m.pieceTravel = piece.Field("travel").Positive();
    m.forceAmount = piece.Field("forceAmount").Positive();
    auto popup = r.Field("popup");
    m.popupFlyDistance = popup.Field("flyDistance").Positive();
    m.popupDuration = popup.Field("duration").Positive();
    m.isShortKnife = r.Has("isShortKnife") && r.Field("isShortKnife").Bool();
    m.pastaColour = r.Field("pastaColour").Colour();
    m.boardColour = r.Field("boardColour").Colour();
    return m;
}

// One pasta kind, one counter kind and one pair of keys, wherever the kind is used.
void CheckKinds(const BoardContentReader& maps, const std::vector<BoardMapContent>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const auto &a = list[i], &b = list[j];
            bool sameKind = a.pastaKind == b.pastaKind;
            bool sameCounter = a.counterKind == b.counterKind;
            if (sameKind != sameCounter)
                maps.Element(i).Field("counter").Field("kind").Fail(
                    "each pasta kind has a counter kind of its own (see map " + std::to_string(j) + ")");
            if (sameKind && (a.progressKey != b.progressKey || a.goldenProgressKey != b.goldenProgressKey))
                maps.Element(i).Field("counter").Fail("boards of one pasta kind count under the same keys (see map " +
                                                      std::to_string(j) + ")");
        }
    for (int k = 0; k < kPastaKindCount; ++k)
        if (std::none_of(list.begin(), list.end(), [k](auto& m) { return static_cast<int>(m.pastaKind) == k; }))
            maps.Fail("no board uses the pasta kind " + std::string(kPastaKindNames[k]));
}

std::vector<KnifeContent> ReadKnives(const BoardContentReader& r, const std::vector<BoardMapContent>& maps,
                                     bool shortBlades) {
    std::vector<KnifeContent> knives;
    for (std::size_t i = 0; i < r.Size(); ++i) {
        auto k = r.Element(i);
        auto length = k.Field("length");
        KnifeContent kc{length.Positive(), k.Field("colour").Colour()};
        for (auto& m : maps)
            if (m.isShortKnife == shortBlades && i < m.rings.size() &&
                kc.length < m.rings[i].radius + BoardContent::kBladeReach)
                length.Fail("too short for ring " + std::to_string(i) + " of map " + std::to_string(m.map));
        knives.push_back(kc);
    }
    std::size_t rings = 0;
    for (auto& m : maps) rings = std::max(rings, m.rings.size());
    if (knives.size() < rings)
        r.Fail("a knife set needs one knife per ring (" + std::to_string(rings) + "), has " +
               std::to_string(knives.size()));
    return knives;
}

BoardContent ReadAll(const BoardContentReader& root) {
    BoardContent c;
    auto maps = root.Field("maps");
    if (maps.Size() < BoardContent::kMapCount)
        maps.Fail("must list a board for each of the " + std::to_string(BoardContent::kMapCount) + " maps");
    for (std::size_t i = 0; i < maps.Size(); ++i) c.maps.push_back(ReadMap(maps.Element(i), static_cast<int>(i)));
    CheckKinds(maps, c.maps);

    auto sets = root.Field("knifeSets");
    if (sets.Size() < BoardContent::kMinimumKnifeSets)
        sets.Fail("at least " + std::to_string(BoardContent::kMinimumKnifeSets) + " knife sets are needed");
    for (std::size_t i = 0; i < sets.Size(); ++i) {
        auto s = sets.Element(i);
        KnifeSetContent ks;
        ks.name = s.Field("name").String();
        ks.knives = ReadKnives(s.Field("knives"), c.maps, false);
        ks.shortKnives = ReadKnives(s.Field("shortKnives"), c.maps, true);
        c.knifeSets.push_back(std::move(ks));
    }

    auto trails = root.Field("trailMaterials");
    if (trails.Size() < BoardContent::kMinimumTrails)
        trails.Fail("at least " + std::to_string(BoardContent::kMinimumTrails) + " trail materials are needed");
    for (std::size_t i = 0; i < trails.Size(); ++i) {
        auto t = trails.Element(i);
        c.trailMaterials.push_back({t.Field("name").String(), t.Field("colour").Colour()});
    }
    return c;
}

} // namespace

std::string_view PastaKindName(PastaKind kind) { return kPastaKindNames[static_cast<std::size_t>(kind)]; }
std::string_view PastaCounterKindName(PastaCounterKind kind) {
    return kCounterKindNames[static_cast<std::size_t>(kind)];
}

int BoardMapContent::SlotCount(int ring) const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [ring](auto& s) { return s.ring == ring; }));
}

const BoardMapContent* BoardContent::Map(int index) const {
    return index >= 0 && index < static_cast<int>(maps.size()) ? &maps[static_cast<std::size_t>(index)] : nullptr;
}

BoardContentLoad BoardContent::Parse(std::string_view text, const std::string& fileName) {
    BoardContentLoad result;
    engine::CheckedJson read = engine::CheckedJsonReader::Parse(text, fileName);
    if (!read) {
        result.error = read.error;
        return result;
    }
    try {
        result.content = ReadAll(BoardContentReader(*read.document, fileName));
    } catch (const BoardContentError& e) {
        result.error = e.what();
    } catch (const nlohmann::json::exception& e) {
        result.error = fileName + ": " + e.what();
    }
    return result;
}

BoardContentLoad BoardContent::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        BoardContentLoad result;
        result.error = path + ": cannot be read";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A start reads the file more than once (the check before anything runs, the cameras, the
    // boards): the same text from the same path is parsed once. Reading is cheap; parsing is
    // a quarter of a start.
    static std::mutex lastLock;
    static std::string lastPath, lastText;
    static BoardContentLoad last;
    std::string read = std::move(text).str();
    std::lock_guard lock(lastLock);
    if (read != lastText || path != lastPath || (!last.content && last.error.empty())) {
        last = Parse(read, path);
        lastPath = path;
        lastText = std::move(read);
    }
    return last;
}

std::string BoardContent::DefaultPath() {
    if (const char* dir = std::getenv("EXTRUDER_CONTENT_DIR"); dir && *dir) return std::string(dir) + "/boards.json";
    return std::string(EXTRUDER_SOURCE_DIR) + "/content/boards.json";
}
