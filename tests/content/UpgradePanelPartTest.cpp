// The upgrade panel as the main scene builds it, in a whole booted game.
#include "../economy/UpgradeWorld.h"
#include "../support/GameFixture.h"
#include "economy/CoinManager.h"
#include "ui/UI_Purchasable.h"
#include "ui/UI_UpgradePanel.h"
#include "frame/GameManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct UpgradePanelPartTest : GameFixture {
    std::string Text(const std::string& name) {
        engine::GameObject* go = FindObject(name, true);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<missing " + name + ">";
    }
    UI_Purchasable* Upgrade(const std::string& kind) {
        engine::GameObject* go = FindObject("Upgrade." + kind, true);
        return go ? go->GetComponent<UI_Purchasable>() : nullptr;
    }
    CoinManager& Wallet() { return *engine().FindFirst<CoinManager>(); }
};
} // namespace

TEST_F(UpgradePanelPartTest, ThreeButtonsShowLevelOneAndBuyWithMoneyByName) {
    Boot();
    for (const char* kind : {"Count", "Speed", "Income"}) {
        SCOPED_TRACE(kind);
        const std::string name = std::string("Upgrade.") + kind;
        ASSERT_NE(Upgrade(kind), nullptr);
        EXPECT_EQ(Text(name + ".Level"), "Level 1");
        EXPECT_FALSE(Text(name + ".Price").empty());
        EXPECT_EQ(Text(name + ".Free"), "FREE");
        EXPECT_NE(FindObject(name + ".Ad", true), nullptr);
        EXPECT_STREQ(Upgrade(kind)->StateName(), "unaffordable");
        EXPECT_EQ(Press(name), engine::PressResult::NotInteractable);
    }
    Wallet().TakeCoin(LargeNumber(2.0, 1));
    EXPECT_EQ(Press("Upgrade.Speed"), engine::PressResult::Done);
    EXPECT_EQ(Text("Upgrade.Speed.Level"), "Level 2");
    EXPECT_STREQ(Upgrade("Count")->StateName(), "unaffordable");
    Frames(1);
    EXPECT_EQ(prefsBackend().Entries().at("speedKey0"), engine::PrefValue(1));
    EXPECT_EQ(prefsBackend().Entries().at("UpgradeCount"), engine::PrefValue(1));
}

TEST_F(UpgradePanelPartTest, AWatchedAdvertisementThroughTheSceneGivesItsLevelOnce) {
    prefs().SetInt("incomeKey0", 5);
    Boot();
    RecordedUpgrades upgrades;
    engine::Services::gameAnalytics = &upgrades;
    ASSERT_STREQ(Upgrade("Income")->StateName(), "ad");
    ASSERT_EQ(Press("Upgrade.Income.Ad"), engine::PressResult::Done);
    Advance(2.0);
    EXPECT_EQ(Text("Upgrade.Income.Level"), "Level 7");
    EXPECT_EQ(upgrades.upgrades, (std::vector<RecordedUpgrades::Upgrade>{{"Income", 6}}));
}

TEST_F(UpgradePanelPartTest, ThePanelSlidesAwayWhenTheNextMapIsBought) {
    Boot();
    engine::GameObject* panel = FindObject("UpgradePanel");
    ASSERT_NE(panel, nullptr);
    auto* rect = panel->GetComponent<engine::RectTransform>();
    auto* slide = panel->GetComponent<UI_UpgradePanel>();
    ASSERT_TRUE(rect && slide);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 0}));
    Mirel::Managers::GameManager::NextLevelUnlocked();
    Advance(slide->tweenDuration + 0.1);
    EXPECT_EQ(rect->anchoredPosition, slide->closedPosition);
    const engine::Rect closed = rect->canvasRect();
    EXPECT_LE(closed.y + closed.height, 0.0f) << "closed means off the screen";
}
