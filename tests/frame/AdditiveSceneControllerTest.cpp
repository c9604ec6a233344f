#include "frame/AdditiveSceneController.h"
#include "frame/GameManager.h"
#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomDisableUser.h"
#include "frame/ICustomStartUser.h"
#include "frame/ICustomUpdateUser.h"
#include "frame/SceneController.h"
#include "core/RemoteData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using Mirel::Managers::GameManager;
using Mirel::Managers::SceneController;

namespace {

std::vector<std::string> journal;

// Registers in all four lists while enabled and writes each hook with the frame it ran in.
struct HookRecorder : Component, ICustomAwakeUser, ICustomStartUser, ICustomUpdateUser, ICustomDisableUser {
    std::string tag;
    explicit HookRecorder(std::string t) : tag(std::move(t)) {}
    void OnEnable() override {
        ICustomAwakeUser::SubscribeToList(this);
        ICustomStartUser::SubscribeToList(this);
        ICustomUpdateUser::SubscribeToList(this);
        ICustomDisableUser::SubscribeToList(this);
    }
    void OnDisable() override {
        ICustomAwakeUser::UnsubscribeFromList(this);
        ICustomStartUser::UnsubscribeFromList(this);
        ICustomUpdateUser::UnsubscribeFromList(this);
        ICustomDisableUser::UnsubscribeFromList(this);
    }
    void LateUpdate() override { Note("late"); }
    void CustomAwake() override { Note("awake"); }
    void CustomStart() override { Note("start"); }
    void CustomUpdate() override { Note("update"); }
    void CustomDisable() override { Note("disable"); }
    void Note(const char* what) {
        journal.push_back(tag + "." + what + "@" + std::to_string(Time::frameCount()));
    }
};

// Boot, main, three maps with "Alt" and three with "Level" in their paths. Each map holds one
// recorder named after the map.
std::vector<SceneEntry> TestBuildList() {
    auto map = [](std::string tag) {
        return [tag](Scene& s) { s.CreateObject(tag).AddComponent<HookRecorder>(tag); };
    };
    return {{"Scenes/Boot", nullptr},
            {"Scenes/Main", [](Scene& s) { s.CreateObject("Managers").AddComponent<AdditiveSceneController>(); }},
            {"Scenes/Maps/AltMap1", map("alt1")},
            {"Scenes/Maps/AltMap2", map("alt2")},
            {"Scenes/Maps/AltMap3", map("alt3")},
            {"Scenes/Maps/Level1", map("lvl1")},
            {"Scenes/Maps/Level2", map("lvl2")},
            {"Scenes/Maps/Level3", map("lvl3")}};
}

struct AdditiveSceneControllerTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<Prefs> prefs;
    MemoryPrefsBackend* backend = nullptr;
    AdditiveSceneController* asc = nullptr;

