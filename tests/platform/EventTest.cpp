#include "platform/Event.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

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

TEST(Log, CaptureCountsLevels) {
    engine::LogCapture cap;
    engine::Log::Error("store broken at /tmp/x");
    engine::Log::Info("hello");
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains("/tmp/x"));
}
