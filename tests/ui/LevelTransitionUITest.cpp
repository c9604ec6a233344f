// The win and lose panels: shown on the game-state events, their buttons disarmed by a press.
#include "../platform/UiTestScene.h"
#include "../support/GameFixture.h"
#include "frame/GameManager.h"
#include "ui/LevelTransitionUI.h"

using Mirel::Managers::GameManager;
using Mirel::UI::LevelTransitionUI;

namespace {
struct LevelTransitionUIAlone : UiScene {
    engine::GameObject* holder = nullptr;
    engine::GameObject* win = nullptr;
    engine::GameObject* lose = nullptr;
    engine::Button* next = nullptr;

    void SetUp() override {
        UiScene::SetUp();
        GameManager::ResetStatics();
        engine::GameObject& canvas = MakeCanvas("Interface");
        holder = &canvas.CreateChild("LevelTransition");
        holder->SetActive(false); // the references are authored before it wakes
        win = &MakeBox(*holder, "WinPanel", {540, 960}, {800, 500});
        lose = &MakeBox(*holder, "LosePanel", {540, 960}, {800, 500});
        next = &MakeButton(*win, "WinPanel.Next", {400, 100});
        win->SetActive(false);
        lose->SetActive(false);
    }
    void TearDown() override {
        GameManager::ResetStatics();
        UiScene::TearDown();
    }
    LevelTransitionUI& Make(bool withNext) {
        auto& ui = holder->AddComponent<LevelTransitionUI>();
        ui.winPanel = win;
        ui.losePanel = lose;
        if (withNext) ui.nextButton = next;
        holder->SetActive(true);
        return ui;
    }
};

struct LevelTransitionUIInGame : GameFixture {};
} // namespace

TEST_F(LevelTransitionUIAlone, TheEventsShowTheirPanelsOnlyWhileEnabled) {
    Make(true);
    GameManager::NextLevelUnlocked();
    EXPECT_TRUE(win->activeSelf());
    EXPECT_FALSE(lose->activeSelf());
    GameManager::GameFail();
    EXPECT_TRUE(lose->activeSelf());

    win->SetActive(false);
    holder->SetActive(false);
    GameManager::NextLevelUnlocked();
    EXPECT_FALSE(win->activeSelf());
}

TEST_F(LevelTransitionUIAlone, APressDisarmsTheNextButtonAndAnAbsentRetryButtonIsFine) {
    Make(true);
    GameManager::NextLevelUnlocked();
    next->Click();
    EXPECT_FALSE(next->interactable);
}

TEST_F(LevelTransitionUIAlone, WithoutButtonsPanelsStillShow) {
    Make(false);
    GameManager::NextLevelUnlocked();
    next->Click();
    EXPECT_TRUE(next->interactable);
    EXPECT_TRUE(win->activeSelf());
}

TEST_F(LevelTransitionUIInGame, TheWinPanelCanBeClosedEveryTimeAMapIsBought) {
    Boot();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GameManager::NextLevelUnlocked();
        EXPECT_NE(FindObject("WinPanel"), nullptr);
        ASSERT_EQ(Press("WinPanel.Next"), engine::PressResult::Done);
        EXPECT_EQ(FindObject("WinPanel"), nullptr);
    }
    EXPECT_EQ(FindObject("LosePanel"), nullptr);
}
