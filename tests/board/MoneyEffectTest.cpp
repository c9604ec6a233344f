// The money pop-ups of a run that draws nothing keep only the time of their flights: they must
// go back to their pool in the frame the tweens of a drawn run would send them back.
#include "BoardWorld.h"
#include "board/MoneyEffect.h"
#include "board/MoneyPool.h"
#include "board/PopupFlights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The frames (counted from the start) in which pop-ups of these flight lengths, started now one
// after the other, are back in their pool, with the frames' times given by `dt`; -1 for one still
// out after them.
std::vector<int> FramesBack(bool drawsNothing, float (*dt)(int)) {
    BoardWorld w;
    w.tweens->drawsNothing = drawsNothing;
    w.Step();
    auto pool = w.board->MoneyPool();
    std::vector<MoneyEffect*> effects;
    for (const float seconds : {1.0f, 0.3f, 0.6f, 1.0f}) {
        MoneyEffect* effect = pool->Get();
        effect->homePool = pool;
        effect->duration = seconds;
        effect->transform().SetPosition({1, 2, -0.5f});
        effect->EffectStart("7");
        effects.push_back(effect);
    }
    std::vector<int> back(effects.size(), -1);
    for (int i = 0; i < 400; ++i) {
        w.Step(dt(i));
        for (std::size_t k = 0; k < effects.size(); ++k) {
            if (back[k] >= 0 || effects[k]->gameObject().activeSelf()) continue;
            back[k] = i;
            EXPECT_NEAR(effects[k]->transform().position().z, -0.5f - effects[k]->flyDistance, 1e-4f);
            EXPECT_EQ(effects[k]->transform().localScale.x, 0.0f);
        }
    }
    return back;
}

} // namespace

// Started outside a tweens pass, a flight moves on in the same frame; the shorter ones started
// later land first.
TEST(MoneyEffect, ARunThatDrawsNothingSendsPopupsBackInTheFramesTheirTweensWould) {
    float (*const steps[])(int) = {
        [](int) { return 1.0f / 60; },
        [](int i) { return i < 20 ? 0.0f : 1.0f / 60; },          // a pause first
        [](int i) { return i % 3 == 0 ? 1.0f / 20 : 1.0f / 90; }, // uneven steps
        [](int) { return 0.35f; },                                // steps longer than parts of a flight
    };
    for (auto* dt : steps) {
        const std::vector<int> drawn = FramesBack(false, dt);
        ASSERT_EQ(std::count(drawn.begin(), drawn.end(), -1), 0);
        EXPECT_LT(drawn[1], drawn[0]);
        EXPECT_EQ(FramesBack(true, dt), drawn);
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
