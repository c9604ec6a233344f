// The interface's flying pieces (coins to the balance, confetti): each flight shows its piece
// from its delay to its end and frees it for the next; flights beyond the free pieces are left out.
#include "../support/GameFixture.h"
#include "content/FlyingSprites.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct FlyingSpritesTest : GameFixture {
    content::FlyingSprites& Coins() {
        content::FlyingSprites* coins = nullptr;
        for (auto* s : engine().FindAll<content::FlyingSprites>(true))
            if (s->gameObject().name() == "Feel.Coins") coins = s;
        EXPECT_NE(coins, nullptr);
        return *coins;
    }
    static int Shown(const content::FlyingSprites& sprites) {
        int shown = 0;
        for (const auto& child : sprites.gameObject().children()) shown += child->activeSelf() ? 1 : 0;
        return shown;
    }
    static std::vector<content::FlyingSprites::Flight> Flights(int count, float delay) {
        content::FlyingSprites::Flight f;
        f.from = {0, 0};
        f.to = {100, 100};
        f.delay = delay;
        f.seconds = 0.2f;
        return std::vector<content::FlyingSprites::Flight>(static_cast<std::size_t>(count), f);
    }
};

TEST_F(FlyingSpritesTest, FlightsShowFromTheirDelayFreeTheirPiecesAtTheEndAndTakeOnlyFreePieces) {
    Boot();
    content::FlyingSprites& coins = Coins();
    const int pieces = static_cast<int>(coins.gameObject().children().size());
    ASSERT_GT(pieces, 3);
    ASSERT_EQ(coins.Flying(), 0);
    coins.Launch(Flights(2, 0.0f));
    coins.Launch(Flights(1, 0.1f));
    EXPECT_EQ(coins.Flying(), 3);
    EXPECT_EQ(Shown(coins), 2) << "the delayed one waits hidden";
    Advance(0.15);
    EXPECT_EQ(Shown(coins), 3);
    Advance(0.1); // the first two have ended
    EXPECT_EQ(coins.Flying(), 1);
    EXPECT_EQ(Shown(coins), 1);
    Advance(0.1);
    EXPECT_EQ(coins.Flying(), 0);
    EXPECT_EQ(Shown(coins), 0);
    coins.Launch(Flights(pieces + 5, 0.0f)); // more than there are pieces: every piece flies once
    EXPECT_EQ(coins.Flying(), pieces);
    Advance(0.3);
    EXPECT_EQ(coins.Flying(), 0);
    EXPECT_EQ(Shown(coins), 0);
    coins.Launch(Flights(1, 0.0f)); // freed pieces fly again
    EXPECT_EQ(coins.Flying(), 1);
}
} // namespace
