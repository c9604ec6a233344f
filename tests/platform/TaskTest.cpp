#include "platform/core/AsyncOperation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

struct Host : Component {};

struct TaskFixture : ::testing::Test {
    Engine engine;
    Host* host = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Main", nullptr}, {"Map", nullptr}});
        Scene* s = engine.scenes().LoadSceneNow(0);
        host = &s->CreateObject("host").AddComponent<Host>();
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
};

} // namespace

TEST_F(TaskFixture, RunsToFirstWaitAtOnceThenResumesNextFrame) {
    auto body = [](std::vector<std::string>& out) -> Task {
        out.push_back("a");
        co_await NextFrame{};
        out.push_back("b");
        co_await NextFrame{};
        out.push_back("c");
    };
    host->StartTask(body(log));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

TEST_F(TaskFixture, SecondsFollowScaledGameTime) {
    double resumedAt = -1;
    auto body = [](double& at) -> Task {
        co_await Seconds{1.0f};
        at = Time::time();
    };
    host->StartTask(body(resumedAt));
    Frames(5); // 0.5 s
    Time::SetTimeScale(0);
    Frames(20);
    EXPECT_LT(resumedAt, 0);
    Time::SetTimeScale(2);
    Frames(3); // +0.6 s of game time
    EXPECT_NEAR(resumedAt, 1.1, 1e-6);
}

TEST_F(TaskFixture, DeactivationDestroysTaskWithItsLocalsAndNeverResumes) {
    bool resumed = false;
    auto inner = [](bool& r) -> Task {
        Counted c;
        co_await Seconds{10};
        r = true;
    };
    auto outer = [&](bool& r) -> Task {
        Counted c;
        co_await inner(r);
        r = true;
    };
    host->StartTask(outer(resumed));
    EXPECT_EQ(Counted::alive, 2);
    host->gameObject().SetActive(false);
    EXPECT_EQ(Counted::alive, 0);
    host->gameObject().SetActive(true);
    Frames(200);
    EXPECT_FALSE(resumed);
}

TEST_F(TaskFixture, TaskMayDeactivateItsOwnObject) {
    int steps = 0;
    auto body = [](Host* h, int& s) -> Task {
        ++s;
        co_await NextFrame{};
        ++s;
        h->gameObject().SetActive(false);
        co_await NextFrame{};
        ++s;
    };
    host->StartTask(body(host, steps));
    Frames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

TEST_F(TaskFixture, AwaitsUntilConditionEndOfFrameAndLoad) {
    bool flag = false;
    std::vector<std::string>& out = log;
    auto body = [&]() -> Task {
        co_await Until{[&] { return flag; }};
        out.push_back("flag");
        co_await EndOfFrame{};
        out.push_back("eof");
        auto op = engine.scenes().LoadSceneAsync(1, LoadSceneMode::Additive);
        co_await *op;
        out.push_back(op->isDone ? "loaded" : "early");
    };
    host->StartTask(body());
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "eof"}));
    Frames(3);
    EXPECT_EQ(log.back(), "loaded");
}

TEST_F(TaskFixture, ThrowingTaskIsLoggedAndEnds) {
    auto body = []() -> Task {
        co_await NextFrame{};
        throw std::runtime_error("oops");
    };
    LogCapture cap;
    host->StartTask(body());
    Frames(2);
    EXPECT_TRUE(cap.Contains("oops"));
    EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

TEST_F(TaskFixture, StoppedTaskNeverResumes) {
    bool resumed = false;
    auto body = [](bool& r) -> Task {
        co_await NextFrame{};
        r = true;
    };
    TaskHandle h = host->StartTask(body(resumed));
    host->StopTask(h);
    Frames(3);
    EXPECT_FALSE(resumed);
}

// Frames where no task ends skip the reaping walk; a task that ends by itself, or is stopped by
// another task while that one runs, must still be freed (with its locals) by its phase's end.
TEST_F(TaskFixture, TasksEndedOrStoppedAmongQuietFramesAreFreedByTheEndOfTheirPhase) {
    Counted::alive = 0;
    auto ends = []() -> Task {
        Counted c;
        co_await Seconds{0.25f};
    };
    auto waits = []() -> Task {
        Counted c;
        co_await Seconds{10};
    };
    auto stopper = [](Host& owner, TaskHandle& victim) -> Task {
        co_await NextFrame{};
        owner.StopTask(victim);
        co_await Seconds{10};
    };
    TaskHandle victim;
    host->StartTask(ends());
    victim = host->StartTask(waits());
    host->StartTask(stopper(*host, victim));
    EXPECT_EQ(Counted::alive, 2);
    Frames(1); // the stopper stops `waits` from inside the tasks phase
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(engine.tasks().RunningCount(), 2u);
    Frames(2); // `ends` finishes at 0.3 s
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(engine.tasks().RunningCount(), 1u);
    Frames(5);
    EXPECT_EQ(engine.tasks().RunningCount(), 1u);
    EXPECT_FALSE(engine.tasks().IsRunning(victim));
}

namespace {
struct PhaseWitness : Component {
    std::vector<std::string>* out = nullptr;
    void Start() override { out->push_back("Start"); }
    void Update() override { out->push_back("Update"); }
    void LateUpdate() override { out->push_back("LateUpdate"); }
    void OnDestroy() override { out->push_back("Destroy"); }
};
} // namespace

TEST_F(TaskFixture, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    std::vector<Subscription> hooks;
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "Input"}, {FramePhase::AfterUpdate, "AfterUpdate"}, {FramePhase::Tweens, "Tweens"},
        {FramePhase::Physics, "Physics"}, {FramePhase::Late, "Late"}, {FramePhase::Flush, "Flush"}};
    for (const auto& [phase, name] : phases) {
        hooks.push_back(engine.AddPhaseHook(phase, [this, name = name] { log.push_back(name); }));
    }
    GameObject& doomed = host->gameObject().CreateChild("doomed");
    doomed.AddComponent<PhaseWitness>().out = &log;
    auto body = [](std::vector<std::string>& out) -> Task {
        co_await NextFrame{};
        out.push_back("NextFrameTask");
        co_await EndOfFrame{};
        out.push_back("EndOfFrameTask");
    };
    host->StartTask(body(log));
    engine.Destroy(&doomed);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Input", "Start", "Update", "AfterUpdate", "NextFrameTask", "Tweens",
                                             "Physics", "LateUpdate", "Late", "EndOfFrameTask", "Destroy", "Flush"}));
}
