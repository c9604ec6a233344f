#include "../support/GameFixture.h"
#include "content/ContentFile.h"
#include "content/GameScenes.h"
#include "content/MapLayout.h"
#include "frame/SceneController.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Mirel::Managers::SceneController;

namespace {

struct GameScenesTest : GameFixture {
    std::vector<std::string> LoadedPaths() {
        std::vector<std::string> out;
        for (int i = 0; i < engine().scenes().sceneCount(); ++i)
            out.push_back(engine().scenes().GetSceneAt(i)->path());
        return out;
    }
};

} // namespace

TEST(GameScenes, BootAndMainComeFirstThenSevenAltMapsThenSevenLevelMaps) {
    auto list = content::GameScenes(content::MapLayout::BuiltIn());
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list[0].path, content::BootScenePath);
    EXPECT_EQ(list[1].path, content::MainScenePath);
    auto has = [](const std::string& p, const char* w) { return p.find(w) != std::string::npos; };
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& p = list[i].path;
        const bool alt = has(p, "Alt") || has(p, "alt");
        const bool level = has(p, "Level") || has(p, "level");
        SCOPED_TRACE(p);
        EXPECT_EQ(alt, i >= 2 && i < 9);
        EXPECT_EQ(level, i >= 9);
    }
}

TEST_F(GameScenesTest, BootReplacesItselfWithTheMainSceneAndTheSavedMap) {
    prefs().SetInt("mapKey", 2);
    Boot();
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/Maps/Alt/AltMap3"}));
    EXPECT_EQ(SceneController::playableSceneIndexes, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    engine::GameObject* map = FindObject("Map3");
    ASSERT_NE(map, nullptr);
    const content::MapLayout layout = content::MapLayout::LoadOrBuiltIn();
    EXPECT_FLOAT_EQ(map->transform().position().x, 2 * layout.mapSpacing);
}

TEST_F(GameScenesTest, SwitchPutsTheNextMapBesideTheOldOneAndUnloadsTheOld) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    ASSERT_TRUE(Controller()->SetScene(SceneTransitionType::Next));
    RunUntilSwitchEnds();
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/Maps/Alt/AltMap2"}));
    EXPECT_EQ(prefs().GetInt("mapKey"), 1);
}

TEST(MapLayout, ShippedFileIsValidAndHasSevenMaps) {
    engine::LogCapture log;
    const content::MapLayout layout = content::MapLayout::LoadFile("maps.json");
    ASSERT_EQ(layout.maps.size(), 7u);
    for (auto& m : layout.maps) EXPECT_GE(m.cameras.size(), 4u) << m.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(MapLayout, BadFilesNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const std::string sevenMaps = R"({"name":"m","cameras":[{"height":1,"distance":1}]})";
    auto maps = [&](std::string first) {
        std::string s = "[" + first;
        for (int i = 1; i < 7; ++i) s += "," + sevenMaps;
        return s + "]";
    };
    const std::string c0 = R"({"maps":)" + maps(sevenMaps) + "}";
    const std::string c1 = R"({"mapSpacing":"far","maps":)" + maps(sevenMaps) + "}";
    const std::string c2 = R"({"mapSpacing":80,"maps":)" + maps(R"({"name":"m","cameras":{}})") + "}";
    const std::string c3 =
        R"({"mapSpacing":80,"maps":)" + maps(R"({"name":"m","cameras":[{"height":1,"distance":1},{"height":-2,"distance":1}]})") + "}";
    const std::string c4 = R"({"mapSpacing":80,"maps":[)" + sevenMaps + "]}";
    const Case cases[] = {
        {"{not json", "test.json: not valid JSON"},
        {c0.c_str(), "test.json: mapSpacing: missing"},
        {c1.c_str(), "test.json: mapSpacing: expected a number"},
        {c2.c_str(), "test.json: maps[0].cameras: expected an array"},
        {c3.c_str(), "test.json: maps[0].cameras[1].height: must lie between"},
        {c4.c_str(), "test.json: maps: needs at least 7 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            content::MapLayout::Parse(c.json, "test.json");
            ADD_FAILURE() << "accepted";
        } catch (const content::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(MapLayout, UnreadableFileFallsBackToTheBuiltInLayoutWithOneErrorLine) {
    setenv("EXTRUDER_CONTENT_DIR", "/nonexistent-extruder-content", 1);
    engine::LogCapture log;
    const content::MapLayout layout = content::MapLayout::LoadOrBuiltIn();
    unsetenv("EXTRUDER_CONTENT_DIR");
    EXPECT_EQ(layout.maps.size(), 7u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("maps.json"));
}