    void SetUp() override {
        journal.clear();
        StaticResets::RunAll();
        RemoteData::ResetStatics();
        Time::ResetStatics();
        auto b = std::make_unique<MemoryPrefsBackend>();
        backend = b.get();
        prefs = std::make_unique<Prefs>(std::move(b));
        Services::prefs = prefs.get();
        engine.scenes().SetBuildList(TestBuildList());
    }
    void TearDown() override {
        engine.Shutdown();
        Services::Reset();
        StaticResets::RunAll();
        RemoteData::ResetStatics();
    }
    void StartMain() {
        engine.scenes().LoadSceneNow(1);
        asc = engine.FindFirst<AdditiveSceneController>();
        ASSERT_NE(asc, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
    void RunUntilIdle() {
        for (int i = 0; i < 600 && asc->SwitchInProgress(); ++i) Frames(1);
        ASSERT_FALSE(asc->SwitchInProgress());
    }
    std::vector<std::string> LoadedPaths() {
        std::vector<std::string> out;
        for (int i = 0; i < engine.scenes().sceneCount(); ++i) out.push_back(engine.scenes().GetSceneAt(i)->path());
        return out;
    }
    static int Count(const std::string& s) {
        int n = 0;
        for (auto& e : journal) n += e == s;
        return n;
    }
    static bool Has(const std::string& prefix) {
        for (auto& e : journal)
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

} // namespace

TEST_F(AdditiveSceneControllerTest, FirstStartLoadsMapZeroAndWritesNothing) {
    StartMain();
    Frames(5);
    EXPECT_EQ(SceneController::playableSceneIndexes, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/Maps/AltMap1"}));
    EXPECT_EQ(asc->UnlockedMapCount(), 1);
    EXPECT_FALSE(prefs->HasKey("mapKey"));
    EXPECT_FALSE(prefs->HasKey("unlockedMapCountKey"));
}

TEST_F(AdditiveSceneControllerTest, HooksRunAtTheEndOfTheFrameInWhichTheLoadIsSeenDone) {
    StartMain();
    std::uint64_t doneFrame = 0;
    for (int i = 0; i < 10 && !doneFrame; ++i) {
        Frames(1);
        if (asc->firstTimeLoadOp->isDone) doneFrame = Time::frameCount();
    }
    ASSERT_NE(doneFrame, 0u);
    EXPECT_FALSE(Has("alt1.awake"));
    Frames(1);
    const std::string f = std::to_string(doneFrame + 1);
    // The load turns done in the activation phase, after the frame's tasks: the start-up task sees
    // it in the next frame and runs the hooks at that frame's end, after its late updates.
    std::vector<std::string> expected{"alt1.late@" + f, "alt1.awake@" + f, "alt1.start@" + f};
    EXPECT_EQ(std::vector<std::string>(journal.end() - 3, journal.end()), expected);
    Frames(1);
    EXPECT_EQ(Count("alt1.update@" + std::to_string(doneFrame + 2)), 1);
}

TEST_F(AdditiveSceneControllerTest, NoCustomUpdateBetweenTheDisableWalkAndTheEndOfASwitch) {
    prefs->SetInt("unlockedMapCountKey", 2);
    StartMain();
    Frames(6);
    journal.clear();
    ASSERT_TRUE(asc->SetScene(SceneTransitionType::Next));
    RunUntilIdle();
    Frames(1);
    // Strip the frame numbers: the order of hooks is what matters here.
    std::vector<std::string> hooks;
    for (auto& e : journal)
        if (e.find(".late") == std::string::npos) hooks.push_back(e.substr(0, e.find('@')));
    std::vector<std::string> expected{"alt1.disable", "alt2.awake", "alt2.start", "alt2.update"};
    EXPECT_EQ(hooks, expected);
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/Maps/AltMap2"}));
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
    EXPECT_EQ(SceneController::UICurrentStageIndex(), 2);
}

TEST_F(AdditiveSceneControllerTest, SwitchRaisesCurrentThenItsDirectionAndSavesMapKeyOnlyAfterTheLoad) {
    prefs->SetInt("unlockedMapCountKey", 2);
    StartMain();
    Frames(6);
    std::vector<std::pair<SceneTransitionType, bool>> seen; // direction, mapKey present when raised
    auto sub = SceneController::onSceneLoad.Subscribe(
        [&](SceneTransitionType t) { seen.emplace_back(t, prefs->HasKey("mapKey")); });

    ASSERT_TRUE(asc->SetScene(SceneTransitionType::Next));
    Frames(1);
    EXPECT_FALSE(prefs->HasKey("mapKey")); // a quit now keeps the old map
    RunUntilIdle();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(SceneTransitionType::Current, false));
    EXPECT_EQ(seen[1], std::make_pair(SceneTransitionType::Next, true));
    EXPECT_EQ(prefs->GetInt("mapKey"), 1);

    seen.clear();
    ASSERT_TRUE(asc->SetScene(SceneTransitionType::Previous));
    RunUntilIdle();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, SceneTransitionType::Current);
    EXPECT_EQ(seen[1].first, SceneTransitionType::Previous);
    EXPECT_EQ(prefs->GetInt("mapKey"), 0);
    EXPECT_EQ(SceneController::previousLevelIndex, 1);
}

TEST_F(AdditiveSceneControllerTest, SecondSwitchIsRefusedFromTheMomentTheFirstIsAccepted) {
    prefs->SetInt("unlockedMapCountKey", 3);
    StartMain();
    Frames(6);
    ASSERT_TRUE(asc->SetScene(SceneTransitionType::Next));
    // Still loading: the blend gate is open, but the switch already holds the way.
    EXPECT_TRUE(asc->canBlend);
    EXPECT_FALSE(asc->SetScene(SceneTransitionType::Next));
    EXPECT_FALSE(asc->SetScene(SceneTransitionType::Previous));
    RunUntilIdle();
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/Maps/AltMap2"}));
    EXPECT_TRUE(asc->SetScene(SceneTransitionType::Next));
}

TEST_F(AdditiveSceneControllerTest, ReloadingTheShownMapAfterASwitchLeavesOneCopyOfIt) {
    prefs->SetInt("unlockedMapCountKey", 2);
    StartMain();
    Frames(6);
    ASSERT_TRUE(asc->SetScene(SceneTransitionType::Next));
    RunUntilIdle();
    ASSERT_TRUE(asc->SetScene(SceneTransitionType::Current));
    RunUntilIdle();
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/Maps/AltMap2"}));
}

TEST_F(AdditiveSceneControllerTest, NoSwitchStartsWhileTheFirstMapIsStillLoading) {
    prefs->SetInt("unlockedMapCountKey", 2);
    StartMain();
    ASSERT_FALSE(asc->firstTimeLoadOp->isDone);
    EXPECT_FALSE(asc->SetScene(SceneTransitionType::Next));
    EXPECT_FALSE(asc->SwitchInProgress());
    Frames(6);
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/Maps/AltMap1"}));
    EXPECT_TRUE(asc->SetScene(SceneTransitionType::Next));
}

TEST_F(AdditiveSceneControllerTest, SetSceneRefusalsTable) {
    struct Case {
        int storedMap, unlocked;
        SceneTransitionType type;
        bool accepted;
    };
    const Case cases[] = {
        {0, 3, SceneTransitionType::Previous, false}, // no map before the first
        {0, 1, SceneTransitionType::Next, false},     // next map not bought
        {2, 7, SceneTransitionType::Next, false},     // last map of the list, whatever is owned
        {1, 3, SceneTransitionType::Next, true},
        {1, 2, SceneTransitionType::Previous, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.storedMap << " unlocked " << c.unlocked);
        TearDown();
        SetUp();
        prefs->SetInt("mapKey", c.storedMap);
        prefs->SetInt("unlockedMapCountKey", c.unlocked);
        StartMain();
        Frames(6);
        EXPECT_EQ(asc->SetScene(c.type), c.accepted);
        EXPECT_EQ(asc->SwitchInProgress(), c.accepted);
    }
}

TEST_F(AdditiveSceneControllerTest, OpenNextMapDuringASwitchStillCountsAndSavesButStartsNoSecondSwitch) {
    prefs->SetInt("unlockedMapCountKey", 2);
    StartMain();
    Frames(6);
    int success = 0, over = 0;
    GameManager::onLevelSuccess.Add([&] { ++success; });
    GameManager::onLevelOver.Add([&] { ++over; });
    ASSERT_TRUE(asc->SetScene(SceneTransitionType::Next));
    Frames(1);
    asc->OpenNextMap();
    EXPECT_EQ(success, 1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(asc->UnlockedMapCount(), 3);
    EXPECT_EQ(prefs->GetInt("unlockedMapCountKey"), 3);
    RunUntilIdle();
    Frames(3);
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
    EXPECT_FALSE(asc->SwitchInProgress());
}

TEST_F(AdditiveSceneControllerTest, OpenNextMapReportsTheMapBeingLeftThenGoesThere) {
    StartMain();
    Frames(6);
    int stageAtSuccess = 0;
    GameManager::onLevelSuccess.Add([&] { stageAtSuccess = SceneController::UICurrentStageIndex(); });
    asc->OpenNextMap();
    EXPECT_EQ(stageAtSuccess, 1);
    EXPECT_TRUE(asc->SwitchInProgress());
    RunUntilIdle();
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
    EXPECT_EQ(prefs->GetInt("unlockedMapCountKey"), 2);
}

TEST_F(AdditiveSceneControllerTest, LevelsWithDifferentObjectsChoosesTheMapSet) {
    struct Case {
        bool alternative;
        int storedMap;
        std::vector<int> maps;
        const char* loaded;
    };
    const Case cases[] = {{true, 1, {2, 3, 4}, "Scenes/Maps/AltMap2"}, {false, 1, {5, 6, 7}, "Scenes/Maps/Level2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alternative);
        TearDown();
        SetUp();
        RemoteData::LevelsWithDifferentObjects = c.alternative;
        prefs->SetInt("unlockedMapCountKey", 3);
        prefs->SetInt("mapKey", c.storedMap);
        StartMain();
        Frames(5);
        EXPECT_EQ(SceneController::playableSceneIndexes, c.maps);
        EXPECT_EQ(LoadedPaths().back(), c.loaded);
    }
}

TEST_F(AdditiveSceneControllerTest, StoredMapBeyondTheListShowsTheLastMap) {
    struct Case {
        int stored;
        int shown;
    };
    for (Case c : {Case{9, 2}, Case{3, 2}, Case{-4, 0}}) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        // Every map owned: what holds the index here is the list of maps, not the unlocked count.
        prefs->SetInt("unlockedMapCountKey", 3);
        prefs->SetInt("mapKey", c.stored);
        LogCapture log;
        StartMain();
        Frames(5);
        EXPECT_EQ(SceneController::CurrentMapIndex(), c.shown);
        EXPECT_EQ(LoadedPaths().back(), "Scenes/Maps/AltMap" + std::to_string(c.shown + 1));
        EXPECT_TRUE(log.Contains("mapKey"));
        EXPECT_EQ(prefs->GetInt("mapKey"), c.stored); // left for the next switch to replace
    }
}

// A stored map or count no purchase can have written: the map is held to the unlocked ones and
// the count to the maps of the build, each with a line naming its key.
TEST_F(AdditiveSceneControllerTest, StoredMapBeyondTheUnlockedOnesShowsTheLastUnlocked) {
    struct Case {
        int storedMap, storedUnlocked;
        int shown, unlocked;
        const char* logged;
    };
    for (Case c : {Case{1000000, 2, 1, 2, "only 2 maps are unlocked"}, Case{2, 1, 0, 1, "only 1 maps are unlocked"},
                   Case{1, 1000000, 1, 3, "unlockedMapCountKey 1000000"}}) {
        SCOPED_TRACE(c.storedMap);
        TearDown();
        SetUp();
        prefs->SetInt("unlockedMapCountKey", c.storedUnlocked);
        prefs->SetInt("mapKey", c.storedMap);
        LogCapture log;
        StartMain();
        Frames(5);
        EXPECT_EQ(SceneController::CurrentMapIndex(), c.shown);
        EXPECT_EQ(asc->UnlockedMapCount(), c.unlocked);
        EXPECT_EQ(LoadedPaths().back(), "Scenes/Maps/AltMap" + std::to_string(c.shown + 1));
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }
}

TEST_F(AdditiveSceneControllerTest, WithNothingRegisteredStartUpAndSwitchesCallNothing) {
    engine.scenes().SetBuildList({{"Scenes/Boot", nullptr},
                                  {"Scenes/Main",
                                   [](Scene& s) { s.CreateObject("Managers").AddComponent<AdditiveSceneController>(); }},
                                  {"Scenes/AltA", nullptr},
                                  {"Scenes/AltB", nullptr}});
    prefs->SetInt("unlockedMapCountKey", 2);
    StartMain();
    Frames(6);
    ASSERT_TRUE(asc->SetScene(SceneTransitionType::Next));
    RunUntilIdle();
    Frames(2);
    EXPECT_EQ(LoadedPaths(), (std::vector<std::string>{"Scenes/Main", "Scenes/AltB"}));
}

TEST_F(AdditiveSceneControllerTest, DamagedUnlockedCountBelowOneStillOwnsTheFirstMap) {
    for (int stored : {0, -3}) {
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        prefs->SetInt("unlockedMapCountKey", stored);
        LogCapture log;
        StartMain();
        EXPECT_EQ(asc->UnlockedMapCount(), 1);
        EXPECT_TRUE(log.Contains("unlockedMapCountKey"));
    }
}

TEST_F(AdditiveSceneControllerTest, BuildWithoutMapsSaysSoAndStillStartsTheHooks) {
    engine.scenes().SetBuildList({{"Scenes/Boot", nullptr},
                                  {"Scenes/Main", [](Scene& s) {
                                       s.CreateObject("Managers").AddComponent<AdditiveSceneController>();
                                       s.CreateObject("hud").AddComponent<HookRecorder>("hud");
                                   }}});
    LogCapture log;
    StartMain();
    EXPECT_EQ(asc->firstTimeLoadOp, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Frames(2);
    EXPECT_TRUE(asc->CustomUpdatesRunning());
    EXPECT_TRUE(Has("hud.awake"));
    EXPECT_FALSE(asc->SetScene(SceneTransitionType::Next));
    EXPECT_FALSE(asc->SetScene(SceneTransitionType::Previous));
}
