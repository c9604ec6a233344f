// The requirements read the day's counts straight from the store and their targets from the
// remote values, each time they are asked.
#include "../economy/WalletWorld.h"
#include "core/RemoteData.h"
#include "missions/FlowerPastaRequirement.h"
#include "services/MissionProgressKeyData.h"
#include "missions/PowerupRequirement.h"
#include "missions/SimultaneousPowerupRequirement.h"
#include "missions/SpecialPastaRequirement.h"
#include "missions/SpiralPastaMissionRequirement.h"
#include "missions/TotalSpentRequirement.h"
#include "missions/UpgradeMissionRequirement.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

namespace {

struct RequirementWorld : WalletWorld {
    std::unique_ptr<engine::Prefs> other = std::make_unique<engine::Prefs>(std::make_unique<engine::MemoryPrefsBackend>());

    template <class R> R& Requirement(const char* key) {
        auto& r = scene->CreateObject("Row").AddComponent<R>();
        auto data = std::make_shared<MissionProgressKeyData>();
        data->progressKey = key;
        r.keyData = data;
        return r;
    }
};

} // namespace

TEST_F(RequirementWorld, EachCountIsReadAgainstItsRemoteTarget) {
    struct Case {
        const char* what;
        IntRequirement& requirement;
        int count;
        const char* text;
        float progress;
    };
    const Case cases[] = {
        {"flower", Requirement<FlowerPastaRequirement>("Flower"), 4500, "30000", 0.15f},
        {"spiral", Requirement<SpiralPastaMissionRequirement>("Spiral"), 7500, "7500", 1.0f},
        {"special", Requirement<SpecialPastaRequirement>("Golden"), 500, "2000", 0.25f},
        {"boosts", Requirement<PowerupRequirement>("Boosts"), 9, "6", 1.5f},
        {"upgrades", Requirement<UpgradeMissionRequirement>("Upgrades"), 0, "75", 0.0f},
        {"boosts at once", Requirement<SimultaneousPowerupRequirement>("Boosts"), 9, "3", 1.0f},
    };
    for (const Case& c : cases) {
        prefs->SetInt(c.requirement.keyData->progressKey, c.count);
        EXPECT_EQ(c.requirement.GetRequirementText(), c.text) << c.what;
        EXPECT_FLOAT_EQ(c.requirement.GetCurrentProgress(), c.progress) << c.what;
    }
}

// The bar's readout: the count back from the fill, whole, within nothing and the target. Every
// count up to the largest target comes back exactly from its own fill.
TEST_F(RequirementWorld, TheBarReadsAsTheCountItStandsFor) {
    auto& flower = Requirement<FlowerPastaRequirement>("Flower");
    for (int count = 0; count <= 30000; ++count) {
        prefs->SetInt("Flower", count);
        ASSERT_EQ(flower.GetProgressText(flower.GetCurrentProgress()), std::to_string(count) + "/30000");
    }
    auto& upgrades = Requirement<UpgradeMissionRequirement>("Upgrades");
    auto& atOnce = Requirement<SimultaneousPowerupRequirement>("Boosts");
    const std::tuple<IntRequirement&, float, const char*> cases[] = {
        {upgrades, 0.0f, "0/75"},   {upgrades, 9.0f / 75, "9/75"}, {upgrades, 1.0f, "75/75"},
        {upgrades, 80.0f / 75, "75/75"}, {upgrades, -0.5f, "0/75"}, {upgrades, std::nanf(""), "0/75"},
        {atOnce, 4.0f / 9, "4/9"}, // the bar counts three rounds of the text's number
    };
    for (const auto& [requirement, fill, text] : cases) EXPECT_EQ(requirement.GetProgressText(fill), text) << fill;
    RemoteData::DailyMissionUpgradeRequirement = 0;
    EXPECT_EQ(upgrades.GetProgressText(std::numeric_limits<float>::infinity()), "0/0") << "a target of nothing";
}

TEST_F(RequirementWorld, AnAbsentCountReadsZero) {
    EXPECT_EQ(Requirement<PowerupRequirement>("Nothing").GetCurrentProgress(), 0.0f);
}

