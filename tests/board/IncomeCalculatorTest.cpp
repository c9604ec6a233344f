// The income meter in the real game: its label, the per-map idle income list and its stored
// arrays, and the payment every second of the maps left behind.
#include "../support/GameFixture.h"
#include "board/PastaManager.h"
#include "economy/CoinManager.h"
#include "board/IncomeCalculator.h"
#include "frame/GameManager.h"
#include "frame/Strings.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsArray.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace {
struct IncomeCalculatorTest : GameFixture {
    IncomeCalculator& Meter() { return *engine().FindFirst<IncomeCalculator>(); }
    CoinManager& Wallet() { return *engine().FindFirst<CoinManager>(); }
    PastaManager& Board() { return *engine().FindFirst<PastaManager>(); }
    std::string Label() { return engine::UIRegistry::FindLabel("IncomePerSecond")->text; }

    void StoreList(std::vector<float> mantissas, std::vector<std::int32_t> exponents) {
        engine::PrefsArray::SetFloatArray(prefs(), IncomeCalculator::mantisArrayKey, mantissas);
        engine::PrefsArray::SetIntArray(prefs(), IncomeCalculator::exponentArrayKey, exponents);
    }
    std::vector<LargeNumber> StoredList() {
        auto m = engine::PrefsArray::GetFloatArray(prefs(), IncomeCalculator::mantisArrayKey);
        auto e = engine::PrefsArray::GetIntArray(prefs(), IncomeCalculator::exponentArrayKey);
        EXPECT_EQ(m.size(), e.size());
        std::vector<LargeNumber> list;
        for (std::size_t i = 0; i < std::min(m.size(), e.size()); ++i) list.emplace_back(double{m[i]}, e[i]);
        return list;
    }
    // Counts the wallet's intakes from the start of the game (the first payment is at once).
    int StartCountingIntakes() {
        intakes = 0;
        counting = Wallet().onMoneyTaken.Subscribe([this] { ++intakes; });
        return 0;
    }
    // Ends the run without its quit hooks (which would save the running list) so the store can
    // be shaped, then starts a new one on it.
    void RestartOnStore(const std::function<void()>& shape) {
        engine().Shutdown();
        engine::StaticResets::RunAll();
        RemoteData::ResetStatics();
        shape();
        Boot();
    }
    void Switch(const char* button) {
        ASSERT_EQ(Press(button), engine::PressResult::Done) << button;
        RunUntilSwitchEnds();
    }
    // The list as the meter keeps it, narrowed as the store keeps it.
    static std::vector<LargeNumber> Narrowed(const std::vector<LargeNumber>& list) {
        std::vector<LargeNumber> out;
        for (auto& n : list) out.emplace_back(double{static_cast<float>(n.Mantissa())}, n.Exponent());
        return out;
    }

    int intakes = 0;
    engine::Subscription counting;
};
} // namespace

TEST_F(IncomeCalculatorTest, TheLabelShowsTheMapsIncomePerSecondWithThePerSecondSign) {
    struct Case {
        const char* startingIncome;
        const char* label;
    } cases[] = {{"8,8,8,8,8,8,8", "4.00/s"}, {"3K,3K,3K,3K,3K,3K,3K", "1.5K/s"}};
    // Half a revolution a second and one cap: the map earns half of one cut's pay per second.
    remote().SetValue("KnifeRotationPerSecond", "0.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        remote().SetValue("StartingIncomeArray_v1", c.startingIncome);
        Restart();
        EXPECT_EQ(Label(), c.label);
    }
}

// The label is formatted only when the income changes; it must still follow every change and
// come back when something else writes over it.
TEST_F(IncomeCalculatorTest, TheLabelFollowsEveryIncomeChangeAndComesBackWhenOverwritten) {
    remote().SetValue("KnifeRotationPerSecond", "0.5");
    remote().SetValue("StartingIncomeArray_v1", "8,8,8,8,8,8,8");
    Restart();
    ASSERT_EQ(Label(), "4.00/s");
    engine::UIRegistry::FindLabel("IncomePerSecond")->text = "stale";
    Frames(1);
    EXPECT_EQ(Label(), "4.00/s");
    Board().globalSpeedFactor = 2.0f; // as a speed boost ramps
    Frames(2); // the board works its income out after the meter has shown the last one
    EXPECT_EQ(Label(), "8.00/s");
    Board().globalSpeedFactor = 1.0f;
    Frames(2);
    EXPECT_EQ(Label(), "4.00/s");
    // Overwritten while the income moves below the hundredths: the number formats the same.
    engine::UIRegistry::FindLabel("IncomePerSecond")->text = "stale";
    Board().globalSpeedFactor = 1.001f;
    Frames(2);
    EXPECT_EQ(Label(), "4.00/s");
}

