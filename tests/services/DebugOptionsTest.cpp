#include "services/DebugConsoleManager.h"
#include "services/DebugOptions.h"
#include "services/UpdateChecker.h"

#include "economy/CoinManager.h"
#include "core/RemoteData.h"
#include "platform/services/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/Version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct DebugFixture : ::testing::Test {
    Engine engine;
    DebugConsole console;
    Prefs prefs{std::make_unique<MemoryPrefsBackend>()};
    Scene* scene = nullptr;
    void SetUp() override {
        RemoteData::ResetStatics();
        DebugOptions::ResetStatics();
        Services::debugConsole = &console;
        Services::prefs = &prefs;
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    void TearDown() override {
        CoinManager::TestMode = false;
        RemoteData::ResetStatics();
        DebugOptions::ResetStatics();
        Services::Reset();
    }
};

} // namespace

TEST_F(DebugFixture, ConsoleStartsOnlyWhenTheRemoteFlagIsOnAtCreationAndTheOptionsExistEitherWay) {
    scene->CreateObject("off").AddComponent<DebugConsoleManager>();
    RemoteData::IsDebugMode = true; // too late for the one already made
    EXPECT_FALSE(console.IsInitialized());
    ASSERT_NE(DebugOptions::Current(), nullptr);
    EXPECT_TRUE(DebugOptions::Current()->IsAdsOn());
    DebugOptions* first = DebugOptions::Current();
    scene->CreateObject("on").AddComponent<DebugConsoleManager>();
    EXPECT_TRUE(console.IsInitialized());
    EXPECT_EQ(DebugOptions::Current(), first); // once per run
    EXPECT_EQ(console.Options().size(), 1u);
}

TEST_F(DebugFixture, OptionsStartWithAdsOnAndDayOneAndEverySetterNotifiesWithItsName) {
    DebugOptions::CreateAndRegister(console);
    DebugOptions& options = *DebugOptions::Current();
    EXPECT_TRUE(options.IsAdsOn());
    EXPECT_EQ(options.CurrentDate(), 1);
    ASSERT_EQ(console.Options().size(), 1u);

    std::vector<std::string> names;
    auto sub = options.PropertyChanged.Subscribe(
        [&](DebugPropertySet&, std::string_view name) { names.emplace_back(name); });
    options.SetTestMode(true);
    options.SetIsAdsOn(false);
    options.SetCurrentDate(5);
    EXPECT_EQ(names, (std::vector<std::string>{"TestMode", "IsAdsOn", "CurrentDate"}));
    EXPECT_TRUE(CoinManager::TestMode); // the wallet's own flag, not a copy
    CoinManager::TestMode = false;
    EXPECT_FALSE(options.TestMode());

    std::string error;
    EXPECT_TRUE(console.SetFromText("CurrentDate", "40", error));
    EXPECT_EQ(options.CurrentDate(), DebugOptions::kMaxDay);
}

TEST_F(DebugFixture, UpdateCheckerStoresTheRunningVersion) {
    prefs.SetString(UpdateChecker::appVersionKey, "0.0.1");
    scene->CreateObject("version").AddComponent<UpdateChecker>();
    EXPECT_EQ(prefs.GetString("appVersionKey"), kAppVersion);
}
