#include "platform/core/Event.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using engine::Event;

TEST(Event, HandlerRemovingItselfAndAnotherDuringInvokeIsSafe) {
    Event<int> e;
    std::vector<int> calls;
    Event<int>::HandlerId b = 0;
    Event<int>::HandlerId a = e.Add([&](int v) { calls.push_back(v); });
    a = e.Add([&](int v) {
        calls.push_back(10 + v);
        e.Remove(a);
        e.Remove(b);
    });
    b = e.Add([&](int v) { calls.push_back(100 + v); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 2}));
}

TEST(Event, SubscriptionRemovesOnDestructionAndMayOutliveEvent) {
    int n = 0;
    engine::Subscription outlives;
    {
        Event<> e;
        {
            auto s = e.Subscribe([&] { ++n; });
            e.Invoke();
        }
        e.Invoke();
        outlives = e.Subscribe([&] { ++n; });
    }
    outlives.Reset();
    EXPECT_EQ(n, 1);
}

TEST(Event, HandlerDestroyingItsEventLetsTheCallFinish) {
    // Run under the sanitizers this also shows the handlers' state is freed, once and not early.
    for (bool nested : {false, true}) {
        auto e = std::make_unique<Event<>>();
        std::vector<int> calls;
        e->Add([&] { calls.push_back(1); });
        int depth = 0;
        e->Add([&, nested] {
            calls.push_back(2);
            // Nested: the inner call meets this handler again and ends the event there.
            if (nested && depth++ == 0) e->Invoke();
            else e.reset();
        });
        e->Add([&] { calls.push_back(3); });
        engine::Subscription kept = e->Subscribe([&] { calls.push_back(4); });
        e->Invoke();
        EXPECT_EQ(e, nullptr);
        kept.Reset();
        EXPECT_EQ(calls, nested ? (std::vector<int>{1, 2, 1, 2, 3, 4, 3, 4}) : (std::vector<int>{1, 2, 3, 4}))
            << (nested ? "nested" : "direct");
    }
}

TEST(Event, ThrowingHandlerLeavesTheEventWorking) {
    for (bool destroy : {false, true}) {
        auto e = std::make_unique<Event<>>();
        int later = 0;
        Event<>::HandlerId thrower = e->Add([&, destroy] {
            if (destroy) e.reset();
            throw std::runtime_error("no board");
        });
        EXPECT_THROW(e->Invoke(), std::runtime_error);
        if (destroy) {
            EXPECT_EQ(e, nullptr); // and its state is freed (the leak check would say otherwise)
            continue;
        }
        e->Remove(thrower);
        Event<>::HandlerId once = 0;
        once = e->Add([&] {
            ++later;
            e->Remove(once);
        });
        e->Invoke();
        e->Invoke();
        EXPECT_EQ(later, 1);
        EXPECT_TRUE(e->Empty());
    }
}

TEST(Log, CaptureCountsLevels) {
    engine::LogCapture cap;
    engine::Log::Error("store broken at /tmp/x");
    engine::Log::Info("hello");
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains("/tmp/x"));
}
