// The scene dressing in the real main scene: each map's sky and its fade over a switch, the
// plate's scrolling grain, and the looping interface animations.
#include "../support/GameFixture.h"
#include "frame/GenericTweenUI.h"
#include "frame/GameManager.h"
#include "frame/ScrollTexture.h"
#include "frame/SceneController.h"
#include "frame/SceneTransitionType.h"
#include "frame/SkyboxColorChange.h"
#include "platform/render/CameraBrain.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/RenderSettings.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

using Mirel::Managers::GameManager;
using Mirel::Movement::ScrollTexture;
using Mirel::UI::GenericTweenUI;

namespace {

void ExpectColour(engine::Color got, engine::Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
}

struct SceneDressingTest : GameFixture {
    SkyboxColorChange* Sky() { return engine().FindFirst<SkyboxColorChange>(); }
    engine::Color Authored(int map, const char* property) {
        return Sky()->skyboxMaterials[static_cast<std::size_t>(map)]->GetColor(property);
    }
    engine::Color Shown(const char* property) { return engine::RenderSettings::skybox->GetColor(property); }
    engine::GameObject& Loose(const char* name) { return engine().scenes().PersistentScene().CreateObject(name); }
};

TEST_F(SceneDressingTest, TheSkyShowsTheSavedMapAndFadesToTheNextOverTheBlend) {
    prefs().SetInt("unlockedMapCountKey", 3);
    prefs().SetInt("mapKey", 1);
    Boot();
    ASSERT_NE(Sky(), nullptr);
    ASSERT_NE(engine::RenderSettings::skybox, nullptr);
    EXPECT_EQ(Sky()->CurrentIndex(), 1);
    ExpectColour(Shown("_Top"), Authored(1, "_Top"), "start top");
    ExpectColour(Shown("_Bottom"), Authored(1, "_Bottom"), "start bottom");

    ASSERT_TRUE(Controller()->SetScene(SceneTransitionType::Next));
    // Part way through the blend the sky lies strictly between the two maps' colours.
    const float blend = engine().FindFirst<engine::CameraBrain>()->DefaultBlendTime();
    bool between = false;
    for (int i = 0; i < 3600 && Controller()->SwitchInProgress(); ++i) {
        Frames(1);
        const float top = Shown("_Top").r, from = Authored(1, "_Top").r, to = Authored(2, "_Top").r;
        if (std::min(from, to) + 1e-3f < top && top < std::max(from, to) - 1e-3f) between = true;
    }
    EXPECT_TRUE(between);
    Advance(blend);
    EXPECT_EQ(Sky()->CurrentIndex(), 2);
    ExpectColour(Shown("_Top"), Authored(2, "_Top"), "end top");
    ExpectColour(Shown("_Bottom"), Authored(2, "_Bottom"), "end bottom");
    // The authored materials were only read.
    EXPECT_NE(Authored(1, "_Top").r, Authored(2, "_Top").r);
}

TEST_F(SceneDressingTest, TheCurrentNoticeOfASwitchLeavesTheSkyAlone) {
    Boot();
    const engine::Color before = Shown("_Top");
    Mirel::Managers::SceneController::onSceneLoad.Invoke(SceneTransitionType::Current);
    Advance(3);
    ExpectColour(Shown("_Top"), before, "top");
    EXPECT_EQ(Sky()->CurrentIndex(), 0);
}

TEST_F(SceneDressingTest, ATextureScrollsWithGameTimeOnlyOnceTheGameHasStarted) {
    Boot();
    engine::GameObject& go = Loose("Scroller");
    auto& rend = go.AddComponent<engine::MeshRenderer>();
    auto& scroll = go.AddComponent<ScrollTexture>();
    scroll.rend = &rend;
    scroll.scrollY = 0;
    Advance(2);
    EXPECT_EQ(rend.material().mainTextureOffset.x, 0.0f) << "still before the first tap";

    ASSERT_EQ(Press("TapToPlay"), engine::PressResult::Done);
    Frames(1);
    const double start = engine::Time::time();
    Advance(4);
    const double elapsed = engine::Time::time();
    // A function of the game time since the run began, not an accumulation of frames.
    EXPECT_NEAR(rend.material().mainTextureOffset.x, 0.5 * elapsed, 1e-4);
    EXPECT_NEAR(rend.material().mainTextureOffset.x - 0.5 * start, 2.0, 0.02);
    EXPECT_EQ(rend.material().mainTextureOffset.y, 0.0f);

    // One made after the start (a map loaded by a later switch) scrolls at once.
    engine::GameObject& late = Loose("LateScroller");
    auto& lateRend = late.AddComponent<engine::MeshRenderer>();
    auto& lateScroll = late.AddComponent<ScrollTexture>();
    lateScroll.rend = &lateRend;
    Frames(1);
    EXPECT_TRUE(lateScroll.IsScrolling());
    EXPECT_GT(lateRend.material().mainTextureOffset.x, 0.0f);
}

TEST_F(SceneDressingTest, AnElementLoopsBetweenItsPositionsAndStartsOverWhenEnabledAgain) {
    Boot();
    engine::GameObject& go = Loose("Bouncer");
    auto& rect = go.AddComponent<engine::RectTransform>();
    go.SetActive(false);
    auto& tween = go.AddComponent<GenericTweenUI>();
    tween.canLoop = true;
    tween.endPos = {100, 0};
    go.SetActive(true);
    EXPECT_EQ(rect.anchoredPosition.x, 0.0f) << "the start value applies at once";
    Advance(0.5);
    EXPECT_NEAR(rect.anchoredPosition.x, 50.0f, 2.0f) << "linear by default";
    Advance(0.5);
    EXPECT_NEAR(rect.anchoredPosition.x, 100.0f, 2.0f);
    Advance(0.5);
    EXPECT_NEAR(rect.anchoredPosition.x, 50.0f, 2.0f) << "and back (yoyo)";
    Advance(2.0);
    EXPECT_NEAR(rect.anchoredPosition.x, 50.0f, 2.0f) << "endlessly";

    go.SetActive(false);
    const float stopped = rect.anchoredPosition.x;
    Advance(0.4);
    EXPECT_EQ(rect.anchoredPosition.x, stopped) << "stopped where it was";
    go.SetActive(true);
    EXPECT_EQ(rect.anchoredPosition.x, 0.0f) << "a fresh run from the start";
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(SceneDressingTest, TheCallToTapBreathesAndTheNextMapOfferPulsesOnlyWhenAffordable) {
    prefs().SetFloat("coinM", 1);
    prefs().SetInt("coinEXP", 30);
    prefs().SetInt("unlockKey0", 20);
    Boot();
    auto* call = FindObject("TapToPlay")->GetComponent<GenericTweenUI>();
    ASSERT_NE(call, nullptr);
    EXPECT_TRUE(call->IsPlaying());
    ASSERT_EQ(Press("TapToPlay"), engine::PressResult::Done);
    Frames(3);
    engine::GameObject* offer = FindObject("NextMap");
    ASSERT_NE(offer, nullptr) << "the offer shows once the board is open enough";
    EXPECT_TRUE(offer->GetComponent<GenericTweenUI>()->IsPlaying());
}

} // namespace

namespace {
TEST_F(SceneDressingTest, TheNextMapOfferRestsWhileItCannotBeBought) {
    prefs().SetInt("unlockKey0", 20);
    Boot();
    ASSERT_EQ(Press("TapToPlay"), engine::PressResult::Done);
    Frames(3);
    engine::GameObject* offer = FindObject("NextMap");
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->GetComponent<GenericTweenUI>()->IsPlaying());
    EXPECT_EQ(offer->transform().localScale.x, 1.0f);
}
} // namespace