// Asked every frame, the count is read again after every kind of change to the store, from a
// store put in place of the first, and under a key changed in the shared asset.
TEST_F(RequirementWorld, TheCountFollowsEveryChangeOfTheStore) {
    auto& r = Requirement<PowerupRequirement>("Boosts"); // a target of 6
    struct Step { const char* what; std::function<void()> change; float progress; };
    const Step steps[] = {
        {"a write", [&] { prefs->SetInt("Boosts", 3); }, 0.5f},
        {"its commit", [&] { prefs->Commit(); }, 0.5f},
        {"another key", [&] { prefs->SetInt("Other", 6); }, 0.5f},
        {"a new value", [&] { prefs->SetInt("Boosts", 6); }, 1.0f},
        {"an abandoned frame", [&] { prefs->Abandon(); }, 0.5f},
        {"a delete", [&] { prefs->DeleteKey("Boosts"); }, 0.0f},
        {"a write again", [&] { prefs->SetInt("Boosts", 2); }, 2.0f / 6},
        {"a clear", [&] { prefs->DeleteAll(); }, 0.0f},
        {"a float under the key", [&] { prefs->SetFloat("Boosts", 5.0f); }, 0.0f},
        {"another store", [&] {
            engine::Services::prefs = other.get();
            other->SetInt("Boosts", 3);
        }, 0.5f},
        {"the key renamed", [&] {
            other->SetInt("Renamed", 6);
            std::const_pointer_cast<MissionProgressKeyData>(r.keyData)->progressKey = "Renamed";
        }, 1.0f},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_FLOAT_EQ(r.GetCurrentProgress(), step.progress) << step.what;
        EXPECT_FLOAT_EQ(r.GetCurrentProgress(), step.progress) << step.what << ", asked again";
    }
    engine::Services::prefs = prefs.get();
}

TEST_F(RequirementWorld, SimultaneousBoostsShowTheRemoteValueAndDivideByThreeTimesIt) {
    auto& r = Requirement<SimultaneousPowerupRequirement>("BoostCount");
    prefs->SetInt("BoostCount", 3);
    EXPECT_EQ(r.GetRequirementText(), "3");
    EXPECT_FLOAT_EQ(r.GetCurrentProgress(), 3.0f / 9.0f);
    prefs->SetInt("BoostCount", 8);
    EXPECT_LT(r.GetCurrentProgress(), 1.0f);
    prefs->SetInt("BoostCount", 9);
    EXPECT_GE(r.GetCurrentProgress(), 1.0f);
    // The target follows the remote value at once.
    RemoteData::DailyMissionSimultaneouslyPowerupRequirement = 2;
    EXPECT_EQ(r.GetRequirementText(), "2");
    EXPECT_FLOAT_EQ(r.GetCurrentProgress(), 1.5f);
}

TEST_F(RequirementWorld, ATargetOfZeroCompletesOnlyOnceSomethingWasCounted) {
    RemoteData::DailyMissionUpgradeRequirement = 0;
    auto& r = Requirement<UpgradeMissionRequirement>("UpgradeCount");
    EXPECT_TRUE(std::isnan(r.GetCurrentProgress()));
    EXPECT_FALSE(r.GetCurrentProgress() >= 1.0f);
    prefs->SetInt("UpgradeCount", 1);
    EXPECT_TRUE(std::isinf(r.GetCurrentProgress()));
    EXPECT_GE(r.GetCurrentProgress(), 1.0f);
}

TEST_F(RequirementWorld, SpendIsMeasuredAgainstOneAcInTheGamesNotation) {
    CoinManager& wallet = Wallet();
    auto& spend = scene->CreateObject("Row").AddComponent<TotalSpentRequirement>();
    EXPECT_EQ(spend.GetRequirementText(), "1AC");
    EXPECT_EQ(spend.GetCurrentProgress(), 0.0f);
    const LargeNumber half = RemoteData::ConvertStringToLargeNumber("500ab");
    wallet.TakeCoin(half + half);
    EXPECT_EQ(spend.GetProgressText(spend.GetCurrentProgress()), "0/1AC");
    ASSERT_TRUE(wallet.SpendCoin(half));
    EXPECT_FLOAT_EQ(spend.GetCurrentProgress(), 0.5f);
    EXPECT_EQ(spend.GetProgressText(spend.GetCurrentProgress()), "500AB/1AC");
    ASSERT_TRUE(wallet.SpendCoin(half));
    EXPECT_FLOAT_EQ(spend.GetCurrentProgress(), 1.0f);
}
