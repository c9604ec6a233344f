#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "TweenTestFixture.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

TEST_F(TweenFixture, FloatFieldReachesItsEndAndCompletesOnce) {
    float v = 0;
    int starts = 0, completes = 0, kills = 0;
    Tween t = tweens.To(v, 10, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++starts; }).OnComplete([&] {
        ++completes;
    }).OnKill([&] { ++kills; });
    EXPECT_EQ(starts, 0); // starts with its first advance, not when made
    Frames(5, 0.1f);
    EXPECT_NEAR(v, 5, 1e-4);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5);
    Frames(6, 0.1f);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(t.Elapsed(), 0.0f);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndIsASettingOfTheService) {
    float a = 0, b = 0;
    tweens.To(a, 1, 1.0f);
    tweens.SetDefaultEase(Ease::Linear);
    tweens.To(b, 1, 1.0f);
    Frames(1, 0.5f);
    EXPECT_NEAR(a, 0.75f, 1e-5);
    EXPECT_NEAR(b, 0.5f, 1e-5);
}

TEST_F(TweenFixture, StartValueIsReadAtTheFirstAdvanceUnlessFromGivesOne) {
    float v = 0, w = 0;
    tweens.To([&] { return v; }, [&](float x) { v = x; }, 10, 1.0f).SetEase(Ease::Linear);
    v = 4; // changed after creation, before the tween runs
    tweens.To(w, 10, 1.0f).SetEase(Ease::Linear).From(2.0f);
    EXPECT_EQ(w, 2); // From is applied at once
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 7, 1e-5);
    EXPECT_NEAR(w, 6, 1e-5);
}

TEST_F(TweenFixture, RelativeEndAddsToTheStartAndDelayHoldsTheStart) {
    float v = 3;
    int starts = 0;
    tweens.To(v, 2, 1.0f).SetEase(Ease::Linear).SetRelative().SetDelay(0.5f).OnStart([&] { ++starts; });
    Frames(4, 0.1f);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(starts, 0);
    Frames(6, 0.1f); // 0.5 s of delay, then 0.5 s of play
    EXPECT_NEAR(v, 4, 1e-4);
    EXPECT_EQ(starts, 1);
    Frames(6, 0.1f);
    EXPECT_EQ(v, 5);
}

TEST_F(TweenFixture, ZeroLengthTweenCompletesAtItsFirstAdvance) {
    float v = 0;
    bool done = false;
    tweens.To(v, 4, 0).OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    Frames(1, 0.016f);
    EXPECT_EQ(v, 4);
    EXPECT_TRUE(done);
}

