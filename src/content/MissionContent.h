#pragma once
// The chain of daily missions, as loaded from content/missions.json: per day the day number, the
// task text (with " X " where the requirement's number goes), the requirement (its kind and the
// store key of the count it reads) and the reward (money, a knife set, a trail or the speed
// gift). Loading checks every rule the board relies on and refuses the file with one message
// naming the file and the field: fewer than ten days, days out of order, a text without " X ",
// a requirement or reward kind the game does not have, a key no counter of the game writes,
// a knife set or trail the boards do not have, a money amount not in the game's notation, or a
// chain that leaves out a requirement or reward kind.

#include "core/LargeNumber.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BoardContent;

enum class MissionRequirementKind {
    FlowerPasta,
    SpiralPasta,
    SpecialPasta,
    Powerup,
    Upgrade,
    SimultaneousPowerup,
    TotalSpent,
};
enum class MissionRewardKind { Money, Knife, Trail, SpeedBoost };

inline constexpr int kMissionRequirementKindCount = 7;
inline constexpr int kMissionRewardKindCount = 4;
// The class names the file uses for the kinds.
std::string_view MissionRequirementKindName(MissionRequirementKind kind);
std::string_view MissionRewardKindName(MissionRewardKind kind);

struct MissionDayContent {
    int day = 0;
    std::string text;
    MissionRequirementKind requirement = MissionRequirementKind::Upgrade;
    std::string progressKey; // empty for TotalSpent, which reads the wallet
    MissionRewardKind reward = MissionRewardKind::Money;
    LargeNumber money;        // Money
    int knifeSet = 0;         // Knife: index in the boards' knife sets
    int trail = 0;            // Trail: index in the boards' trail materials
    std::string rewardName;   // the set's or trail's name, for the reward's caption
};

struct MissionContentLoad;

struct MissionContent {
    std::vector<MissionDayContent> days;

    static constexpr int kMinimumDays = 10;

    // `boards` names the knife sets, trails and pasta counters that exist; `fileName` only names
    // the source in messages.
    static MissionContentLoad Parse(std::string_view text, const std::string& fileName, const BoardContent& boards);
    static MissionContentLoad LoadFile(const std::string& path, const BoardContent& boards);
    // content/missions.json of the source tree, or of $EXTRUDER_CONTENT_DIR when it is set.
    static std::string DefaultPath();
};

struct MissionContentLoad {
    std::optional<MissionContent> content;
    std::string error; // file and field, when content is empty
    explicit operator bool() const { return content.has_value(); }
};
