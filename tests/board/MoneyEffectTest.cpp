// The money pop-ups of a run that draws nothing keep only the time of their flights: they must
// go back to their pool in the frame the tweens of a drawn run would send them back.
#include "BoardWorld.h"
#include "board/MoneyEffect.h"
#include "board/MoneyPool.h"
#include "board/PopupFlights.h"

#include <gtest/gtest.h>

namespace {

// The frame (counted from the start) in which a pop-up started now is back in its pool, with the
// frames' times given by `dt`; -1 if it is still out after them.
int FrameBack(bool drawsNothing, float (*dt)(int)) {
    BoardWorld w;
    w.tweens->drawsNothing = drawsNothing;
    w.Step();
    auto pool = w.board->MoneyPool();
    MoneyEffect* effect = pool->Get();
    effect->homePool = pool;
    effect->transform().SetPosition({1, 2, -0.5f});
    effect->EffectStart("7");
    for (int i = 0; i < 400; ++i) {
        w.Step(dt(i));
        if (!effect->gameObject().activeSelf()) {
            EXPECT_NEAR(effect->transform().position().z, -0.5f - effect->flyDistance, 1e-4f);
            EXPECT_EQ(effect->transform().localScale.x, 0.0f);
            return i;
        }
    }
    return -1;
}

} // namespace

TEST(MoneyEffect, ARunThatDrawsNothingSendsAPopupBackInTheFrameItsTweensWould) {
    // Started outside a tweens pass, the flight moves on in the same frame.
    float (*const steps[])(int) = {
        [](int) { return 1.0f / 60; },
        [](int i) { return i < 20 ? 0.0f : 1.0f / 60; },    // a pause first
        [](int i) { return i % 3 == 0 ? 1.0f / 20 : 1.0f / 90; }, // uneven steps
        [](int) { return 0.35f; },                          // steps longer than parts of the flight
    };
    for (auto* dt : steps) {
        const int drawn = FrameBack(false, dt);
        ASSERT_GE(drawn, 0);
        EXPECT_EQ(FrameBack(true, dt), drawn);
    }
}

TEST(MoneyEffect, APopupDestroyedInFlightNeverLands) {
    BoardWorld w;
    w.tweens->drawsNothing = true;
    w.Step();
    auto pool = w.board->MoneyPool();
    MoneyEffect* effect = pool->Get();
    effect->EffectStart("7");
    ASSERT_EQ(PopupFlights::Count(), 1u);
    w.engine->Destroy(&effect->gameObject());
    w.Run(3);
    EXPECT_EQ(PopupFlights::Count(), 0u);
    EXPECT_EQ(pool->CountActive(), 1); // never given back
}
