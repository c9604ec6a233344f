#include "../support/GameFixture.h"
#include "content/BoardContentReader.h"
#include "content/GameScenes.h"
#include "content/MapLayout.h"
#include "frame/SceneController.h"
#include "platform/render/CameraBrain.h"
#include "platform/services/ISocialSdk.h"
#include "platform/render/VirtualCamera.h"
#include "platform/core/Log.h"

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
    prefs().SetInt("unlockedMapCountKey", 3);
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

TEST(MapLayout, ShippedFilesGiveEveryMapOneCameraPerRing) {
    engine::LogCapture log;
    const content::MapLayout layout = content::MapLayout::LoadOrBuiltIn();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Text();
    ASSERT_EQ(layout.cameras.size(), 7u);
    for (auto& cams : layout.cameras) EXPECT_GE(cams.size(), 4u);
}

TEST(MapLayout, BadSpacingNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"{not json", "maps.json: not valid JSON"},
        {"{}", "maps.json"},
        {R"({"mapSpacing": "far"})", "mapSpacing"},
        {R"({"mapSpacing": 5})", "mapSpacing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            content::MapLayout::ParseSpacing(c.json, "maps.json");
            ADD_FAILURE() << "accepted";
        } catch (const BoardContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_FLOAT_EQ(content::MapLayout::ParseSpacing(R"({"mapSpacing": 55})", "maps.json"), 55);
}

TEST(MapLayout, UnreadableFilesFallBackToTheBuiltInLayoutWithErrorLines) {
    setenv("EXTRUDER_CONTENT_DIR", "/nonexistent-extruder-content", 1);
    engine::LogCapture log;
    const content::MapLayout layout = content::MapLayout::LoadOrBuiltIn();
    unsetenv("EXTRUDER_CONTENT_DIR");
    EXPECT_FLOAT_EQ(layout.mapSpacing, content::MapLayout::BuiltInSpacing);
    ASSERT_EQ(layout.cameras.size(), 7u);
    EXPECT_EQ(layout.cameras[6].size(), 4u);
    EXPECT_TRUE(log.Contains("maps.json: cannot be read"));
    EXPECT_TRUE(log.Contains("boards.json: cannot be read"));
}

TEST_F(GameScenesTest, BootSetsTheTrackingFlagAndReadsRemoteValuesBeforeTheMapsAreChosen) {
    remote().SetValue("LevelsWithDifferentObjects", "false");
    Boot();
    EXPECT_TRUE(engine::Services::social->AdvertiserTrackingEnabled());
    EXPECT_FALSE(RemoteData::LevelsWithDifferentObjects);
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/Maps/Level/Level1"}));
    EXPECT_EQ(SceneController::playableSceneIndexes, (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(GameScenesTest, BootReservesTheTweenCapacity) {
    Boot();
    EXPECT_GE(tweens().TweenCapacity(), 5000u);
    EXPECT_GE(tweens().SequenceCapacity(), 100u);
}

TEST_F(GameScenesTest, SwitchingThereAndBackWithTheRealBoardsLogsNoError) {
    prefs().SetInt("unlockedMapCountKey", 3);
    engine::LogCapture log;
    Boot();
    for (const char* button : {"Transition.Next", "Transition.Next", "Transition.Previous"}) {
        SCOPED_TRACE(button);
        ASSERT_EQ(Press(button), engine::PressResult::Done);
        RunUntilSwitchEnds();
        Advance(0.5);
    }
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
    EXPECT_EQ(LoadedPaths().back(), "Scenes/Maps/Alt/AltMap2");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Text();
}

TEST_F(GameScenesTest, AFreshBoardOpensOnItsFirstRingsCamera) {
    Boot();
    Advance(3.0f);
    auto* brain = engine().FindFirst<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject().name(), "Camera.Ring0");
}
