// The mission board as the main scene builds it from content/missions.json, in a whole booted
// game on a fake clock: when it opens by itself, which mission is due on which day, what a claim
// stores and raises.
#include "../support/GameFixture.h"
#include "board/KnifeManager.h"
#include "services/DateManager.h"
#include "economy/CoinManager.h"
#include "missions/DailyMission.h"
#include "missions/DailyMissionManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

engine::DateTime Local(int y, int mo, int d, int h, int mi) {
    return *engine::DateTime::FromParts(y, mo, d, h, mi, 0, engine::DateKind::Local);
}

struct DailyMissionBoardTest : GameFixture {
    DailyMissionBoardTest() {
        clock().SetUtcOffset(std::chrono::hours(1));
        clock().Set(Local(2026, 3, 10, 23, 0));
    }
    DailyMissionManager& Board() { return *engine().FindFirst<DailyMissionManager>(); }
    DailyMission& Row(int number) { return *Board().Missions()[static_cast<std::size_t>(number - 1)].Get(); }
    float Fill(int number) { return Row(number).fillImage->fillAmount(); }
    std::string Label(const std::string& name) {
        engine::GameObject* go = FindObject(name, true);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<missing " + name + ">";
    }
    bool Shown(const std::string& name) { return FindObject(name) != nullptr; }
    std::string Events() {
        std::ifstream in(folder() / "events.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Opens the board and claims the open row; the result of the claim press.
    engine::PressResult Claim(int number) {
        if (Press("Missions.Open") != engine::PressResult::Done) return engine::PressResult::Missing;
        const auto result = Press("Mission." + std::to_string(number) + ".Claim");
        Frames(1);
        return result;
    }
};

} // namespace

TEST_F(DailyMissionBoardTest, OnTheFirstStartMissionOneIsDueAndTheBoardOpensAfterSixtySeconds) {
    Boot();
    EXPECT_EQ(Board().NextIndexToClaim(), 0);
    EXPECT_TRUE(Board().IsMissionDue());
    EXPECT_EQ(Label("Mission.1.Day"), "1");
    EXPECT_EQ(Label("Mission.1.Text"), "Buy 75 upgrade levels");
    EXPECT_EQ(Label("Mission.1.Reward"), "2K");
    EXPECT_EQ(Label("Mission.1.Progress"), "0/75");
    // A reward other than money hides the amount.
    EXPECT_FALSE(Shown("Mission.2.Reward"));
    EXPECT_TRUE(Shown("Mission.2.Icon"));
    Advance(58);
    EXPECT_FALSE(Board().IsOpen());
    Advance(3);
    EXPECT_TRUE(Board().IsOpen());
    ASSERT_EQ(Press("Missions.Close"), engine::PressResult::Done);
    Advance(70);
    EXPECT_FALSE(Board().IsOpen());
}

TEST_F(DailyMissionBoardTest, OpeningTheBoardByHandCancelsTheAutomaticOpening) {
    Boot();
    Advance(10);
    ASSERT_EQ(Press("Missions.Open"), engine::PressResult::Done);
    EXPECT_TRUE(Board().IsOpen());
    ASSERT_EQ(Press("Missions.Close"), engine::PressResult::Done);
    EXPECT_FALSE(Board().IsOpen());
    Advance(70);
    EXPECT_FALSE(Board().IsOpen());
}

TEST_F(DailyMissionBoardTest, AClaimHoldsTheNextMissionBackUntilMidnight) {
    Boot();
    CoinManager& wallet = *engine().FindFirst<CoinManager>();
    const LargeNumber before = wallet.TotalCoins();
    prefs().SetInt("UpgradeCount", 80); // beyond the 75 asked: a full bar, claimable like exactly 75
    Frames(2);
    EXPECT_EQ(Fill(1), 1.0f);
    EXPECT_EQ(Label("Mission.1.Progress"), "75/75");
    EXPECT_TRUE(Board().CompletedProgress());
    EXPECT_TRUE(Shown("Missions.Badge"));
    ASSERT_EQ(Claim(1), engine::PressResult::Done);

    EXPECT_EQ(wallet.TotalCoins(), before + LargeNumber(2000));
    EXPECT_FALSE(Shown("Missions.Badge"));
    EXPECT_TRUE(Shown("Mission.1.Tick"));
    EXPECT_EQ(prefs().GetInt("claimIndexKey"), 1);
    EXPECT_EQ(DateManager::ReadDate("lastClaimedDate", engine::DateTime::MinValue()), Local(2026, 3, 10, 0, 0));
    EXPECT_NE(Events().find("\"Daily Mission\""), std::string::npos);

    prefs().SetInt("BoostCount", 3); // half of the 6 boosts of day 2
    clock().Set(Local(2026, 3, 10, 23, 30));
    Frames(2);
    EXPECT_FALSE(Board().IsMissionDue());
    EXPECT_EQ(Fill(2), 0.0f);
    EXPECT_FALSE(Shown("Mission.2.Claim"));

    // After midnight the running game fills the bar from the counts in the store.
    clock().Set(Local(2026, 3, 11, 0, 10));
    Frames(2);
    EXPECT_TRUE(Board().IsMissionDue());
    EXPECT_FLOAT_EQ(Fill(2), 0.5f);
    EXPECT_EQ(Label("Mission.2.Progress"), "3/6");
    prefs().SetInt("BoostCount", 6);
    Frames(1);
    ASSERT_EQ(Claim(2), engine::PressResult::Done);
    EXPECT_EQ(Board().NextIndexToClaim(), 2);
    EXPECT_EQ(prefs().GetInt("claimIndexKey"), 2);
}

TEST_F(DailyMissionBoardTest, ClaimAvailabilityIsRaisedOnceOnCompletionAndClearedByTheClaim) {
    Boot();
    std::vector<bool> raised;
    engine::Subscription listen = Board().isClaimAvailable.Subscribe([&](bool on) { raised.push_back(on); });
    Frames(3);
    EXPECT_TRUE(raised.empty());
    prefs().SetInt("UpgradeCount", 75);
    Frames(5);
    EXPECT_EQ(raised, std::vector<bool>{true});
    ASSERT_EQ(Claim(1), engine::PressResult::Done);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    // The same day nothing more comes, whatever the counts.
    prefs().SetInt("BoostCount", 50);
    Frames(5);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(DailyMissionBoardTest, AClaimedMissionIsRememberedAcrossARestart) {
    Boot();
    prefs().SetInt("UpgradeCount", 75);
    Frames(2);
    ASSERT_EQ(Claim(1), engine::PressResult::Done);
    clock().Set(Local(2026, 3, 10, 23, 40));
    Restart();
    EXPECT_EQ(Board().NextIndexToClaim(), 1);
    EXPECT_FALSE(Board().IsMissionDue());
    Frames(2);
    EXPECT_TRUE(Shown("Mission.1.Tick"));
    Advance(65);
    EXPECT_FALSE(Board().IsOpen()) << "nothing is due today, so the board stays closed";
}

TEST_F(DailyMissionBoardTest, WithEveryMissionClaimedTheBoardStaysClosed) {
    prefs().SetInt("claimIndexKey", 10);
    Boot();
    ASSERT_EQ(Board().MissionCount(), 10);
    EXPECT_FALSE(Board().IsMissionDue());
    Advance(65);
    EXPECT_FALSE(Board().IsOpen());
    for (int row = 1; row <= 10; ++row) {
        EXPECT_TRUE(Shown("Mission." + std::to_string(row) + ".Tick")) << row;
        EXPECT_EQ(Fill(row), 1.0f) << row;
    }
    EXPECT_FALSE(Shown("Missions.Badge"));
}

TEST_F(DailyMissionBoardTest, ADamagedClaimIndexStartsTheChainAtDayOne) {
    prefs().SetInt("claimIndexKey", -3);
    Boot();
    EXPECT_EQ(Board().NextIndexToClaim(), 0);
    EXPECT_TRUE(Board().IsMissionDue());
    prefs().SetInt("UpgradeCount", 75);
    Frames(2);
    EXPECT_TRUE(Board().CompletedProgress());
}

// The rows other than the open one are set again only when something may have changed them: after
// the board was switched off and on, every row shows its claim state again.
TEST_F(DailyMissionBoardTest, RowsAreSetAgainWhenTheBoardComesBack) {
    prefs().SetInt("claimIndexKey", 2);
    Boot();
    Frames(2);
    ASSERT_TRUE(Shown("Mission.1.Tick"));
    Row(1).completeTickImage->gameObject().SetActive(false);
    Row(4).completeTickImage->gameObject().SetActive(true);
    Row(4).fillImage->SetFillAmount(0.5f);
    Board().SetEnabled(false);
    Board().SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(Shown("Mission.1.Tick"));
    EXPECT_EQ(Fill(1), 1.0f);
    EXPECT_FALSE(Shown("Mission.4.Tick"));
    EXPECT_EQ(Fill(4), 0.0f);
    // The open row follows its counts every frame.
    EXPECT_FALSE(Shown("Mission.3.Tick"));
}
