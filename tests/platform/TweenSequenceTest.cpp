#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "TweenTestFixture.h"

#include <string>
#include <vector>

using namespace engine;

// The money pop-up: fly along -z for the whole length, grow from nothing at the start (joined),
// shrink away from 0.8 of the length (inserted).
TEST_F(TweenFixture, JoinStartsWithTheLastTweenAndInsertStartsAtItsTime) {
    tweens.SetDefaultEase(Ease::Linear);
    GameObject& popup = scene->CreateObject("popup");
    Transform& t = popup.transform();
    t.localPosition = {0, 0, 5};
    bool done = false;
    TweenSequence s = tweens.CreateSequence();
    s.Append(tweens.MoveZ(t, 5 - 2.0f, 1.0f))
        .Join(tweens.Scale(t, 0.75f, 0.2f).From(Vector3{0, 0, 0}))
        .Insert(0.8f, tweens.Scale(t, 0.0f, 0.2f))
        .OnComplete([&] { done = true; });
    EXPECT_EQ(t.localScale, Vector3::Zero()); // the From of a joined tween applies when built
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    struct Step {
        float at, z, scale;
    } steps[] = {{0.1f, 4.8f, 0.375f}, {0.2f, 4.6f, 0.75f}, {0.5f, 4.0f, 0.75f},
                 {0.8f, 3.4f, 0.75f}, {0.9f, 3.2f, 0.375f}, {1.0f, 3.0f, 0.0f}};
    float now = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.at);
        engine.Frame(st.at - now);
        now = st.at;
        EXPECT_NEAR(t.localPosition.z, st.z, 1e-4);
        EXPECT_NEAR(t.localScale.x, st.scale, 1e-4);
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, IntervalsAndCallbacksTakeTheirPlacesOnTheTimeline) {
    std::vector<std::string> journal;
    float v = 0;
    TweenSequence s = tweens.CreateSequence();
    s.AppendCallback([&] { journal.push_back("begin"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { journal.push_back("after interval"); })
        .Append(tweens.To(v, 1, 0.5f).OnComplete([&] { journal.push_back("tween done"); }))
        .InsertCallback(0.75f, [&] { journal.push_back("at 0.75"); })
        .OnComplete([&] { journal.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    engine.Frame(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(v, 0);
    engine.Frame(2.0f); // one long frame passes everything, in timeline order
    EXPECT_EQ(journal,
              (std::vector<std::string>{"begin", "after interval", "at 0.75", "tween done", "sequence done"}));
    EXPECT_EQ(v, 1);
}

TEST_F(TweenFixture, LoopsRestartYoyoAndIncrementalOfASingleTween) {
    struct Case {
        LoopType type;
        float at15, end; // value after 1.5 loops and at the end of three loops
    } cases[] = {{LoopType::Restart, 0.5f, 1.0f}, {LoopType::Yoyo, 0.5f, 1.0f}, {LoopType::Incremental, 1.5f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = 0;
        int steps = 0;
        Tween t = tweens.To(v, 1, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        Frames(3, 0.5f);
        EXPECT_NEAR(v, c.at15, 1e-5);
        EXPECT_EQ(t.CompletedLoops(), 1);
        Frames(4, 0.5f);
        EXPECT_NEAR(v, c.end, 1e-5);
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(t.IsActive());
    }
}

// The balance pulse: to 1.1 times in 0.1 s, then back, the second loop played backwards.
TEST_F(TweenFixture, YoyoPulseEndsWhereItStarted) {
    GameObject& label = scene->CreateObject("balance");
    Transform& t = label.transform();
    tweens.Scale(t, 1.1f * 2.0f, 0.1f).From(Vector3{2, 2, 2}).SetLoops(2, LoopType::Yoyo);
    engine.Frame(0.1f);
    EXPECT_NEAR(t.localScale.x, 2.2f, 1e-5);
    engine.Frame(0.05f);
    EXPECT_GT(t.localScale.x, 2.0f);
    EXPECT_LT(t.localScale.x, 2.2f);
    engine.Frame(0.05f);
    EXPECT_EQ(t.localScale.x, 2.0f);
}

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
    float v = 0;
    bool completed = false;
    Tween t = tweens.To(v, 1, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { completed = true; });
    Frames(21, 0.5f);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    EXPECT_EQ(t.CompletedLoops(), 10);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
}

// The interface element animation: joined tweens, looping back and forth, unaffected by a paused game.
TEST_F(TweenFixture, YoyoSequenceOfJoinedTweensIgnoresTheTimeScale) {
    Vector2 anchored{};
    GameObject& element = scene->CreateObject("element");
    Transform& t = element.transform();
    TweenSequence s = tweens.CreateSequence();
    s.SetUpdate(true);
    s.Join(tweens.AnchorPos([&] { return anchored; }, [&](Vector2 p) { anchored = p; }, {10, 0}, 1.0f)
               .From(Vector2{0, 0})
               .SetEase(Ease::Linear));
    s.Join(tweens.Scale(t, 2.0f, 1.0f).From(Vector3{1, 1, 1}).SetEase(Ease::Linear));
    s.SetLoops(-1, LoopType::Yoyo);
    Time::SetTimeScale(0);
    Frames(3, 0.5f);
    EXPECT_NEAR(anchored.x, 5, 1e-4);
    EXPECT_NEAR(t.localScale.x, 1.5f, 1e-4);
    Frames(1, 0.5f); // back at the start after two loops
    EXPECT_NEAR(anchored.x, 0, 1e-4);
    EXPECT_NEAR(t.localScale.x, 1.0f, 1e-4);
    s.Kill();
    Frames(1, 0.5f);
    EXPECT_NEAR(anchored.x, 0, 1e-4);
}

TEST_F(TweenFixture, RestartingSequenceRunsItsCallbacksEveryLoopEvenInOneLongFrame) {
    int calls = 0, completes = 0;
    float v = 0;
    TweenSequence s = tweens.CreateSequence();
    s.Append(tweens.To(v, 1, 0.25f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(3);
    s.OnComplete([&] { ++completes; });
    engine.Frame(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(v, 0.2f, 1e-4); // second loop restarted the tween
    engine.Frame(5.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v, 1);
}

TEST_F(TweenFixture, KillingASequenceKillsItsTweensAndTheyCannotJoinAnother) {
    float v = 0;
    int childKills = 0;
    Tween child = tweens.To(v, 1, 1.0f).OnKill([&] { ++childKills; });
    TweenSequence s = tweens.CreateSequence();
    s.Append(child);
    EXPECT_EQ(tweens.PlayingCount(), 1u); // the child plays inside the sequence only
    TweenSequence other = tweens.CreateSequence();
    other.Append(child);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    engine.Frame(0.5f);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(childKills, 1);
    const float where = v;
    engine.Frame(0.5f);
    EXPECT_EQ(v, where);
}

TEST_F(TweenFixture, SequenceTimeScaleAndCompleteApplyToTheWholeTimeline) {
    float a = 0, b = 0;
    TweenSequence s = tweens.CreateSequence();
    s.Append(tweens.To(a, 1, 1.0f).SetEase(Ease::Linear)).Append(tweens.To(b, 1, 1.0f).SetEase(Ease::Linear));
    s.SetTimeScale(2);
    engine.Frame(0.75f);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-5);
    s.Complete();
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, CompletingASequenceSkipsTheCallbacksInsideIt) {
    int inner = 0, outer = 0;
    float v = 0;
    TweenSequence s = tweens.CreateSequence();
    s.Append(tweens.To(v, 1, 1.0f).OnComplete([&] { ++inner; })).AppendCallback([&] { ++inner; });
    s.OnComplete([&] { ++outer; });
    engine.Frame(0.1f);
    s.Kill(true);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outer, 1);
}

TEST_F(TweenFixture, RestartPlaysAgainFromTheStart) {
    float v = 0;
    int starts = 0;
    Tween t = tweens.To(v, 1, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Frames(6, 0.1f);
    t.Pause();
    t.Restart();
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(t.IsPlaying());
    Frames(2, 0.1f);
    EXPECT_NEAR(v, 0.2f, 1e-5);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, VeryLongFrameOverAShortEndlessSequenceDoesNotStall) {
    float v = 0;
    int calls = 0;
    TweenSequence s = tweens.CreateSequence();
    s.Append(tweens.To(v, 1, 0.001f)).AppendCallback([&] { ++calls; }).SetLoops(-1);
    engine.Frame(0.0005f);
    engine.Frame(3600.0f); // an hour in one step: a capped number of loops is played
    EXPECT_GT(calls, 0);
    EXPECT_LE(calls, 70);
    EXPECT_TRUE(s.IsActive());
}

// Three tweens one after the other: after a rewind (a restart, or the next loop) the later ones
// stand at their start again and play again when the timeline comes back to them.
TEST_F(TweenFixture, StaggeredTweensPlayAgainAfterTheTimelineGoesBack) {
    for (bool byLoop : {false, true}) {
        SCOPED_TRACE(byLoop ? "second loop" : "restart");
        float a = 0, b = 0, c = 0;
        TweenSequence s = tweens.CreateSequence();
        s.Append(tweens.To(a, 1, 1).SetEase(Ease::Linear))
            .Append(tweens.To(b, 1, 1).SetEase(Ease::Linear))
            .Append(tweens.To(c, 1, 1).SetEase(Ease::Linear));
        if (byLoop) s.SetLoops(2);
        Frames(5, 0.5f); // 2.5 s: c half-way
        EXPECT_FLOAT_EQ(c, 0.5f);
        if (byLoop) Frames(2, 0.5f); // 3.5 s: half of a, in the second loop
        else {
            s.Restart();
            EXPECT_EQ(a + b + c, 0.0f);
            Frames(1, 0.5f);
        }
        EXPECT_FLOAT_EQ(a, 0.5f);
        EXPECT_EQ(b, 0.0f);
        EXPECT_EQ(c, 0.0f);
        Frames(3, 0.5f); // 2 s into the play
        EXPECT_FLOAT_EQ(a, 1);
        EXPECT_FLOAT_EQ(b, 1);
        EXPECT_EQ(c, 0.0f);
        Frames(1, 0.5f);
        EXPECT_FLOAT_EQ(c, 0.5f);
        s.Kill();
    }
}