TEST_F(IncomeCalculatorTest, TheLabelChangesOnTheFrameItsShownNumberOrLanguageDoesAndOnlyThen) {
    using Mirel::UI::Strings;
    remote().SetValue("KnifeRotationPerSecond", "0.5");
    remote().SetValue("StartingIncomeArray_v1", "8,8,8,8,8,8,8");
    Restart();
    ASSERT_EQ(Label(), "4.00/s");
    struct Step {
        float speed;
        const char* label;
    } steps[] = {
        {1.001f, "4.00/s"}, // 4.004 a second: below the hundredths the label shows
        {1.0011f, "4.00/s"},
        {1.0013f, "4.01/s"}, // 4.0052 rounds up: the next shown step
        {1.0f, "4.00/s"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.speed);
        Board().globalSpeedFactor = s.speed;
        Frames(2); // the board works its income out after the meter has shown the last one
        EXPECT_EQ(Label(), s.label);
    }
    Strings::SetLanguage(Strings::kChinese);
    Frames(1);
    EXPECT_EQ(Label(), "4.00/秒") << "a new language shows at once, though the number stayed";
    Strings::SetLanguage(Strings::kEnglish);
    Frames(1);
    EXPECT_EQ(Label(), "4.00/s");
}

TEST_F(IncomeCalculatorTest, AFirstRunRecordsMapZeroAndPaysZeroEverySecond) {
    Boot();
    ASSERT_EQ(Meter().IncomeList().size(), 1u);
    EXPECT_EQ(Meter().IncomeList()[0], Board().IdleIncomePerSecond());
    EXPECT_FALSE(Meter().IncomeList()[0].IsZero());

    StartCountingIntakes();
    Mirel::Managers::GameManager::GameStart();
    // A piece needs a whole knife revolution (over 13 s at the default speed) before its cut,
    // so every intake until then is the meter's.
    Advance(3.5);
    EXPECT_EQ(intakes, 4);
    EXPECT_TRUE(Meter().TotalIncome().IsZero());
    EXPECT_TRUE(Wallet().TotalCoins().IsZero());
}

TEST_F(IncomeCalculatorTest, BackOnMapZeroMapOnesLastIdleIncomeIsPaidEverySecond) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    Switch("Transition.Next");
    ASSERT_EQ(Meter().IncomeList().size(), 2u);
    const LargeNumber mapOne = Meter().IncomeList()[1];
    EXPECT_EQ(mapOne, Board().IdleIncomePerSecond());
    Switch("Transition.Previous");

    StartCountingIntakes();
    Mirel::Managers::GameManager::GameStart();
    Advance(2.5);
    EXPECT_EQ(intakes, 3);
    EXPECT_EQ(Meter().TotalIncome(), mapOne);
    EXPECT_EQ(Meter().IncomeList()[1], mapOne); // left alone while map 1 is not on screen
    EXPECT_EQ(Wallet().TotalCoins(), mapOne + mapOne + mapOne);
}

// The payments keep to whole seconds whatever the frames: with frames of 0.3 s a second ends
// inside a frame, and counting each next second from the frame that paid made seconds of 1.2 s.
TEST_F(IncomeCalculatorTest, FramesThatDoNotDivideASecondStillPayOncePerSecond) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    Switch("Transition.Next");
    const LargeNumber mapOne = Meter().IncomeList()[1];
    Switch("Transition.Previous");

    StartCountingIntakes();
    Mirel::Managers::GameManager::GameStart();
    for (int frame = 0; frame < 40; ++frame) engine().Frame(0.3f); // 12 s, before the first cut
    EXPECT_EQ(intakes, 13); // at once, then for each of the 12 seconds
    LargeNumber paid;
    for (int i = 0; i < 13; ++i) paid += mapOne;
    EXPECT_EQ(Wallet().TotalCoins(), paid);
}

TEST_F(IncomeCalculatorTest, TheMapBeingLeftIsPaidAsOneLeftBehindFromTheSwitchOn) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    const LargeNumber mapZero = Meter().IncomeList()[0];
    Mirel::Managers::GameManager::GameStart();
    EXPECT_TRUE(Meter().TotalIncome().IsZero());
    // The next payment falls inside the switch.
    Advance(0.9);
    std::vector<LargeNumber> paidDuringSwitch;
    counting = Wallet().onMoneyTaken.Subscribe([&] {
        if (Controller()->SwitchInProgress()) paidDuringSwitch.push_back(Meter().TotalIncome());
    });
    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    RunUntilSwitchEnds();
    ASSERT_FALSE(paidDuringSwitch.empty()) << "the switch should outlast the 0.1 s to the payment";
    for (const LargeNumber& paid : paidDuringSwitch) EXPECT_EQ(paid, mapZero);
    Advance(1);
    EXPECT_EQ(Meter().TotalIncome(), mapZero);
}

