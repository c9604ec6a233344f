#include "BoardWorld.h"

#include "board/KnifeManager.h"
#include "core/RemoteData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using Mirel::Managers::GameManager;

namespace {

// Map 0 of the shipped boards: rings of 4, 6, 8 and 10 slots.
struct Unlocks {
    int caps = 0, rings = 0;
};

} // namespace

TEST(PastaManager, StartsWithOneCapTheAuthoredSpeedAndTheMapsStartingIncome) {
    BoardWorld w;
    ASSERT_NE(w.board, nullptr);
    w.Step();
    EXPECT_EQ(w.board->PastaCount(), 1);
    EXPECT_EQ(w.board->CapList().size(), 1u);
    EXPECT_FLOAT_EQ(w.board->GlobalSpeedFactor(), BoardAssets::Content()->maps[0].globalSpeedFactor);
    EXPECT_EQ(w.board->IncomeValue(), RemoteData::StartingIncomeArray_v1[0]);
    EXPECT_EQ(w.board->RingIndex(), 0);
}

TEST(PastaManager, RingsOpenWithTheFirstCapBeyondTheLastRingsSlots) {
    BoardWorld w;
    w.Step();
    Unlocks seen;
    std::vector<int> ringOpenedAtCap;
    auto capSub = w.board->OnCapUnlocked.Subscribe([&] { ++seen.caps; });
    auto ringSub = w.board->OnRingUnlocked.Subscribe([&] { ringOpenedAtCap.push_back(w.board->PastaCount()); });
    const int slots = w.board->NumberOfCaps();
    ASSERT_EQ(slots, 28);
    while (w.board->PastaCount() < slots) w.board->UnlockCap();
    // 4 + 6 slots: ring 1 with the 5th cap, ring 2 with the 11th, ring 3 with the 19th.
    EXPECT_EQ(ringOpenedAtCap, (std::vector<int>{5, 11, 19}));
    EXPECT_EQ(w.board->Knives()->ActiveKnifeIndex(), 3);
    EXPECT_TRUE(w.RingCameraLive(3));
    // Caps 2 to 27 raise the notice; the last slot's cap raises nothing.
    EXPECT_EQ(seen.caps, slots - 2);
    // A full board is left as it is.
    w.board->UnlockCap();
    EXPECT_EQ(w.board->PastaCount(), slots);
    EXPECT_EQ(w.board->CapList().size(), static_cast<std::size_t>(slots));
}

TEST(PastaManager, StartUpReplaysTheSavedLevelsOneAdditionAtATime) {
    BoardWorld w(0, [](engine::Prefs& p) {
        p.SetInt("unlockKey0", 5);
        p.SetInt("speedKey0", 3);
        p.SetInt("incomeKey0", 2);
    });
    w.Step();
    EXPECT_EQ(w.board->PastaCount(), 6);
    EXPECT_EQ(w.board->RingIndex(), 1);
    float expected = BoardAssets::Content()->maps[0].globalSpeedFactor;
    for (int i = 0; i < 3; ++i) expected += RemoteData::SpeedBoostAmountForEachUpgrade;
    EXPECT_EQ(w.board->GlobalSpeedFactor(), expected);
    EXPECT_EQ(w.board->SpeedForIdleIncome(), expected);
    LargeNumber income = RemoteData::StartingIncomeArray_v1[0];
    income = income + RemoteData::IncomeUpgAmountForEachUpgradeArray_v1[0];
    income = income + RemoteData::IncomeUpgAmountForEachUpgradeArray_v1[0];
    EXPECT_EQ(w.board->IncomeValue(), income);
}

TEST(PastaManager, IncomePerSecondCountsCapsRevolutionsAndTheIncomeFactor) {
    BoardWorld w(0, [](engine::Prefs& p) { p.SetInt("unlockKey0", 9); });
    w.Step();
    ASSERT_EQ(w.board->PastaCount(), 10);
    w.board->IncomeFactor = 4;
    w.board->IncreaseSpeed();
    w.Step();
    const float r = (RemoteData::KnifeRotationPerSecond * 360.0f) / 360.0f;
    EXPECT_EQ(w.board->IncomePerSecond(),
              w.board->IncomeValue() * LargeNumber(w.board->GlobalSpeedFactor() * (r * 40.0f)));
    EXPECT_EQ(w.board->IdleIncomePerSecond(),
              w.board->IncomeValue() * LargeNumber(w.board->SpeedForIdleIncome() * (r * 10.0f)));
}

// The incomes are kept while nothing they are worked out from moves: each of those, moved alone
// between two frames, must show in them at the next frame.
TEST(PastaManager, IncomesFollowEachOfWhatTheyAreWorkedOutFrom) {
    BoardWorld w;
    w.Step();
    auto expectCurrent = [&](const char* what) {
        const float r = (w.board->KnifeRotationPerSecond() * 360.0f) / 360.0f;
        const float caps = static_cast<float>(w.board->PastaCount());
        EXPECT_EQ(w.board->IncomePerSecond(),
                  w.board->IncomeValue() *
                      LargeNumber(w.board->GlobalSpeedFactor() * (r * static_cast<float>(w.board->IncomeFactor) * caps)))
            << what;
        EXPECT_EQ(w.board->IdleIncomePerSecond(),
                  w.board->IncomeValue() * LargeNumber(w.board->SpeedForIdleIncome() * (r * caps)))
            << what;
    };
    expectCurrent("at the start");
    const struct {
        const char* what;
        std::function<void(PastaManager&)> change;
    } changes[] = {
        {"a cap more", [](PastaManager& b) { b.UnlockCap(); }},
        {"the income upgrade", [](PastaManager& b) { b.IncreaseIncome(); }},
        {"the speed upgrade", [](PastaManager& b) { b.IncreaseSpeed(); }},
        {"the income factor", [](PastaManager& b) { b.IncomeFactor = 3; }},
        {"the board's speed", [](PastaManager& b) { b.globalSpeedFactor *= 1.5f; }},
    };
    for (const auto& c : changes) {
        const LargeNumber before = w.board->IncomePerSecond();
        c.change(*w.board);
        w.Step();
        EXPECT_NE(w.board->IncomePerSecond(), before) << c.what;
        expectCurrent(c.what);
    }
}

