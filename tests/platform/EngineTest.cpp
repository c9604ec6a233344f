#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

struct EngineFixture : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    void SetUp() override {
        journal.clear();
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}, {"Scenes/AltMap1.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    using V = std::vector<std::string>;
};

} // namespace

TEST_F(EngineFixture, LifecycleRunsAwakeEnableStartUpdateDisableDestroyInOrder) {
    GameObject& go = scene->CreateObject("a");
    go.AddComponent<Recorder>("a");
    EXPECT_EQ(journal, (V{"a.Awake", "a.OnEnable"}));
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    engine.Destroy(&go);
    EXPECT_EQ(journal.back(), "a.Update"); // deferred: nothing yet
    engine.Frame(0.016f);
    EXPECT_EQ(journal, (V{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.Update", "a.OnDisable",
                          "a.OnDestroy"}));
}

TEST_F(EngineFixture, InactiveObjectWakesOnFirstActivationAndRefsTurnNullAfterDestroy) {
    GameObject& parent = scene->CreateObject("p");
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("c");
    auto& rec = child.AddComponent<Recorder>("c");
    Ref<Recorder> ref(&rec);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (V{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (V{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
    engine.Destroy(&parent);
    EXPECT_TRUE(ref);
    engine.Frame(0.016f);
    EXPECT_FALSE(ref);
}

TEST_F(EngineFixture, TemplateCopyWakesOnlyAfterWholeTreeIsBuilt) {
    struct Finder : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = gameObject().GetComponentInChildren<Recorder>() != nullptr; }
    };
    Template t("Cap", [](GameObject& root) {
        root.AddComponent<Finder>();
        root.CreateChild("mesh").AddComponent<Recorder>("mesh");
    });
    GameObject& a = engine.Instantiate(t);
    GameObject& b = engine.Instantiate(t);
    EXPECT_TRUE(a.GetComponent<Finder>()->sawSibling);
    EXPECT_EQ(a.templateId(), t.id());
    EXPECT_EQ(b.templateId(), t.id());
    EXPECT_EQ(engine.FindAll<Finder>().size(), 2u);
}

TEST_F(EngineFixture, ComponentDisablingItselfOrAnotherDuringUpdateWalkIsSafe) {
    struct SelfOff : Component {
        Component* other = nullptr;
        int updates = 0;
        void Update() override {
            ++updates;
            SetEnabled(false);
            if (other) other->gameObject().SetActive(false);
        }
    };
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    auto& a = scene->CreateObject("a").AddComponent<SelfOff>();
    auto& b = scene->CreateObject("b").AddComponent<Counter>();
    a.other = &b;
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 0);
    EXPECT_EQ(engine.LiveComponentCount(), 0u);
}

TEST_F(EngineFixture, ExceptionInHookIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("bad remote value"); }
    };
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    scene->CreateObject("t").AddComponent<Thrower>();
    auto& c = scene->CreateObject("c").AddComponent<Counter>();
    LogCapture cap;
    engine.Frame(0.016f);
    EXPECT_EQ(c.updates, 1);
    EXPECT_TRUE(cap.Contains("bad remote value"));
}

TEST_F(EngineFixture, AThrowingPhaseHookIsLoggedAndTheFrameGoesOn) {
    auto bad = engine.AddPhaseHook(FramePhase::AfterUpdate, [] { throw std::runtime_error("ad callback failed"); });
    int flushes = 0;
    auto flush = engine.AddPhaseHook(FramePhase::Flush, [&] { ++flushes; });
    LogCapture cap;
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(cap.Count(LogLevel::Error), 2);
    EXPECT_TRUE(cap.Contains("ad callback failed"));
}

TEST_F(EngineFixture, TimeScaleScalesGameTimeOnly) {
    engine.Frame(0.5f);
    Time::SetTimeScale(2);
    engine.Frame(0.5f);
    EXPECT_DOUBLE_EQ(Time::time(), 1.5);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f);
}