TEST_F(TweenFixture, TimeScaleChangedMidTweenChangesTheRemainingTime) {
    float v = 0;
    Tween t = tweens.To(v, 10, 1.0f).SetEase(Ease::Linear);
    Frames(5, 0.1f); // half way
    t.SetTimeScale(2);
    EXPECT_EQ(t.TimeScale(), 2);
    Frames(1, 0.1f);
    EXPECT_NEAR(v, 7, 1e-4);
    Frames(2, 0.1f);
    EXPECT_EQ(v, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, GameTimeScaleSlowsOrdinaryTweensButNotIndependentOnes) {
    float scaled = 0, independent = 0;
    tweens.To(scaled, 1, 1.0f).SetEase(Ease::Linear);
    tweens.To(independent, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.5f);
    Frames(4, 0.1f);
    EXPECT_NEAR(scaled, 0.2f, 1e-5);
    EXPECT_NEAR(independent, 0.4f, 1e-5);
    Time::SetTimeScale(0);
    Frames(4, 0.1f);
    EXPECT_NEAR(scaled, 0.2f, 1e-5);
    EXPECT_NEAR(independent, 0.8f, 1e-5);
}

TEST_F(TweenFixture, KillLeavesTheValueWhereItStandsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expected;
        int completes;
    } cases[] = {{false, 4, 0}, {true, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        float v = 0;
        int completes = 0, kills = 0;
        Tween t = tweens.To(v, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Frames(4, 0.1f);
        t.Kill(c.complete);
        t.Kill(c.complete); // a second kill is a no-op
        Frames(3, 0.1f);
        EXPECT_NEAR(v, c.expected, 1e-4);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenFixture, CompleteOfAYoyoEndsOnTheStartAndCompleteOfAnEndlessTweenIsIgnored) {
    float pulse = 1, spin = 0;
    Tween p = tweens.To(pulse, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    Tween s = tweens.To(spin, 1, 1.0f).SetLoops(-1);
    Frames(1, 0.05f);
    p.Complete();
    s.Complete();
    EXPECT_EQ(pulse, 1);
    EXPECT_FALSE(p.IsActive());
    EXPECT_TRUE(s.IsActive());
    s.Kill(true); // an endless tween just ends where it is
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, PauseHoldsAndPlayResumes) {
    float v = 0;
    Tween t = tweens.To(v, 1, 1.0f).SetEase(Ease::Linear);
    Frames(2, 0.1f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Frames(5, 0.1f);
    EXPECT_NEAR(v, 0.2f, 1e-5);
    t.Play();
    Frames(1, 0.1f);
    EXPECT_NEAR(v, 0.3f, 1e-5);
}

TEST_F(TweenFixture, StaleHandleToARecycledRecordDoesNothing) {
    float a = 0, b = 0;
    Tween old = tweens.To(a, 1, 1.0f);
    old.Kill();
    Tween fresh = tweens.To(b, 1, 1.0f).SetEase(Ease::Linear);
    old.Kill();
    old.SetTimeScale(5);
    old.Complete();
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(fresh.IsActive());
    Frames(1, 0.5f);
    EXPECT_NEAR(b, 0.5f, 1e-5);
    EXPECT_FALSE(Tween{}.IsActive()); // a default handle is a dead one
    Tween{}.Kill();
}

// The pass's list keeps the entries of ended tweens for a while: a record reused meanwhile, and a
// tween that joined a sequence, must each still be played once a frame, by its own entry only.
TEST_F(TweenFixture, RecordsReusedWhileTheirOldEntriesAreListedPlayOnceAFrame) {
    float keep[3] = {0, 0, 0};
    for (float& k : keep) tweens.To(k, 100, 100.0f).SetEase(Ease::Linear);
    float v[6] = {0, 0, 0, 0, 0, 0};
    for (int round = 0; round < 6; ++round) {
        Tween t = tweens.To(v[round], 1, 1.0f).SetEase(Ease::Linear);
        Frames(1, 0.25f);
        EXPECT_NEAR(v[round], 0.25f, 1e-6) << round;
        t.Kill(); // the next round's tween takes this record back
    }
    float joined = 0;
    Tween child = tweens.To(joined, 1, 1.0f).SetEase(Ease::Linear);
    tweens.CreateSequence().Append(child);
    Frames(2, 0.25f);
    EXPECT_NEAR(joined, 0.5f, 1e-6);
    for (float k : keep) EXPECT_NEAR(k, 8 * 0.25f, 1e-4);
    EXPECT_EQ(tweens.PlayingCount(), 4u);
}

// Sequences are built inside callbacks while the pass, or KillAll, walks the list: their tweens
// leave the list as they join, and every tween listed still plays exactly once a frame.
TEST_F(TweenFixture, SequencesBuiltWhileTheListIsWalkedLeaveEveryTweenPlayingOnceAFrame) {
    auto popUp = [this](Transform& t) {
        auto grow = tweens.Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear);
        tweens.CreateSequence()
            .Append(tweens.MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear))
            .Join(grow)
            .Insert(0.5f, tweens.MoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear));
    };
    Transform& a = scene->CreateObject("a").transform();
    Transform& b = scene->CreateObject("b").transform();
    float before = 0, killed = 0, after = 0;
    tweens.To(before, 1, 0.1f).OnComplete([&] { popUp(a); }); // in the first frame's pass
    tweens.To(killed, 1, 5.0f).OnKill([&] { popUp(b); });
    tweens.To(after, 1, 1.2f).SetEase(Ease::Linear);
    Frames(1, 0.1f);
    EXPECT_EQ(tweens.PlayingCount(), 3u);
    EXPECT_EQ(tweens.KillAll(&killed), 1);
    EXPECT_EQ(tweens.PlayingCount(), 3u);
    for (int frame = 2; frame <= 11; ++frame) {
        Frames(1, 0.1f);
        ASSERT_NEAR(after, frame * 0.1f / 1.2f, 1e-5) << "frame " << frame;
    }
    EXPECT_EQ(a.position(), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3(a.localScale), Vector3(2, 2, 2));
    EXPECT_EQ(b.position(), Vector3(1, 1, 0));
    EXPECT_EQ(tweens.PlayingCount(), 1u);
}

// A tween reading its time scale from a source plays every step as one handed the same value
// before each step: through changes, a zero, a NaN, a negative, a pause and changed steps, to
// the same end on the same frame; a look-only one under a service that draws nothing too.
TEST_F(TweenFixture, ATweenFollowingATimeScaleSourcePlaysAsOneHandedEachValue) {
    struct Step {
        float scale, dt;
        bool paused;
    };
    const Step steps[] = {{1, 1 / 60.0f, false},  {1.3f, 1 / 60.0f, false}, {0, 1 / 60.0f, false},
                          {NAN, 1 / 60.0f, false}, {-2, 1 / 60.0f, false},   {2.5f, 1 / 60.0f, true},
                          {2.5f, 1 / 30.0f, false}, {0.7f, 0.1f, false}};
    tweens.drawsNothing = true;
    auto source = std::make_shared<float>(1.0f);
    Transform& fm = scene->CreateObject("followed").transform();
    Transform& hm = scene->CreateObject("handed").transform();
    float followed = 0, handed = 0;
    Tween f[2] = {tweens.To(followed, 10, 1.0f).SetEase(Ease::Linear).SetTimeScaleSource(source),
                  tweens.Move(fm, {0, 3, 0}, 0.8f).SetEase(Ease::Linear).SetLookOnly().SetTimeScaleSource(source)};
    Tween h[2] = {tweens.To(handed, 10, 1.0f).SetEase(Ease::Linear), tweens.Move(hm, {0, 3, 0}, 0.8f).SetEase(Ease::Linear)};
    int frame = 0;
    for (; (h[0].IsActive() || h[1].IsActive()) && frame < 400; ++frame) {
        const Step& s = steps[frame % std::size(steps)];
        *source = s.scale;
        for (int k = 0; k < 2; ++k) {
            h[k].SetTimeScale(s.scale);
            if (s.paused) f[k].Pause(), h[k].Pause();
            else f[k].Play(), h[k].Play();
        }
        Frames(1, s.dt);
        ASSERT_EQ(followed, handed) << "frame " << frame;
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(f[k].IsActive(), h[k].IsActive()) << "frame " << frame << " tween " << k;
            ASSERT_EQ(f[k].Elapsed(), h[k].Elapsed()) << "frame " << frame << " tween " << k;
            ASSERT_EQ(f[k].TimeScale(), h[k].TimeScale()) << "frame " << frame << " tween " << k;
        }
    }
    EXPECT_GT(frame, 20);
    EXPECT_EQ(fm.position(), hm.position());
    EXPECT_EQ(followed, 10);
}

// Look-only tweens under a service that draws nothing only move their time on the way. Each
// must still end on the frame, and with the value, of the same tween drawn every frame: through a
// changed scale of its own, a moving source, a pause, a changed frame time and game time scale,
// looks at it on the way, and its target destroyed halfway.
TEST_F(TweenFixture, LookOnlyTweensEndOnTheFramesOfTweensDrawnEveryFrame) {
    tweens.drawsNothing = true;
    auto source = std::make_shared<float>(1.0f);
    struct Pair {
        Tween t[2];
        Transform* moved[2];
        int ended[2] = {-1, -1}, killed[2] = {-1, -1};
    };
    constexpr int kPairs = 4; // own scale, source, paused, target destroyed
    Pair pairs[kPairs];
    int frame = 0;
    for (int p = 0; p < kPairs; ++p)
        for (int k = 0; k < 2; ++k) {
            Pair& pair = pairs[p];
            pair.moved[k] = &scene->CreateObject("moved" + std::to_string(p) + std::to_string(k)).transform();
            pair.t[k] = tweens.Move(*pair.moved[k], {0, 2, 1}, 0.9f + 0.1f * p)
                            .SetEase(Ease::InOutSine)
                            .SetLookOnly(k == 0)
                            .OnComplete([&pair, &frame, k] { pair.ended[k] = frame; })
                            .OnKill([&pair, &frame, k] { pair.killed[k] = frame; });
            if (p == 1) pair.t[k].SetTimeScaleSource(source);
        }
    for (; frame < 400; ++frame) {
        if (frame == 15)
            for (Tween& t : pairs[0].t) t.SetTimeScale(1.5f);
        if (frame == 20) *source = 0.5f;
        if (frame == 25)
            for (Tween& t : pairs[2].t) t.Pause();
        if (frame == 31)
            for (Tween& t : pairs[2].t) t.Play();
        if (frame == 33)
            for (Transform* m : pairs[3].moved) engine.Destroy(&m->gameObject());
        if (frame == 50) Time::SetTimeScale(0.75f);
        if (frame % 10 == 7) {
            for (Pair& pair : pairs) ASSERT_EQ(pair.t[0].Elapsed(), pair.t[1].Elapsed()) << "frame " << frame;
        }
        Frames(1, frame < 40 ? 1 / 60.0f : 1 / 30.0f);
    }
    for (int p = 0; p < kPairs; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pairs[p].ended[0], pairs[p].ended[1]);
        EXPECT_EQ(pairs[p].killed[0], pairs[p].killed[1]);
        EXPECT_GT(pairs[p].killed[0], 33);
        if (p < 3) {
            EXPECT_EQ(pairs[p].moved[0]->position(), pairs[p].moved[1]->position());
        }
    }
    EXPECT_EQ(pairs[3].ended[0], -1) << "killed with its target";
}