TEST(PastaManager, AutoClickerFreezesTheIncomeValuesUntilItEnds) {
    BoardWorld w;
    w.Step(1.0f / 60, 2);
    LargeNumber before = w.board->IncomePerSecond();
    w.board->AutoClicker = true;
    w.board->UnlockCap();
    w.board->IncreaseSpeed();
    w.Step(1.0f / 60, 3);
    EXPECT_EQ(w.board->IncomePerSecond(), before);
    w.board->AutoClicker = false;
    w.Step();
    EXPECT_GT(w.board->IncomePerSecond(), before);
}

TEST(PastaManager, LevelOverCancelsThePayOfEveryFurtherCut) {
    BoardWorld w;
    w.Step();
    GameManager::onLevelOver();
    EXPECT_TRUE(w.board->IncomeValue().IsZero());
}

namespace {

struct TapWorld : BoardWorld {
    engine::ScriptedInputSource input;
    engine::Subscription attached;
    TapWorld() {
        engine::Input::ResetStatics();
        attached = engine::Input::Attach(*engine, input);
        mainScene->CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        auto& canvas = mainScene->CreateObject("Hud");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        auto& button = canvas.CreateChild("UpgradeButton");
        button.AddComponent<engine::RectTransform>().SetBox({0, 0}, {400, 200}, {540, 200});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
        Step();
    }
    ~TapWorld() { engine::Input::ResetStatics(); }
    // On the board, well away from the button.
    void Tap() { input.Tap({540, 1200}); }
    void TapButton() { input.Tap({540, 200}); }
};

} // namespace

TEST(PastaManager, TapBoostRisesHoldsWhileTapsComeAndFallsDurationAfterTheLast) {
    TapWorld w;
    const float start = w.board->GlobalSpeedFactor();
    const float duration = w.board->duration;
    w.Tap();
    w.Run(0.1f);
    w.Tap();
    w.Run(duration * 0.5f + 0.05f);
    EXPECT_FALSE(w.board->CanBoost());
    EXPECT_TRUE(w.board->SpeedIncreased());
    EXPECT_NEAR(w.board->GlobalSpeedFactor(), start + RemoteData::TapBoostSpeed, 1e-4f);
    // Still held just before `duration` has passed since the second tap...
    w.Run(duration * 0.5f - 0.2f);
    EXPECT_TRUE(w.board->SpeedIncreased());
    // ...then it falls over half of it, and only then can a tap boost again.
    w.Run(0.25f);
    EXPECT_FALSE(w.board->SpeedIncreased());
    EXPECT_FALSE(w.board->CanBoost());
    w.Run(duration * 0.5f + 0.05f);
    EXPECT_TRUE(w.board->CanBoost());
    EXPECT_NEAR(w.board->GlobalSpeedFactor(), start, 1e-4f);
}

// The hold is counted in time: a boost falls on the frame in which `duration` has passed since
// the tap, at every frame rate, and not a frame later because the frame times, summed in single
// precision, came a rounding short of it.
TEST(PastaManager, TapBoostFallsOnTheFrameItsHoldRunsOutAtEveryFrameRate) {
    struct Case {
        float duration;
        float step;
    };
    for (const Case c : {Case{0.9f, 1.0f / 60}, Case{0.9f, 1.0f / 30}, Case{0.9f, 0.1f}, Case{0.9f, 0.05f},
                         Case{1.2f, 1.0f / 60}, Case{1.2f, 0.1f}, Case{1.0f, 1.0f / 120}}) {
        TapWorld w;
        w.board->duration = c.duration;
        w.Tap();
        w.Step(c.step); // the frame of the tap
        ASSERT_TRUE(w.board->SpeedIncreased());
        int frames = 0;
        while (w.board->SpeedIncreased() && frames < 1000) {
            w.Step(c.step);
            ++frames;
        }
        EXPECT_EQ(frames, static_cast<int>(std::lround(c.duration / c.step)))
            << "a hold of " << c.duration << " s in frames of " << c.step << " s";
    }
}

TEST(PastaManager, ATapOnTheInterfaceDoesNotBoostTheKnife) {
    TapWorld w;
    const float start = w.board->GlobalSpeedFactor();
    w.TapButton();
    w.Run(0.5f);
    EXPECT_TRUE(w.board->CanBoost());
    EXPECT_FALSE(w.board->SpeedIncreased());
    EXPECT_EQ(w.board->GlobalSpeedFactor(), start);
    w.Tap();
    w.Run(0.1f);
    EXPECT_TRUE(w.board->SpeedIncreased());
}
