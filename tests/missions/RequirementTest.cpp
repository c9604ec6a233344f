// The requirements read the day's counts straight from the store and their targets from the
// remote values, each time they are asked.
#include "../economy/WalletWorld.h"
#include "economy/RemoteData.h"
#include "missions/FlowerPastaRequirement.h"
#include "missions/MissionProgressKeyData.h"
#include "missions/PowerupRequirement.h"
#include "missions/SimultaneousPowerupRequirement.h"
#include "missions/SpecialPastaRequirement.h"
#include "missions/SpiralPastaMissionRequirement.h"
#include "missions/TotalSpentRequirement.h"
#include "missions/UpgradeMissionRequirement.h"
#include "platform/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct RequirementWorld : WalletWorld {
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

TEST_F(RequirementWorld, AnAbsentCountReadsZero) {
    EXPECT_EQ(Requirement<PowerupRequirement>("Nothing").GetCurrentProgress(), 0.0f);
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
    ASSERT_TRUE(wallet.SpendCoin(half));
    EXPECT_FLOAT_EQ(spend.GetCurrentProgress(), 0.5f);
    ASSERT_TRUE(wallet.SpendCoin(half));
    EXPECT_FLOAT_EQ(spend.GetCurrentProgress(), 1.0f);
}