// A look-only tween killed on its way ends there; its record, taken by the next tween, plays that
// one from its start.
TEST_F(TweenFixture, ALookOnlyTweenKilledOnItsWayLeavesNothingToItsRecordsNextTween) {
    tweens.drawsNothing = true;
    Transform& a = scene->CreateObject("a").transform();
    Transform& b = scene->CreateObject("b").transform();
    Tween onItsWay = tweens.Move(a, {0, 5, 0}, 10.0f).SetEase(Ease::Linear).SetLookOnly();
    Frames(30, 0.1f);
    onItsWay.Kill();
    Tween next = tweens.Move(b, {0, 5, 0}, 1.0f).SetEase(Ease::Linear).SetLookOnly();
    Frames(3, 0.1f);
    EXPECT_NEAR(next.Elapsed(), 0.3f, 1e-6);
    Frames(7, 0.1f);
    EXPECT_FALSE(next.IsActive());
    EXPECT_EQ(b.position(), Vector3(0, 5, 0));
    EXPECT_NEAR(a.position().y, 0.05f, 1e-6) << "its first step alone was written";
}

// SetTimeScale ends the following; the tween keeps its source alive until it ends, and its record,
// taken by the next tween, plays that one at its own scale.
TEST_F(TweenFixture, SetTimeScaleOrTheEndOfATweenEndsItsFollowingOfASource) {
    auto source = std::make_shared<float>(2.0f);
    float v = 0, w = 0, x = 0;
    Tween t = tweens.To(v, 1, 10.0f).SetTimeScaleSource(source);
    Frames(1, 0.1f);
    EXPECT_NEAR(t.Elapsed(), 0.2f, 1e-6);
    t.SetTimeScale(0.5f);
    *source = 8;
    Frames(1, 0.1f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6);
    EXPECT_EQ(t.TimeScale(), 0.5f);
    t.Kill();
    Tween u = tweens.To(w, 1, 10.0f).SetTimeScaleSource(source);
    const std::weak_ptr<const float> held = source;
    source.reset();
    Frames(1, 0.1f);
    EXPECT_NEAR(u.Elapsed(), 0.8f, 1e-6) << "the owner let go; the tween still reads it";
    u.Kill();
    EXPECT_TRUE(held.expired());
    Tween again = tweens.To(x, 1, 10.0f);
    Frames(1, 0.1f);
    EXPECT_EQ(again.TimeScale(), 1.0f);
    EXPECT_NEAR(again.Elapsed(), 0.1f, 1e-6);
}

