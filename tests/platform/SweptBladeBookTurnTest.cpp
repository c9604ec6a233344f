// A turn booked on a knife without moving it (the knife sets its own pose afterwards) reaches
// every blade on it or below it, also blades that came or went since the last booking: the list
// of blades is kept between frames and must follow the hierarchy.

#include "platform/core/Engine.h"
#include "platform/physics/SweptBlade.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct Knives {
    Engine engine;
    Scene* scene = nullptr;
    Knives() {
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/AltMap1.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    static SweptBlade& AddBlade(GameObject& go) {
        auto& b = go.AddComponent<SweptBlade>();
        b.SetPivot({0, 0, 0}, {0, 0, 1});
        b.TakeSweep(); // tracking from here
        return b;
    }
};

// Turns `go` by 200 degrees about z, booked or not, and returns how far `blade` was swept, in
// degrees: +200 when the turn was booked on it, -160 (the short way) when it was not.
double SweptDegrees(GameObject& go, SweptBlade& blade, bool book) {
    go.transform().localRotation = Quaternion::AngleAxis(200, {0, 0, 1}) * go.transform().localRotation;
    if (book) SweptBlade::BookTurn(go, {0, 0, 1}, 200);
    SweptBlade::Sweep s = blade.TakeSweep();
    EXPECT_TRUE(s.valid);
    return (s.to - s.from) * 180.0 / kPi;
}

} // namespace

TEST(SweptBladeBookTurn, BooksOnEveryBladeBelowAndFollowsBladesAddedAndRemoved) {
    Knives k;
    GameObject& knife = k.scene->CreateObject("Knife");
    SweptBlade& first = Knives::AddBlade(knife);
    EXPECT_NEAR(SweptDegrees(knife, first, true), 200, 1e-3);

    // A second blade below, added after the first booking, is booked from then on.
    GameObject& child = knife.CreateChild("SecondKnife");
    SweptBlade& second = Knives::AddBlade(child);
    EXPECT_NEAR(SweptDegrees(knife, second, true), 200, 1e-3);
    const SweptBlade::Sweep alsoFirst = first.TakeSweep(); // the same turn, booked on both
    EXPECT_NEAR((alsoFirst.to - alsoFirst.from) * 180.0 / kPi, 200, 1e-3);

    // Booking on another object in between does not leave the knife's list behind.
    GameObject& other = k.scene->CreateObject("Other");
    SweptBlade& lone = Knives::AddBlade(other);
    EXPECT_NEAR(SweptDegrees(other, lone, true), 200, 1e-3);
    EXPECT_NEAR(SweptDegrees(child, second, false), -160, 1e-3);
    EXPECT_NEAR(SweptDegrees(knife, second, true), 200, 1e-3);

    // Once the child is destroyed its blade is gone from the list: booking touches only the first.
    k.engine.Destroy(&child);
    k.engine.Frame(0.0f);
    first.TakeSweep(); // past the turns booked on it above
    EXPECT_NEAR(SweptDegrees(knife, first, true), 200, 1e-3);
}

TEST(SweptBladeBookTurn, LeavesTheObjectWhereItWas) {
    Knives k;
    GameObject& knife = k.scene->CreateObject("Knife");
    knife.transform().localPosition = {1, 2, 0};
    Knives::AddBlade(knife);
    const std::uint64_t version = knife.transform().worldVersion();
    SweptBlade::BookTurn(knife, {0, 0, 1}, 90);
    EXPECT_EQ(knife.transform().worldVersion(), version);
    EXPECT_EQ(knife.transform().position(), (Vector3{1, 2, 0}));
}
