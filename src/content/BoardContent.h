#pragma once
// The authored boards of the seven maps, the knife sets and the trail materials, as loaded from
// content/boards.json. Loading checks every rule the board relies on and refuses the file with
// one message naming the file and the field: a board with fewer than four rings, slots that do
// not follow the rings, a ring without its camera, a distance off the board, a knife set with
// fewer knives than a board has rings or a blade too short for its ring, a pasta kind no board
// uses, fewer than three knife sets or four trail materials.

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PastaKind { MoneyPasta, Sushi, BlendPasta, SpiralPasta, RotatingPasta };
enum class PastaCounterKind { FlowerPastaCounter, MoneyPastaCounter, SpherePastaCounter, SpiralPastaCounter, SushiPastaCounter };

inline constexpr int kPastaKindCount = 5;
std::string_view PastaKindName(PastaKind kind);
std::string_view PastaCounterKindName(PastaCounterKind kind);

struct BoardCameraContent {
    engine::Vector3 offset;   // from the board centre; the camera looks at the centre
    float fieldOfView = 60;
};

struct BoardRingContent {
    float radius = 0;
    BoardCameraContent camera;
};

struct BoardSlotContent {
    int ring = 0;
    float angle = 0; // degrees about the board's axis, 0 = straight up the board (+y)
};

struct BoardMapContent {
    int map = 0;
    PastaKind pastaKind = PastaKind::MoneyPasta;
    PastaCounterKind counterKind = PastaCounterKind::MoneyPastaCounter;
    std::string progressKey;
    std::string goldenProgressKey;
    std::vector<BoardRingContent> rings;
    std::vector<BoardSlotContent> slots; // in unlock order
    float globalSpeedFactor = 1;
    float duration = 1;
    float pastaRotationDegree = 0;
    float pastaCorrectionSpeedForNearest = 1;
    float pastaCorrectionSpeedForFarthest = 1;
    float nearestDistanceToOrigin = 3.45f;
    float farthestDistanceToOrigin = 7.37f;
    float pieceTravel = 1;
    float forceAmount = 1;
    float popupFlyDistance = 1;
    float popupDuration = 1;
    bool isShortKnife = false;
    engine::Color pastaColour;
    engine::Color boardColour;

    // Slots of one ring, in unlock order.
    int SlotCount(int ring) const;
};

struct KnifeContent {
    float length = 0;
    engine::Color colour;
};

struct KnifeSetContent {
    std::string name;
    std::vector<KnifeContent> knives;      // one per ring
    std::vector<KnifeContent> shortKnives; // the same set with short blades
};

struct TrailMaterialContent {
    std::string name;
    engine::Color colour;
};

struct BoardContentLoad;

struct BoardContent {
    std::vector<BoardMapContent> maps; // index = map index
    std::vector<KnifeSetContent> knifeSets;
    std::vector<TrailMaterialContent> trailMaterials;

    // Blade lengths must clear the ring by this much to pass over its caps.
    static constexpr float kBladeReach = 0.25f;
    // The maps of the build: every one of them needs its board.
    static constexpr int kMapCount = 7;
    static constexpr int kMinimumRings = 4;
    static constexpr int kMinimumKnifeSets = 3;
    static constexpr int kMinimumTrails = 4;
    // Caps at which the four boosts unlock: a board must place a cap after the last of them,
    // since the last slot's cap raises no unlock notification.
    static constexpr int kLastBoostUnlockCaps = 17;

    const BoardMapContent* Map(int index) const;

    // `fileName` only names the source in messages.
    static BoardContentLoad Parse(std::string_view text, const std::string& fileName);
    static BoardContentLoad LoadFile(const std::string& path);
    // content/boards.json of the source tree, or of $EXTRUDER_CONTENT_DIR when it is set.
    static std::string DefaultPath();
};

struct BoardContentLoad {
    std::optional<BoardContent> content;
    std::string error; // file and field, when content is empty
    explicit operator bool() const { return content.has_value(); }
};