TEST_F(TweenFixture, KillAllByTargetKillsOnlyThatTargetsTweens) {
    GameObject& a = scene->CreateObject("a");
    GameObject& b = scene->CreateObject("b");
    Tween m = tweens.Move(a.transform(), {1, 0, 0}, 1);
    Tween s = tweens.Scale(a.transform(), 2.0f, 1);
    Tween other = tweens.Move(b.transform(), {1, 0, 0}, 1);
    float f = 0;
    Tween field = tweens.To(f, 1, 1);
    EXPECT_EQ(tweens.KillAll(&a.transform()), 2);
    EXPECT_FALSE(m.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(tweens.KillAll(&f), 1);
    EXPECT_FALSE(field.IsActive());
}

TEST_F(TweenFixture, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
    float a = 0, b = 0, c = 0;
    int bKills = 0;
    Tween tb;
    Tween tc;
    Tween ta = tweens.To(a, 1, 0.2f).SetEase(Ease::Linear).OnUpdate([&] { tb.Kill(); }).OnComplete([&] {
        ta.Kill(); // itself, while completing: harmless
        tc = tweens.To(c, 1, 1.0f).SetEase(Ease::Linear);
    });
    tb = tweens.To(b, 1, 0.2f).OnKill([&] { ++bKills; });
    Frames(1, 0.1f);
    EXPECT_EQ(b, 0); // killed by a's update before its own turn
    EXPECT_EQ(bKills, 1);
    Frames(1, 0.1f); // a completes and makes c, which waits for the next frame
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(tc.IsActive());
    EXPECT_EQ(c, 0);
    Frames(1, 0.1f);
    EXPECT_NEAR(c, 0.1f, 1e-5);
}

TEST_F(TweenFixture, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    float a = 0, b = 0;
    tweens.To(a, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Tween tb = tweens.To(b, 1, 1.0f).SetEase(Ease::Linear);
    Frames(1, 0.1f);
    EXPECT_TRUE(log.Contains("OnComplete"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NEAR(b, 0.1f, 1e-5);
    EXPECT_TRUE(tb.IsActive());
}

TEST_F(TweenFixture, ThrowingSetterEndsItsTweenAndEmptyAccessorsToo) {
    LogCapture log;
    float other = 0;
    Tween bad = tweens.To([] { return 0.0f; }, [](float) { throw std::runtime_error("no label"); }, 1, 1.0f);
    Tween empty = tweens.To(std::function<float()>{}, std::function<void(float)>{}, 1, 1.0f);
    tweens.To(other, 1, 1.0f).SetEase(Ease::Linear);
    Frames(2, 0.1f);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FALSE(empty.IsActive());
    EXPECT_TRUE(log.Contains("no label"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_NEAR(other, 0.2f, 1e-5);
}

TEST_F(TweenFixture, CapacityReservationHoldsItsTweensAndGrowsBeyondWithOneWarning) {
    tweens.Reserve(5000, 100);
    EXPECT_EQ(tweens.TweenCapacity(), 5000u);
    EXPECT_EQ(tweens.SequenceCapacity(), 100u);
    std::vector<float> values(5001, 0.0f);
    LogCapture log;
    for (int i = 0; i < 5000; ++i) tweens.To(values[i], 1, 1.0f);
    EXPECT_EQ(tweens.TweenCapacity(), 5000u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    tweens.To(values[5000], 1, 1.0f);
    EXPECT_GT(tweens.TweenCapacity(), 5000u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(tweens.LiveTweenCount(), 5001u);
    Frames(1, 2.0f);
    EXPECT_EQ(tweens.LiveTweenCount(), 0u);
    EXPECT_EQ(values[4321], 1);
}

namespace {
// A piece that ends its motion when it goes away, as the pieces do.
struct Mover : Component {
    Tween motion;
    void OnDestroy() override { motion.Kill(); }
};
} // namespace

TEST(TweenServiceLifetime, HandlesOutlivingTheirServiceDoNothing) {
    Time::ResetStatics();
    auto engine = std::make_unique<Engine>();
    engine->scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
    GameObject& go = engine->scenes().LoadSceneNow(0)->CreateObject("piece");
    Mover& mover = go.AddComponent<Mover>();
    float v = 0;
    Tween kept;
    {
        TweenService tweens(*engine);
        mover.motion = tweens.Move(go.transform(), {1, 0, 0}, 1.0f);
        kept = tweens.To(v, 1, 1.0f);
        engine->Frame(0.1f);
    }
    TweenService another; // may well sit at the same address
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();
    EXPECT_EQ(another.LiveTweenCount(), 0u);
    engine.reset(); // the mover kills its motion while the scene goes away
}

TEST_F(TweenFixture, CurrentIsTheServiceMadeLast) {
    EXPECT_EQ(&TweenService::Current(), &tweens);
    {
        TweenService inner;
        EXPECT_EQ(&TweenService::Current(), &inner);
    }
    EXPECT_FALSE(TweenService::HasCurrent());
}

TEST_F(TweenFixture, ARecycledRecordKeepsNothingOfTheTweenBefore) {
    float a = 0, b = 0;
    int oldCalls = 0;
    tweens.To(a, 1, 1.0f)
        .SetLoops(3, LoopType::Yoyo)
        .SetDelay(0.5f)
        .SetTimeScale(4)
        .SetRelative()
        .OnUpdate([&] { ++oldCalls; })
        .OnComplete([&] { ++oldCalls; })
        .OnKill([&] { ++oldCalls; })
        .Kill();
    EXPECT_EQ(oldCalls, 1); // its OnKill
    EXPECT_EQ(tweens.LiveTweenCount(), 0u);
    Tween fresh = tweens.To(b, 2, 1.0f).SetEase(Ease::Linear); // takes the slot just freed
    EXPECT_EQ(fresh.TimeScale(), 1);
    Frames(1, 0.5f);
    EXPECT_NEAR(b, 1, 1e-5); // no delay, no time scale, not relative
    Frames(1, 0.5f);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(fresh.CompletedLoops(), 0); // dead now: it played its single loop and ended
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_EQ(oldCalls, 1);
}

// Under a service that draws nothing, a look-only tween or sequence writes nothing on its way
// past its first step and ends on the frame it always does with the values it always has; a look-only tween with
// something to call on the way plays every frame.
TEST_F(TweenFixture, LookOnlyTweensThatNothingDrawsWriteOnlyTheirEnds) {
    struct Run {
        Transform* moved;
        Transform* popped;
        Transform* called;
        int ended = 0;
        int updates = 0;
    };
    auto start = [this](const std::string& tag, bool lookOnly) {
        Run run{&scene->CreateObject("moved" + tag).transform(), &scene->CreateObject("popped" + tag).transform(),
                &scene->CreateObject("called" + tag).transform()};
        auto* r = new Run(run); // kept by the callbacks below for the test's length
        tweens.Move(*run.moved, {3, -2, 1}, 0.5f).SetEase(Ease::Linear).SetLookOnly(lookOnly).OnComplete([r] { ++r->ended; });
        auto grow = tweens.Scale(*run.popped, 0.75f, 0.2f);
        grow.From(Vector3::Zero());
        tweens.CreateSequence()
            .Append(tweens.MoveZ(*run.popped, -1.0f, 0.7f))
            .Join(grow)
            .Insert(0.5f, tweens.Scale(*run.popped, 0.0f, 0.2f))
            .SetLookOnly(lookOnly)
            .OnComplete([r] { ++r->ended; });
        tweens.MoveX(*run.called, 2.0f, 0.5f).SetLookOnly(lookOnly).OnUpdate([r] { ++r->updates; });
        return std::unique_ptr<Run>(r);
    };
    const auto seen = start("Seen", false);
    tweens.drawsNothing = true;
    const auto unseen = start("Unseen", true);
    Frames(1, 1.0f / 60); // the first step starts the tweens, and writes as always
    const Vector3 firstStep = unseen->moved->position();
    Frames(9, 1.0f / 60);
    EXPECT_EQ(unseen->moved->position(), firstStep) << "nothing written on the way";
    EXPECT_NE(seen->moved->position(), firstStep);
    EXPECT_EQ(unseen->called->position(), seen->called->position()) << "with OnUpdate it plays every frame";
    for (int frame = 10; frame < 60; ++frame) {
        Frames(1, 1.0f / 60);
        ASSERT_EQ(unseen->ended, seen->ended) << "frame " << frame;
    }
    EXPECT_EQ(seen->ended, 2);
    EXPECT_EQ(unseen->moved->position(), seen->moved->position());
    EXPECT_EQ(unseen->popped->position(), seen->popped->position());
    EXPECT_EQ(Vector3(unseen->popped->localScale), Vector3(seen->popped->localScale));
    EXPECT_EQ(unseen->updates, seen->updates);
}

// A completion early in the list changes what the tweens after it play in the same pass: the
// scale they follow, tweens killed, paused or made, a target destroyed. Look-only tweens that
// nothing draws (which only move their time on the way) end up exactly where the same tweens
// drawn every frame do, frame by frame.
TEST_F(TweenFixture, ACompletionEarlyInThePassChangesTheLookOnlyTweensAfterItAsTheDrawnOnes) {
    tweens.drawsNothing = true;
    struct Set {
        std::shared_ptr<float> speed = std::make_shared<float>(1.0f);
        float trigger = 0;
        Tween follower, killed, paused, gone, made;
        Transform* goneTarget = nullptr;
        int goneKilledAt = -1;
    };
    Set sets[2]; // look-only, drawn
    int frame = 0;
    for (int k = 0; k < 2; ++k) {
        Set& s = sets[k];
        tweens.To(s.trigger, 1, 0.25f).OnComplete([this, &s, k] {
            *s.speed = 2.5f;
            s.killed.Kill();
            s.paused.Pause();
            engine.DestroyNow(s.goneTarget->gameObject());
            s.made = tweens.Move(scene->CreateObject("made").transform(), {0, 1, 0}, 1.0f).SetLookOnly(k == 0);
        });
    }
    for (int k = 0; k < 2; ++k) {
        Set& s = sets[k];
        auto move = [&](const char* name) {
            return tweens.Move(scene->CreateObject(name).transform(), {0, 4, 0}, 1.0f).SetEase(Ease::Linear).SetLookOnly(k == 0);
        };
        s.follower = move("follower").SetTimeScaleSource(s.speed);
        s.killed = move("killed");
        s.paused = move("paused");
        s.goneTarget = &scene->CreateObject("goneTarget").transform();
        s.gone = tweens.Move(*s.goneTarget, {0, 4, 0}, 1.0f).SetLookOnly(k == 0).OnKill([&s, &frame] { s.goneKilledAt = frame; });
    }
    for (; frame < 3; ++frame) Frames(1, 0.1f); // the triggers complete in the third pass
    for (const Set& s : sets) {
        EXPECT_NEAR(s.follower.Elapsed(), 0.2f + 0.1f * 2.5f, 1e-6) << "the new speed, in the same pass";
        EXPECT_FALSE(s.killed.IsActive());
        EXPECT_NEAR(s.paused.Elapsed(), 0.2f, 1e-6);
        EXPECT_EQ(s.goneKilledAt, 2) << "killed in the pass its target went";
        EXPECT_EQ(s.made.Elapsed(), 0.0f) << "made in the pass, first played in the next";
    }
    for (; frame < 30; ++frame) {
        Frames(1, 0.1f);
        for (Tween Set::*t : {&Set::follower, &Set::paused, &Set::made}) {
            ASSERT_EQ((sets[0].*t).IsActive(), (sets[1].*t).IsActive()) << "frame " << frame;
            ASSERT_EQ((sets[0].*t).Elapsed(), (sets[1].*t).Elapsed()) << "frame " << frame;
        }
    }
    EXPECT_FALSE(sets[0].made.IsActive());
    EXPECT_TRUE(sets[0].paused.IsActive());
}

// A look-only tween set to ignore the game's time scale on its way plays on unscaled time from
// then on, as the same tween drawn every frame does.
TEST_F(TweenFixture, ALookOnlyTweenSetToUnscaledTimeOnItsWayFollowsIt) {
    tweens.drawsNothing = true;
    Time::SetTimeScale(0.5f);
    Tween t[2];
    for (int k = 0; k < 2; ++k)
        t[k] = tweens.Move(scene->CreateObject("moved").transform(), {0, 1, 0}, 2.0f).SetLookOnly(k == 0);
    Frames(5, 0.1f);
    for (Tween& u : t) u.SetUpdate(true);
    Frames(5, 0.1f);
    EXPECT_NEAR(t[0].Elapsed(), 5 * 0.05f + 5 * 0.1f, 1e-6);
    EXPECT_EQ(t[0].Elapsed(), t[1].Elapsed());
}
