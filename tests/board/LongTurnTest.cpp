// Things that turn every frame for as long as the game runs: after a million frames (over four
// hours at 60 frames a second) their rotation must still be a whole rotation, turned by exactly
// the angle the frames add up to. Composing a small turn onto the last rotation frame after frame
// shrank the knife's rotation until its blade no longer reached round the board.
#include "BoardWorld.h"

#include "boosts/BuffEffect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kSteps = 1'000'000;

float Length(engine::Quaternion q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

// The turn from `from` to `to` about `axis`, in degrees within (-180, 180].
double TurnAbout(engine::Vector3 axis, engine::Vector3 from, engine::Vector3 to) {
    using engine::Vector3;
    const double sine = Vector3::Dot(Vector3::Cross(from, to), axis.Normalized());
    const double cosine = Vector3::Dot(from, to);
    return std::atan2(sine, cosine) * 180.0 / 3.14159265358979323846;
}

double WrapDegrees(double d) { return d - 360.0 * std::floor((d + 180.0) / 360.0); }

} // namespace

TEST(LongTurn, AMillionKnifeStepsKeepItsRotationWholeAndOnItsAngle) {
    BoardWorld w;
    w.Step();
    w.StartGame();
    w.Step(); // sets the frame time the steps below read
    Knife& knife = *w.board->ActiveKnife;
    ASSERT_TRUE(knife.IsTurning());
    const engine::Vector3 axis = w.board->transform().up();
    const engine::Vector3 place = knife.transform().position();
    const engine::Vector3 start = knife.transform().rotation() * engine::Vector3::Up();
    const float perStep =
        w.board->KnifeRotationPerSecond() * 360.0f * w.board->GlobalSpeedFactor() * engine::Time::deltaTime();
    for (int i = 0; i < kSteps; ++i) knife.Update();

    EXPECT_NEAR(Length(knife.transform().rotation()), 1.0f, 1e-5f);
    const engine::Vector3 now = knife.transform().rotation() * engine::Vector3::Up();
    const double expected = WrapDegrees(static_cast<double>(perStep) * kSteps);
    EXPECT_NEAR(WrapDegrees(TurnAbout(axis, start, now) - expected), 0.0, 0.01);
    // It turns in place about the board's centre.
    EXPECT_NEAR((knife.transform().position() - place).Magnitude(), 0.0f, 1e-4f);
}

TEST(LongTurn, AMillionStepsOfABoostBadgeKeepItsRotationWholeAndOnItsAngle) {
    engine::Time::ResetStatics();
    engine::Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main", nullptr}});
    engine::Scene* scene = engine.scenes().LoadSceneNow(0);
    auto& badge = scene->CreateObject("Buff").AddComponent<BuffEffect>();
    engine.Frame(1.0f / 60.0f);
    const engine::Vector3 start = badge.transform().rotation() * engine::Vector3::Right();
    const double startTurned = TurnAbout(engine::Vector3::Forward(), engine::Vector3::Right(), start);
    for (int i = 0; i < kSteps; ++i) badge.Update();

    EXPECT_NEAR(Length(badge.transform().rotation()), 1.0f, 1e-5f);
    const engine::Vector3 now = badge.transform().rotation() * engine::Vector3::Right();
    const double perStep = static_cast<double>(BuffEffect::degreesPerSecond * engine::Time::deltaTime());
    const double expected = WrapDegrees(startTurned + perStep * kSteps);
    EXPECT_NEAR(WrapDegrees(TurnAbout(engine::Vector3::Forward(), engine::Vector3::Right(), now) - expected), 0.0, 0.01);
}
