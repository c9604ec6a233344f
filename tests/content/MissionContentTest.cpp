#include "content/BoardContent.h"
#include "content/MissionContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

const BoardContent& Boards() {
    static const BoardContent boards = *BoardContent::LoadFile(BoardContent::DefaultPath()).content;
    return boards;
}

nlohmann::json ShippedMissionsJson() {
    std::ifstream in(MissionContent::DefaultPath());
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

} // namespace

TEST(MissionContent, ShippedChainMeetsEveryRule) {
    auto load = MissionContent::LoadFile(MissionContent::DefaultPath(), Boards());
    ASSERT_TRUE(load) << load.error;
    const auto& days = load.content->days;
    ASSERT_GE(days.size(), 10u);
    std::set<MissionRequirementKind> requirements;
    std::set<MissionRewardKind> rewards;
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i].day, static_cast<int>(i) + 1);
        EXPECT_NE(days[i].text.find(" X "), std::string::npos) << days[i].text;
        requirements.insert(days[i].requirement);
        rewards.insert(days[i].reward);
    }
    EXPECT_EQ(requirements.size(), static_cast<std::size_t>(kMissionRequirementKindCount));
    EXPECT_EQ(rewards.size(), static_cast<std::size_t>(kMissionRewardKindCount));
    // The knife and trail rewards point at sets and trails of the boards, by name.
    for (const auto& d : days) {
        if (d.reward == MissionRewardKind::Knife) {
            EXPECT_EQ(Boards().knifeSets[d.knifeSet].name, d.rewardName);
        }
        if (d.reward == MissionRewardKind::Trail) {
            EXPECT_EQ(Boards().trailMaterials[d.trail].name, d.rewardName);
        }
    }
}

TEST(MissionContent, BrokenChainIsRefusedNamingTheFileAndField) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        const char* field;
    };
    const Case cases[] = {
        {"nine days", [](auto& j) { j["missions"].erase(9); }, "missions: the chain needs at least 10 days, has 9"},
        {"a text without X", [](auto& j) { j["missions"][2]["text"] = "Cut golden pasta"; },
         "missions[2].text: must hold \" X \""},
        {"an X with no blanks", [](auto& j) { j["missions"][0]["text"] = "Buy X"; }, "missions[0].text"},
        {"days out of order", [](auto& j) { j["missions"][4]["day"] = 7; }, "missions[4].day: days must be numbered"},
        {"an unknown requirement", [](auto& j) { j["missions"][1]["requirement"]["kind"] = "TapRequirement"; },
         "missions[1].requirement.kind: \"TapRequirement\" is not one of"},
        {"a key no counter writes", [](auto& j) { j["missions"][0]["requirement"]["progressKey"] = "upgradecount"; },
         "missions[0].requirement.progressKey: \"upgradecount\" is no count the game keeps"},
        {"a count requirement without its key", [](auto& j) { j["missions"][3]["requirement"].erase("progressKey"); },
         "missions[3].requirement.progressKey: is missing"},
        {"a key on the spend requirement", [](auto& j) { j["missions"][6]["requirement"]["progressKey"] = "UpgradeCount"; },
         "missions[6].requirement.progressKey: the spend requirement reads the wallet"},
        {"a knife set the boards lack", [](auto& j) { j["missions"][1]["reward"]["knifeSet"] = "Diamond"; },
         "missions[1].reward.knifeSet: \"Diamond\" is no knife set of the boards"},
        {"a trail the boards lack", [](auto& j) { j["missions"][3]["reward"]["trail"] = "Rainbow"; },
         "missions[3].reward.trail: \"Rainbow\" is no trail of the boards"},
        {"a knife set by number", [](auto& j) { j["missions"][1]["reward"]["knifeSet"] = 1; },
         "missions[1].reward.knifeSet: must be a text"},
        {"money not in the notation", [](auto& j) { j["missions"][0]["reward"]["money"] = "2 kilo"; },
         "missions[0].reward.money: \"2 kilo\" is not a number in the game's notation"},
        {"no money", [](auto& j) { j["missions"][0]["reward"]["money"] = "0"; },
         "missions[0].reward.money: must be an amount above 0"},
        {"an unknown reward", [](auto& j) { j["missions"][4]["reward"]["kind"] = "GemRewardGiver"; },
         "missions[4].reward.kind: \"GemRewardGiver\" is not one of"},
        {"a requirement kind left out",
         [](auto& j) { j["missions"][6]["requirement"] = {{"kind", "PowerupRequirement"}, {"progressKey", "BoostCount"}}; },
         "missions: no day uses the requirement TotalSpentRequirement"},
        {"a reward kind left out", [](auto& j) { j["missions"][4]["reward"] = {{"kind", "MoneyRewardGiver"}, {"money", "1K"}}; },
         "missions: no day gives the reward SpeedBoostRewardGiver"},
        {"no list", [](auto& j) { j["missions"] = nlohmann::json::object(); }, "missions: must be a list"},
    };
    for (const Case& c : cases) {
        nlohmann::json j = ShippedMissionsJson();
        c.breakIt(j);
        auto load = MissionContent::Parse(j.dump(), "missions.json", Boards());
        EXPECT_FALSE(load) << c.what;
        EXPECT_NE(load.error.find(std::string("missions.json: ") + c.field), std::string::npos)
            << c.what << ": " << load.error;
    }
}

TEST(MissionContent, UnreadableFilesAreRefusedNamingTheFile) {
    auto missing = MissionContent::LoadFile("/nonexistent/missions.json", Boards());
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "/nonexistent/missions.json: cannot be read");
    auto broken = MissionContent::Parse("{\"missions\": [", "missions.json", Boards());
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.error.rfind("missions.json: not valid JSON", 0), 0u) << broken.error;
}

// Text a fuzz run found ending the game: a number beyond a double made the JSON library throw
// an exception no one caught. Such text and deep nesting are now faults of the file.
TEST(MissionContent, ANumberBeyondADoubleOrDeepNestingIsAFaultOfTheFile) {
    for (const std::string& text : {std::string("1e99999"), std::string("{\"missions\": [1e400]}"),
                                   std::string(5000, '[') + std::string(5000, ']')}) {
        const auto load = MissionContent::Parse(text, "missions.json", Boards());
        EXPECT_FALSE(load) << text.substr(0, 40);
        EXPECT_NE(load.error.find("missions.json"), std::string::npos) << load.error;
    }
}
