// The buttonless start screen: a press outside the controls starts the game and hides it; a
// press on a control does neither.
#include "../platform/UiTestScene.h"
#include "frame/GameManager.h"
#include "frame/Helpers.h"
#include "frame/MenuCanvasManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/ScriptedInputSource.h"

using Mirel::Managers::GameManager;

namespace {
struct MenuCanvasManagerTest : UiScene {
    engine::ScriptedInputSource source;
    engine::Subscription attached;
    engine::Subscription counting;
    engine::GameObject* menu = nullptr;
    bool clicked = false;
    int starts = 0;

    void SetUp() override {
        UiScene::SetUp();
        GameManager::ResetStatics();
        Helpers::ResetStatics();
        scene->CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        attached = engine::Input::Attach(engine, source);
        engine::GameObject& canvas = MakeCanvas("Interface");
        MakeButton(canvas, "Upgrade.Speed", {540, 200}, {400, 160}).onClick.Add([this] { clicked = true; });
        menu = &MakeBox(canvas, "Menu", {540, 960}, {1080, 1920});
        menu->AddComponent<MenuCanvasManager>();
        counting = GameManager::onLevelStart.Subscribe([this] { ++starts; });
    }
    void TearDown() override {
        counting.Reset();
        GameManager::ResetStatics();
        UiScene::TearDown();
    }
    void TapAt(engine::Vector2 p) {
        source.Tap(p);
        for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    }
};
} // namespace

TEST_F(MenuCanvasManagerTest, APressOnAControlStartsNothing) {
    TapAt({540, 200});
    EXPECT_TRUE(clicked);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(GameManager::isGameStarted);
    EXPECT_TRUE(menu->activeSelf());
}

TEST_F(MenuCanvasManagerTest, APressOnEmptyScreenStartsOnceAndHidesTheScreen) {
    TapAt({540, 1200});
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(GameManager::isGameStarted);
    EXPECT_FALSE(menu->activeSelf());
    TapAt({540, 1200});
    EXPECT_EQ(starts, 1);
}

TEST_F(MenuCanvasManagerTest, OnlyTheFrameThePressBeginsCounts) {
    source.PointerDown({540, 200}); // held on the control, then slid off
    engine.Frame(1.0f / 60);
    source.MoveTo({540, 1200});
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(starts, 0);
    source.PointerUp();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(starts, 0);
}