TEST_F(EngineFixture, AdditiveLoadStopsAtNinetyPercentUntilActivationAllowed) {
    auto op = engine.scenes().LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        engine.Frame(0.016f);
        seen.push_back(op->progress);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.45f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    engine.Frame(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(engine.scenes().sceneCount(), 2);
    EXPECT_EQ(engine.scenes().GetSceneAt(1)->name(), "AltMap1");
}

TEST_F(EngineFixture, UnloadRunsHooksAndLoadOutsideBuildListIsRefused) {
    auto op = engine.scenes().LoadSceneAsync(1, LoadSceneMode::Additive);
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    Scene* map = op->scene;
    ASSERT_NE(map, nullptr);
    map->CreateObject("knife").AddComponent<Recorder>("k");
    auto un = engine.scenes().UnloadSceneAsync(map);
    engine.Frame(0.016f);
    EXPECT_TRUE(un->isDone);
    EXPECT_EQ(journal.back(), "k.OnDestroy");
    LogCapture cap;
    EXPECT_EQ(engine.scenes().LoadSceneAsync(7), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
}

TEST_F(EngineFixture, PersistentObjectsSurviveSingleLoad) {
    GameObject& ads = scene->CreateObject("AdManager");
    auto& rec = ads.AddComponent<Recorder>("ads");
    engine.DontDestroyOnLoad(ads);
    Ref<Recorder> ref(&rec);
    auto op = engine.scenes().LoadSceneAsync(1, LoadSceneMode::Single);
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine.FindFirst<Recorder>(), &rec);
}

namespace {
// Has a LateUpdate of its own but no Update: the frame drops it from the Update list after the
// first call, and keeps calling its LateUpdate.
struct LateOnly : Component {
    std::string tag;
    explicit LateOnly(std::string t) : tag(std::move(t)) {}
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
};
} // namespace

TEST_F(EngineFixture, ComponentsWithoutAnUpdateOfTheirOwnKeepTheOthersInOrderThroughDisableAndEnable) {
    GameObject& go = scene->CreateObject("o");
    auto& a = go.AddComponent<Recorder>("a");
    go.AddComponent<LateOnly>("l");
    go.AddComponent<Recorder>("b");
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    journal.clear();
    // Off and on again: it comes back after b, as a component switched on later does.
    a.SetEnabled(false);
    a.SetEnabled(true);
    engine.Frame(0.016f); // no second Start: a started before
    engine.Frame(0.016f);
    EXPECT_EQ(journal, (V{"a.OnDisable", "a.OnEnable", "b.Update", "a.Update", "l.LateUpdate", "b.Update",
                          "a.Update", "l.LateUpdate"}));
}

// The engine's own Update takes its component off the list where it stands; asked again later
// (from a test, another component, or after the list was packed), it must not take whoever
// stands there now.
TEST_F(EngineFixture, TheEnginesOwnUpdateAskedAgainLeavesTheOthersOnTheList) {
    GameObject& go = scene->CreateObject("o");
    auto& l = go.AddComponent<LateOnly>("l");
    std::vector<GameObject*> fillers;
    for (int i = 0; i < 6; ++i) fillers.push_back(&scene->CreateObject("f").AddComponent<LateOnly>("f").gameObject());
    go.AddComponent<Recorder>("a");
    engine.Frame(0.016f); // the quiet ones leave the Update list, which is packed
    for (GameObject* f : fillers) engine.Destroy(f);
    engine.Frame(0.016f);
    journal.clear();
    static_cast<Component&>(l).Update();
    static_cast<Component&>(l).LateUpdate(); // it has one of its own: nothing changes
    engine.Frame(0.016f);
    EXPECT_EQ(journal, (V{"l.LateUpdate", "a.Update", "l.LateUpdate"}));
}

// A component that skips its Updates keeps its place in the walk: the others around it run in
// their order, and it comes back on the frame it asked for, at once when woken, and afresh when
// switched off and on again.
TEST_F(EngineFixture, SkippedUpdatesComeBackInTheirPlaceWhenDueWokenOrReEnabled) {
    struct Skipper : Recorder {
        using Recorder::Recorder;
        std::uint64_t skip = 0;
        void Update() override {
            Recorder::Update();
            if (skip) SkipUpdates(std::exchange(skip, 0));
        }
    };
    scene->CreateObject("a").AddComponent<Recorder>("a");
    GameObject& bObject = scene->CreateObject("b");
    Skipper& b = bObject.AddComponent<Skipper>("b");
    scene->CreateObject("c").AddComponent<Recorder>("c");
    engine.Frame(0.016f); // starts, and the first Updates
    journal.clear();
    auto frames = [&](int n) {
        std::vector<std::string> updates;
        for (int i = 0; i < n; ++i) {
            journal.clear();
            engine.Frame(0.016f);
            std::string order;
            for (const std::string& line : journal) order += line.substr(0, 1);
            updates.push_back(order);
        }
        return updates;
    };
    b.skip = 2;
    EXPECT_EQ(frames(4), (V{"abc", "ac", "ac", "abc"}));
    b.skip = 5;
    EXPECT_EQ(frames(2), (V{"abc", "ac"}));
    engine.WakeSkippedUpdates();
    EXPECT_EQ(frames(1), (V{"abc"}));
    b.skip = 5;
    EXPECT_EQ(frames(1), (V{"abc"}));
    bObject.SetActive(false);
    bObject.SetActive(true); // on again: it goes to the end of the walk, with nothing to skip
    EXPECT_EQ(frames(2), (V{"acb", "acb"}));
}