TEST_F(IncomeCalculatorTest, TotalIncomePerSecondSumsEveryEntry) {
    // Entries 10 and 1 000, on a map the list never reached: neither entry is rewritten.
    StoreList({1.0f, 1.0f}, {1, 3});
    prefs().SetInt("unlockedMapCountKey", 4);
    prefs().SetInt("mapKey", 3);
    Boot();
    Frames(5);
    ASSERT_EQ(Meter().IncomeList().size(), 2u);
    EXPECT_EQ(Meter().TotalIncomePerSecond(), LargeNumber(1010));
    // The map on screen is paid nothing by the meter, the others all.
    Mirel::Managers::GameManager::GameStart();
    Frames(1);
    EXPECT_EQ(Meter().TotalIncome(), LargeNumber(1010));
}

TEST_F(IncomeCalculatorTest, AnEmptyListSumsToZero) {
    prefs().SetInt("unlockedMapCountKey", 2);
    prefs().SetInt("mapKey", 1);
    Boot();
    EXPECT_TRUE(Meter().IncomeList().empty());
    EXPECT_TRUE(Meter().TotalIncomePerSecond().IsZero());
}

TEST_F(IncomeCalculatorTest, QuitSavesTheListInTheStoredFormAndTheNextRunReadsItBack) {
    StoreList({4.0f}, {0});
    EXPECT_EQ(prefs().GetString("totalIncomeMantis"), "AAAAgEA=");  // type 0, then 4.0f LE
    EXPECT_EQ(prefs().GetString("totalIncomeExponent"), "AQAAAAA="); // type 1, then 0
    Boot();
    Frames(3);
    const auto list = Meter().IncomeList();
    Restart();
    EXPECT_EQ(StoredList(), Narrowed(list));
    EXPECT_EQ(Meter().IncomeList()[0], Narrowed(list)[0]);
}

// Mended: the list used to be written only by an orderly quit, so a killed app lost it.
TEST_F(IncomeCalculatorTest, TheListIsSavedWhenAMapIsFirstReachedAndOnFocusLoss) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    ASSERT_EQ(StoredList().size(), 1u);
    Switch("Transition.Next");
    EXPECT_EQ(StoredList(), Narrowed(Meter().IncomeList()));
    ASSERT_EQ(StoredList().size(), 2u);

    Board().UnlockCap(); // map 1 now earns more; the entry follows in memory
    Frames(2);
    ASSERT_NE(StoredList()[1], Narrowed(Meter().IncomeList())[1]);
    engine().SendApplicationFocus(false);
    Frames(1);
    EXPECT_EQ(StoredList(), Narrowed(Meter().IncomeList()));
}

// Mended: arrays of different lengths used to fail on the shorter one's missing entries.
TEST_F(IncomeCalculatorTest, StoredArraysOfDifferentLengthsKeepTheCommonPrefixAndSaySo) {
    struct Case {
        std::vector<float> mantissas;
        std::vector<std::int32_t> exponents;
        std::size_t kept;
    } cases[] = {{{1.0f, 2.0f, 3.0f}, {1, 2}, 2}, {{5.0f}, {1, 2, 3}, 1}, {{}, {4}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        engine::LogCapture log;
        RestartOnStore([&] {
            StoreList(c.mantissas, c.exponents);
            prefs().SetInt("unlockedMapCountKey", 5);
            prefs().SetInt("mapKey", 4); // beyond the list: nothing appended or rewritten
        });
        ASSERT_EQ(Meter().IncomeList().size(), c.kept);
        for (std::size_t i = 0; i < c.kept; ++i)
            EXPECT_EQ(Meter().IncomeList()[i], LargeNumber(double{c.mantissas[i]}, c.exponents[i]));
        EXPECT_TRUE(log.Contains("totalIncomeMantis holds " + std::to_string(c.mantissas.size()))) << log.Text();
        EXPECT_TRUE(log.Contains("the idle income of the first " + std::to_string(c.kept) + " maps is kept"));
        engine().SendApplicationFocus(false);
        Frames(1);
        EXPECT_EQ(StoredList().size(), c.kept); // written back whole
    }
}

TEST_F(IncomeCalculatorTest, ADamagedEntryReadsAsZeroWithAnErrorAndTheOthersStay) {
    StoreList({std::numeric_limits<float>::quiet_NaN(), 2.0f}, {0, 3});
    prefs().SetInt("unlockedMapCountKey", 3);
    prefs().SetInt("mapKey", 2);
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("totalIncomeMantis entry 0 is not a finite number")) << log.Text();
    ASSERT_GE(Meter().IncomeList().size(), 2u);
    EXPECT_TRUE(Meter().IncomeList()[0].IsZero());
    EXPECT_EQ(Meter().IncomeList()[1], LargeNumber(2000));
    Mirel::Managers::GameManager::GameStart();
    Frames(1);
    EXPECT_EQ(Wallet().TotalCoins(), LargeNumber(2000));
}
