#include "content/BoardContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

nlohmann::json ShippedJson() {
    std::ifstream in(BoardContent::DefaultPath());
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

} // namespace

TEST(BoardContent, ShippedBoardsMeetEveryRule) {
    auto load = BoardContent::LoadFile(BoardContent::DefaultPath());
    ASSERT_TRUE(load) << load.error;
    const BoardContent& c = *load.content;
    ASSERT_EQ(c.maps.size(), 7u);
    bool kinds[kPastaKindCount] = {};
    for (auto& m : c.maps) {
        kinds[static_cast<int>(m.pastaKind)] = true;
        EXPECT_GE(m.rings.size(), 4u);
        EXPECT_GT(m.slots.size(), 17u);
    }
    for (bool used : kinds) EXPECT_TRUE(used);
    // Map 0 opens its third ring (the next-map rule) with caps still to place after it.
    const auto& first = c.maps[0];
    int capsToThirdRing = first.SlotCount(0) + first.SlotCount(1) + 1;
    EXPECT_LT(capsToThirdRing, static_cast<int>(first.slots.size()));
    EXPECT_GE(c.knifeSets.size(), 3u);
    EXPECT_GE(c.trailMaterials.size(), 4u);
}

TEST(BoardContent, BrokenContentIsRefusedNamingTheFileAndField) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        const char* field;
    };
    const Case cases[] = {
        {"a knife set short of knives", [](auto& j) { j["knifeSets"][1]["knives"].erase(4); },
         "knifeSets[1].knives: a knife set needs one knife per ring"},
        {"a short twin short of knives", [](auto& j) { j["knifeSets"][0]["shortKnives"].erase(0); },
         "knifeSets[0].shortKnives"},
        {"slots out of ring order", [](auto& j) { j["maps"][2]["slots"][3][0] = 1; },
         "maps[2].slots[4][0]: slots must follow the rings"},
        {"a slot on no ring", [](auto& j) { j["maps"][0]["slots"][27][0] = 9; }, "maps[0].slots[27][0]: names no ring"},
        {"a ring with no camera", [](auto& j) { j["maps"][3]["rings"][2].erase("camera"); },
         "maps[3].rings[2].camera: is missing"},
        {"too few rings", [](auto& j) { j["maps"][1]["rings"].erase(3); }, "maps[1].rings: a board needs at least 4"},
        {"a ring off the board", [](auto& j) { j["maps"][0]["rings"][3]["radius"] = 9.0; },
         "maps[0].rings[3].radius: must be between 3.45 and 7.37"},
        {"a blade too short", [](auto& j) { j["knifeSets"][2]["knives"][3]["length"] = 7.0; },
         "knifeSets[2].knives[3].length: too short for ring 3"},
        {"maps out of order", [](auto& j) { j["maps"][4]["map"] = 5; }, "maps[4].map: maps must be listed in order"},
        {"an unknown pasta kind", [](auto& j) { j["maps"][0]["pastaKind"] = "Ravioli"; },
         "maps[0].pastaKind: \"Ravioli\" is not one of"},
        {"a kind no board uses", [](auto& j) { j["maps"][3]["pastaKind"] = "MoneyPasta"; }, "maps[3].counter"},
        {"a map without a board", [](auto& j) { j["maps"].erase(6); }, "maps: must list a board for each of the 7 maps"},
        {"too few trails", [](auto& j) { j["trailMaterials"] = nlohmann::json::array(); },
         "trailMaterials: at least 4 trail materials"},
        {"a text where a number goes", [](auto& j) { j["maps"][6]["duration"] = "fast"; },
         "maps[6].duration: must be a number"},
        {"too few slots for the boosts", [](auto& j) {
             auto& s = j["maps"][0]["slots"];
             while (s.size() > 17) s.erase(s.size() - 2);
         }, "maps[0].slots: a board needs more than 17 slots"},
    };
    for (const Case& c : cases) {
        auto j = ShippedJson();
        c.breakIt(j);
        auto load = BoardContent::Parse(j.dump(), "content/boards.json");
        EXPECT_FALSE(load) << c.what;
        EXPECT_NE(load.error.find(std::string("content/boards.json: ") + c.field), std::string::npos)
            << c.what << ": " << load.error;
    }
}

TEST(BoardContent, UnreadableTextAndMissingFilesAreReportedWithTheirPath) {
    auto bad = BoardContent::Parse("{ \"maps\": [", "boards.json");
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.error.find("boards.json: not valid JSON"), std::string::npos) << bad.error;
    auto missing = BoardContent::LoadFile("/nonexistent/boards.json");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "/nonexistent/boards.json: cannot be read");
}
