#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct PhysicsRigidbodyFixture : ::testing::Test {
    Engine engine;
    PhysicsWorld physics{engine};
    Scene* scene = nullptr;
    void SetUp() override {
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    Rigidbody& Body(Vector3 at = {}) {
        GameObject& go = scene->CreateObject("piece");
        go.transform().localPosition = at;
        return go.AddComponent<Rigidbody>();
    }
};

} // namespace

TEST_F(PhysicsRigidbodyFixture, DynamicBodyFallsAlongMinusYAndKinematicOrGravityFreeBodiesDoNot) {
    Rigidbody& falling = Body();
    Rigidbody& kinematic = Body();
    kinematic.isKinematic = true;
    kinematic.velocity = {1, 0, 0};
    Rigidbody& floating = Body();
    floating.useGravity = false;
    for (int i = 0; i < 50; ++i) engine.Frame(0.02f);
    EXPECT_NEAR(falling.velocity.y, -9.81f, 1e-3);
    EXPECT_NEAR(falling.transform().position().y, -0.5f * 9.81f * 1.02f, 0.01f); // explicit steps run ahead a little
    EXPECT_EQ(kinematic.transform().position(), Vector3{});
    EXPECT_EQ(kinematic.velocity, (Vector3{1, 0, 0})); // kept, not applied
    EXPECT_EQ(floating.transform().position(), Vector3{});
}

TEST_F(PhysicsRigidbodyFixture, ForceModesScaleByMassOrNot) {
    struct Row {
        ForceMode mode;
        float mass, expectedVx;
    };
    const Row rows[] = {{ForceMode::Impulse, 2, 1.5f},        {ForceMode::VelocityChange, 2, 3},
                        {ForceMode::Force, 2, 1.5f * 0.5f},    {ForceMode::Acceleration, 2, 3 * 0.5f}};
    for (const Row& r : rows) {
        Rigidbody& b = Body();
        b.useGravity = false;
        b.mass = r.mass;
        b.AddForce({3, 0, 0}, r.mode);
        engine.Frame(0.5f);
        EXPECT_NEAR(b.velocity.x, r.expectedVx, 1e-5) << int(r.mode);
        engine.Frame(0.5f); // a force lasts one step only
        EXPECT_NEAR(b.velocity.x, r.expectedVx, 1e-5) << int(r.mode);
    }
    Rigidbody& k = Body();
    k.isKinematic = true;
    k.AddForce({3, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(k.velocity, Vector3{});
}

TEST_F(PhysicsRigidbodyFixture, ImpulseAboveTheBodyGivesSpinFromTheLeverArm) {
    // The cut: an impulse along (dx, 5, dz) normalised, at 1.5 units above the piece.
    Rigidbody& b = Body({2, 3, 0});
    Vector3 dir = Vector3{2, 5, 0}.Normalized() * 4.0f;
    b.AddForceAtPosition(dir, Vector3{2, 4.5f, 0}, ForceMode::Impulse);
    EXPECT_NEAR(b.velocity.x, dir.x, 1e-5);
    EXPECT_NEAR(b.velocity.y, dir.y, 1e-5);
    // (0, 1.5, 0) x (dx, dy, 0) = (0, 0, -1.5 dx): a spin about -z, unit inertia.
    EXPECT_NEAR(b.angularVelocity.x, 0, 1e-5);
    EXPECT_NEAR(b.angularVelocity.z, -1.5f * dir.x, 1e-5);
    Quaternion before = b.transform().rotation();
    engine.Frame(0.1f);
    EXPECT_NE(b.transform().rotation(), before);
}

TEST_F(PhysicsRigidbodyFixture, DragSlowsTheBody) {
    Rigidbody& b = Body();
    b.useGravity = false;
    b.drag = 1;
    b.velocity = {10, 0, 0};
    for (int i = 0; i < 10; ++i) engine.Frame(0.1f);
    EXPECT_LT(b.velocity.x, 4.0f);
    EXPECT_GT(b.velocity.x, 3.0f);
}
