#include "content/MissionContent.h"

#include "content/BoardContent.h"
#include "content/BoardContentReader.h"
#include "content/DailyCountKeys.h"
#include "core/RemoteData.h"
#include "platform/core/CheckedJsonReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

constexpr std::array<std::string_view, kMissionRequirementKindCount> kRequirementNames = {
    "FlowerPastaRequirement", "SpiralPastaMissionRequirement", "SpecialPastaRequirement", "PowerupRequirement",
    "UpgradeMissionRequirement", "SimultaneousPowerupRequirement", "TotalSpentRequirement"};
constexpr std::array<std::string_view, kMissionRewardKindCount> kRewardNames = {
    "MoneyRewardGiver", "KnifeRewardGiver", "TrailRewardGiver", "SpeedBoostRewardGiver"};

template <std::size_t N> int IndexOf(const std::array<std::string_view, N>& names, const BoardContentReader& r) {
    const std::string s = r.String();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == s) return static_cast<int>(i);
    std::string all;
    for (auto n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    r.Fail("\"" + s + "\" is not one of " + all);
}

// What the game can read: the counts its counters write.
struct KnownNames {
    std::set<std::string> keys;
    std::vector<std::string> knifeSets;
    std::vector<std::string> trails;
};

KnownNames NamesOf(const BoardContent& boards) {
    KnownNames known;
    known.keys = {content::kUpgradeCountKey, content::kBoostCountKey};
    for (const auto& m : boards.maps) {
        known.keys.insert(m.progressKey);
        known.keys.insert(m.goldenProgressKey);
    }
    for (const auto& s : boards.knifeSets) known.knifeSets.push_back(s.name);
    for (const auto& t : boards.trailMaterials) known.trails.push_back(t.name);
    return known;
}

int NameIndex(const BoardContentReader& r, const std::vector<std::string>& names, const char* what) {
    const std::string s = r.String();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) return static_cast<int>(i);
    std::string all;
    for (const auto& n : names) all += (all.empty() ? "" : ", ") + n;
    r.Fail("\"" + s + "\" is no " + what + " of the boards (" + all + ")");
}

void ReadRequirement(const BoardContentReader& r, const KnownNames& known, MissionDayContent& d) {
    d.requirement = static_cast<MissionRequirementKind>(IndexOf(kRequirementNames, r.Field("kind")));
    if (d.requirement == MissionRequirementKind::TotalSpent) {
        if (r.Has("progressKey")) r.Field("progressKey").Fail("the spend requirement reads the wallet, not a count key");
        return;
    }
    auto key = r.Field("progressKey");
    d.progressKey = key.String();
    if (!known.keys.count(d.progressKey)) {
        std::string all;
        for (const auto& k : known.keys) all += (all.empty() ? "" : ", ") + k;
        key.Fail("\"" + d.progressKey + "\" is no count the game keeps (" + all + ")");
    }
}

void ReadReward(const BoardContentReader& r, const KnownNames& known, MissionDayContent& d) {
    d.reward = static_cast<MissionRewardKind>(IndexOf(kRewardNames, r.Field("kind")));
    switch (d.reward) {
    case MissionRewardKind::Money: {
        auto money = r.Field("money");
        try {
            d.money = RemoteData::ConvertStringToLargeNumber(money.String());
        } catch (const std::invalid_argument& e) {
            money.Fail(e.what());
        }
        if (!(d.money > LargeNumber(0)) || !std::isfinite(d.money.Mantissa())) money.Fail("must be an amount above 0");
        break;
    }
    case MissionRewardKind::Knife:
        d.knifeSet = NameIndex(r.Field("knifeSet"), known.knifeSets, "knife set");
        d.rewardName = known.knifeSets[static_cast<std::size_t>(d.knifeSet)];
        break;
    case MissionRewardKind::Trail:
        d.trail = NameIndex(r.Field("trail"), known.trails, "trail");
        d.rewardName = known.trails[static_cast<std::size_t>(d.trail)];
        break;
    case MissionRewardKind::SpeedBoost: break;
    }
}

MissionDayContent ReadDay(const BoardContentReader& r, int index, const KnownNames& known) {
    MissionDayContent d;
    auto day = r.Field("day");
    d.day = day.Int();
    if (d.day != index + 1) day.Fail("days must be numbered from 1 in order (expected " + std::to_string(index + 1) + ")");
    auto text = r.Field("text");
    d.text = text.String();
    if (d.text.find(" X ") == std::string::npos) text.Fail("must hold \" X \" where the requirement's number goes");
    ReadRequirement(r.Field("requirement"), known, d);
    ReadReward(r.Field("reward"), known, d);
    return d;
}

MissionContent ReadAll(const BoardContentReader& root, const KnownNames& known) {
    MissionContent c;
    auto missions = root.Field("missions");
    if (missions.Size() < MissionContent::kMinimumDays)
        missions.Fail("the chain needs at least " + std::to_string(MissionContent::kMinimumDays) + " days, has " +
                      std::to_string(missions.Size()));
    for (std::size_t i = 0; i < missions.Size(); ++i)
        c.days.push_back(ReadDay(missions.Element(i), static_cast<int>(i), known));
    for (int k = 0; k < kMissionRequirementKindCount; ++k)
        if (std::none_of(c.days.begin(), c.days.end(), [k](auto& d) { return static_cast<int>(d.requirement) == k; }))
            missions.Fail("no day uses the requirement " + std::string(kRequirementNames[static_cast<std::size_t>(k)]));
    for (int k = 0; k < kMissionRewardKindCount; ++k)
        if (std::none_of(c.days.begin(), c.days.end(), [k](auto& d) { return static_cast<int>(d.reward) == k; }))
            missions.Fail("no day gives the reward " + std::string(kRewardNames[static_cast<std::size_t>(k)]));
    return c;
}

} // namespace

std::string_view MissionRequirementKindName(MissionRequirementKind kind) {
    return kRequirementNames[static_cast<std::size_t>(kind)];
}
std::string_view MissionRewardKindName(MissionRewardKind kind) { return kRewardNames[static_cast<std::size_t>(kind)]; }

MissionContentLoad MissionContent::Parse(std::string_view text, const std::string& fileName, const BoardContent& boards) {
    MissionContentLoad result;
    // The checked reader: a number beyond a double or text that is not UTF-8 is a fault of the
    // file, not an exception that ends the game, and deep nesting is refused before it is built.
    engine::CheckedJson read = engine::CheckedJsonReader::Parse(text, fileName);
    if (!read) {
        result.error = read.error;
        return result;
    }
    try {
        result.content = ReadAll(BoardContentReader(*read.document, fileName), NamesOf(boards));
    } catch (const BoardContentError& e) {
        result.error = e.what();
    } catch (const nlohmann::json::exception& e) {
        result.error = fileName + ": " + e.what();
    }
    return result;
}

MissionContentLoad MissionContent::LoadFile(const std::string& path, const BoardContent& boards) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        MissionContentLoad result;
        result.error = path + ": cannot be read";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, boards);
}

std::string MissionContent::DefaultPath() {
    if (const char* dir = std::getenv("EXTRUDER_CONTENT_DIR"); dir && *dir) return std::string(dir) + "/missions.json";
    return std::string(EXTRUDER_SOURCE_DIR) + "/content/missions.json";
}
