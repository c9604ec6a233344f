#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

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

// A force is for the next step only: a body that spends that step kinematic loses it, however
// long it stays kinematic and among however many kinematic bodies; one turned kinematic and back
// before the step keeps it, and a force added after the kinematic steps counts alone.
TEST_F(PhysicsRigidbodyFixture, AForceAddedBeforeAKinematicStepIsLostWithThatStep) {
    struct Row {
        int kinematicSteps;
        float laterForce, expectedVx;
    };
    const Row rows[] = {{0, 0, 1.5f}, {1, 0, 0}, {3, 0, 0}, {2, 2, 1}};
    for (const Row& r : rows) {
        for (int i = 0; i < 5; ++i) Body().isKinematic = true; // a run of them on either side
        Rigidbody& b = Body();
        for (int i = 0; i < 6; ++i) Body().isKinematic = true;
        b.useGravity = false;
        b.AddForce({3, 0, 0}, ForceMode::Acceleration);
        b.isKinematic = true;
        for (int i = 0; i < r.kinematicSteps; ++i) engine.Frame(0.5f);
        b.isKinematic = false;
        if (r.laterForce != 0) b.AddForce({r.laterForce, 0, 0}, ForceMode::Acceleration);
        engine.Frame(0.5f);
        EXPECT_NEAR(b.velocity.x, r.expectedVx, 1e-6) << r.kinematicSteps;
        engine.Frame(0.5f);
        EXPECT_NEAR(b.velocity.x, r.expectedVx, 1e-6) << r.kinematicSteps;
    }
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

// A body moves and spins in world space whatever its parent: under a moved, turned and scaled
// parent it ends where the same body under a root at the origin ends (to rounding), and a
// parent that changes nothing gives the very same bits as no parent at all.
TEST_F(PhysicsRigidbodyFixture, ABodyMovesInTheWorldWhateverItsParent) {
    auto launch = [this](GameObject* parent, const std::string& name) -> Rigidbody& {
        GameObject& go = parent ? parent->CreateChild(name) : scene->CreateObject(name);
        go.transform().SetPosition({1, 2, 3});
        go.transform().SetRotation(Quaternion::Euler({10, 20, 30}));
        Rigidbody& body = go.AddComponent<Rigidbody>();
        body.velocity = {2, 5, -1};
        body.angularVelocity = {0.5f, 3, -2};
        return body;
    };
    GameObject& moved = scene->CreateObject("moved");
    moved.transform().localPosition = {-4, 1, 2};
    moved.transform().localRotation = Quaternion::Euler({0, 40, 15});
    moved.transform().localScale = {2, 2, 2};
    GameObject& plain = scene->CreateObject("plain");
    Rigidbody& alone = launch(nullptr, "alone");
    Rigidbody& underPlain = launch(&plain, "underPlain");
    Rigidbody& underMoved = launch(&moved, "underMoved");
    for (int i = 0; i < 30; ++i) engine.Frame(0.02f);

    const Vector3 p = alone.transform().position();
    const Quaternion r = alone.transform().rotation();
    EXPECT_EQ(underPlain.transform().position(), p);
    EXPECT_EQ(underPlain.transform().rotation(), r);
    const Vector3 q = underMoved.transform().position();
    EXPECT_NEAR(q.x, p.x, 1e-4f);
    EXPECT_NEAR(q.y, p.y, 1e-4f);
    EXPECT_NEAR(q.z, p.z, 1e-4f);
    const Quaternion s = underMoved.transform().rotation();
    EXPECT_NEAR(std::fabs(s.x * r.x + s.y * r.y + s.z * r.z + s.w * r.w), 1.0f, 1e-5f); // the same turn
    EXPECT_NE(r, Quaternion::Euler({10, 20, 30}));                                    // and it did turn
}

// The pieces' turn is worked out four components at a time; each must be what the product and
// the normalising of Quaternion give, bit for bit, for ordinary turns and for zeros of either
// sign, infinities and NaN (where only being NaN is compared, as the order of two NaN operands
// is the compiler's).
TEST_F(PhysicsRigidbodyFixture, APieceTurnsByTheProductOfItsSpinAndItsTurn) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 angularVelocity;
    };
    const Case cases[] = {
        {"ordinary", Quaternion::Euler({10, 20, 30}), {0.5f, 3, -2}},
        {"negative zeros", {-0.0f, 0.0f, -0.0f, 1}, {0, -4, 0}},
        {"half turn", {0, 0, 1, -0.0f}, {1e-3f, 0, 7}},
        {"no spin", {0.6f, 0, -0.8f, 0}, {0, 0, 0}},
        {"spin too slow to turn", Quaternion::Euler({0, 45, 0}), {1e-8f, 0, 0}},
        {"spin too slow for an axis", Quaternion::Euler({0, 45, 0}), {5e-6f, 0, -2e-6f}},
        {"NaN spin", Quaternion::Euler({0, 45, 0}), {0, nan, 1}},
        {"infinite spin", Quaternion::Euler({0, 45, 0}), {inf, 0, 0}},
        {"infinite turn", {inf, 0, 0, 1}, {1, 1, 1}},
        {"NaN turn", {0, nan, 0, 1}, {2, 0, 1}},
        {"tiny turn", {1e-30f, -1e-30f, 1e-30f, 1e-30f}, {0, 3, 0}},
    };
    const float dt = 1.0f / 60;
    for (const Case& k : cases) {
        Rigidbody& body = Body({1, 2, 3});
        body.useGravity = false;
        body.angularDrag = 0;
        body.angularVelocity = k.angularVelocity;
        body.transform().localRotation = k.rotation;
        physics.Step(dt);
        const Vector3 w = k.angularVelocity;
        const float rate = w.Magnitude();
        const Quaternion spin = rate <= 1e-7f ? Quaternion::Identity() : Quaternion::AngleAxis(rate * dt * kRad2Deg, w);
        const Quaternion q = spin * k.rotation;
        const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        const float expected[4] = {q.x / n, q.y / n, q.z / n, q.w / n};
        const Quaternion got = body.transform().localRotation;
        const float gotParts[4] = {got.x, got.y, got.z, got.w};
        for (int i = 0; i < 4; ++i) {
            if (std::isnan(expected[i])) EXPECT_TRUE(std::isnan(gotParts[i])) << k.name << " " << i;
            else EXPECT_EQ(std::bit_cast<std::uint32_t>(gotParts[i]), std::bit_cast<std::uint32_t>(expected[i]))
                     << k.name << " " << i;
        }
    }
}

// The physics step gives every body its velocities and turn first and moves them after; that
// must be what stepping each body whole, in the list's order, gives, bit for bit: with a
// dynamic body under another one (which it reads after that one has moved), a kinematic body,
// drag and a step of no time.
TEST_F(PhysicsRigidbodyFixture, AllBodiesInTwoPassesMoveAsEachOneWholeInTurn) {
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 velocity;
    };
    auto build = [this](const std::string& tag) {
        GameObject& top = scene->CreateObject("top" + tag);
        top.transform().SetPosition({1, 2, 3});
        Rigidbody& a = top.AddComponent<Rigidbody>();
        a.velocity = {1, 4, 0};
        a.angularVelocity = {0.3f, 2, -1};
        GameObject& below = top.CreateChild("below" + tag);
        below.transform().localPosition = {0.5f, 0, 0};
        Rigidbody& b = below.AddComponent<Rigidbody>();
        b.angularVelocity = {-2, 0.5f, 1};
        b.drag = 0.3f;
        Rigidbody& k = scene->CreateObject("still" + tag).AddComponent<Rigidbody>();
        k.isKinematic = true;
        k.AddForce({0, 5, 0}, ForceMode::Acceleration);
        return std::vector<Rigidbody*>{&a, &b, &k};
    };
    auto poses = [](const std::vector<Rigidbody*>& bodies) {
        std::vector<Pose> out;
        for (Rigidbody* r : bodies) out.push_back({r->transform().position(), r->transform().rotation(), r->velocity});
        return out;
    };
    const float steps[] = {0.02f, 0.1f, 0.0f, 1.0f / 60};
    const std::vector<Rigidbody*> two = build("A");
    for (float dt : steps) Rigidbody::IntegrateAll(dt, physics.gravity);
    const std::vector<Pose> inTwoPasses = poses(two);
    for (Rigidbody* r : two) r->gameObject().SetActive(false);
    const std::vector<Rigidbody*> whole = build("B");
    for (float dt : steps)
        for (Rigidbody* r : whole) r->Integrate(dt, physics.gravity);
    const std::vector<Pose> oneByOne = poses(whole);
    using Bits3 = std::array<std::uint32_t, 3>;
    using Bits4 = std::array<std::uint32_t, 4>;
    ASSERT_EQ(inTwoPasses.size(), oneByOne.size());
    for (std::size_t i = 0; i < oneByOne.size(); ++i) {
        EXPECT_EQ(std::bit_cast<Bits3>(inTwoPasses[i].position), std::bit_cast<Bits3>(oneByOne[i].position)) << i;
        EXPECT_EQ(std::bit_cast<Bits4>(inTwoPasses[i].rotation), std::bit_cast<Bits4>(oneByOne[i].rotation)) << i;
        EXPECT_EQ(std::bit_cast<Bits3>(inTwoPasses[i].velocity), std::bit_cast<Bits3>(oneByOne[i].velocity)) << i;
    }
    EXPECT_NE(oneByOne[1].rotation, Quaternion::Identity()); // the one below did turn
}

// A run that draws nothing leaves unturned the dynamic bodies on a layer that meets none: they
// move, fall and slow down bit for bit as turning ones do. A body on another layer, or one whose
// object has a child (which its turn would carry), still turns.
TEST_F(PhysicsRigidbodyFixture, BodiesOnALayerThatMeetsNoneMoveAsAlwaysWithoutTurning) {
    constexpr int kLonely = 5;
    auto make = [this](const std::string& name, int layer, bool child) {
        GameObject& go = scene->CreateObject(name);
        go.SetLayer(layer);
        if (child) go.CreateChild(name + ".child");
        Rigidbody& r = go.AddComponent<Rigidbody>();
        r.velocity = {1, 4, 0};
        r.angularVelocity = {0.3f, 2, -1};
        r.drag = 0.2f;
        return &r;
    };
    Rigidbody* unturned = make("lonely", kLonely, false);
    Rigidbody* turned = make("other", 0, false);
    Rigidbody* carrying = make("carrying", kLonely, true);
    for (int i = 0; i < 30; ++i) Rigidbody::IntegrateAll(1.0f / 60, physics.gravity, 1u << kLonely);
    using Bits3 = std::array<std::uint32_t, 3>;
    for (Rigidbody* r : {turned, carrying}) {
        EXPECT_EQ(std::bit_cast<Bits3>(unturned->transform().position()), std::bit_cast<Bits3>(r->transform().position()));
        EXPECT_EQ(std::bit_cast<Bits3>(unturned->velocity), std::bit_cast<Bits3>(r->velocity));
        EXPECT_EQ(std::bit_cast<Bits3>(unturned->angularVelocity), std::bit_cast<Bits3>(r->angularVelocity));
        EXPECT_NE(r->transform().rotation(), Quaternion::Identity()) << r->gameObject().name();
    }
    EXPECT_EQ(unturned->transform().rotation(), Quaternion::Identity());
}

// A body whose steps are put off (a run that draws nothing, a layer that meets none) stands,
// once settled, bit for bit where a body stepped every step stands (one on a layer that meets
// others, which turns as well), through steps of changing length, a paused step, drag and a spin
// slowed hard; and it tells the very step it drops below a height without being settled.
TEST_F(PhysicsRigidbodyFixture, APutOffFallIsWorkedOutAsTheStepsWouldHaveMovedIt) {
    constexpr int kLonely = 6;
    struct Drags {
        float drag, angularDrag;
    };
    auto make = [this](const std::string& name, int layer, Drags drags) {
        GameObject& go = scene->CreateObject(name);
        go.SetLayer(layer);
        go.transform().localPosition = {0.5f, 3, -1};
        Rigidbody& r = go.AddComponent<Rigidbody>();
        r.velocity = {1, 6, 0.25f};
        r.angularVelocity = {0.3f, 2, -1};
        r.drag = drags.drag;
        r.angularDrag = drags.angularDrag;
        return &r;
    };
    auto dtOf = [](int i) { return i < 50 ? 1.0f / 60 : i == 50 ? 0.0f : i < 90 ? 0.05f : 1.0f / 30; };
    using Bits3 = std::array<std::uint32_t, 3>;
    // The last spins down by more than half a step.
    for (Drags drag : {Drags{0.0f, 0.05f}, Drags{0.4f, 0.05f}, Drags{0.0f, 100.0f}}) {
        Rigidbody* putOff = make("putOff", kLonely, drag);
        Rigidbody* stepped = make("stepped", 0, drag);
        const float level = -20.0f;
        int fellAt = -1, seenAt = -1;
        for (int step = 0; step < 400 && (fellAt < 0 || seenAt < 0); ++step) {
            Rigidbody::IntegrateAll(dtOf(step), physics.gravity, 1u << kLonely, true);
            if (fellAt < 0 && stepped->transform().position().y < level) fellAt = step;
            if (seenAt < 0 && putOff->FellBelow(level)) seenAt = step;
        }
        EXPECT_EQ(seenAt, fellAt) << drag.drag << " " << drag.angularDrag;
        EXPECT_GT(fellAt, 90) << drag.drag << " " << drag.angularDrag;
        EXPECT_EQ(Rigidbody::Enabled().size(), 1u) << "only the one that turns is stepped";
        putOff->Settle();
        EXPECT_EQ(std::bit_cast<Bits3>(putOff->transform().position()), std::bit_cast<Bits3>(stepped->transform().position()));
        EXPECT_EQ(std::bit_cast<Bits3>(putOff->velocity), std::bit_cast<Bits3>(stepped->velocity));
        EXPECT_EQ(std::bit_cast<Bits3>(putOff->angularVelocity), std::bit_cast<Bits3>(stepped->angularVelocity));
        // A push takes it back to the steps; a disabled body is settled on the way out.
        putOff->AddForce({0, 1, 0}, ForceMode::VelocityChange);
        EXPECT_EQ(Rigidbody::Enabled().size(), 2u);
        putOff->gameObject().SetActive(false);
        stepped->gameObject().SetActive(false);
    }
}

// Steps whose length changes every step, for longer than the runs of steps are kept: the put-off
// body is brought up to date on the way and still stands where the stepped one does.
TEST_F(PhysicsRigidbodyFixture, APutOffFallKeepsItsPlaceThroughStepsThatChangeEveryStep) {
    constexpr int kLonely = 6;
    auto make = [this](const std::string& name, int layer) {
        GameObject& go = scene->CreateObject(name);
        go.SetLayer(layer);
        Rigidbody& r = go.AddComponent<Rigidbody>();
        r.useGravity = false; // stays near the origin for the whole run
        r.velocity = {0.5f, -0.25f, 1};
        r.drag = 0.1f;
        return &r;
    };
    Rigidbody* putOff = make("putOff", kLonely);
    Rigidbody* stepped = make("stepped", 0);
    for (int step = 0; step < 2000; ++step)
        Rigidbody::IntegrateAll(step % 2 ? 1.0f / 60 : 1.0f / 50 + float(step % 7) * 1e-4f, physics.gravity, 1u << kLonely, true);
    putOff->Settle();
    using Bits3 = std::array<std::uint32_t, 3>;
    EXPECT_EQ(std::bit_cast<Bits3>(putOff->transform().position()), std::bit_cast<Bits3>(stepped->transform().position()));
    EXPECT_EQ(std::bit_cast<Bits3>(putOff->velocity), std::bit_cast<Bits3>(stepped->velocity));
    EXPECT_EQ(Rigidbody::Enabled().size(), 1u);
}

// A falling piece goes back to its pool when it has dropped below the board (or earlier, when the
// board is cleared), is reset there and falls again from a new cut. Disabled before its drop, at
// the very step of it, steps after it, or after the step changed its length on the way, the body
// whose steps were put off leaves its pool with the values a body stepped all along has, the
// angular velocity no reset touches included, and its next fall drops at the same step, bit for
// bit.
TEST_F(PhysicsRigidbodyFixture, APutOffPieceReusedFromItsPoolFallsAgainAsASteppedOne) {
    constexpr int kLonely = 7;
    constexpr float kLevel = -30.0f;
    struct Row {
        const char* name;
        int disableFromFall; // steps after the drop (negative: before it)
        bool changesStep;    // a longer step, and a paused one, once the drop was worked out
    };
    const Row rows[] = {{"midway", -25, false}, {"atTheDrop", 0, false}, {"afterTheDrop", 3, false},
                        {"changedStep", 0, true}, {"changedStepMidway", -5, true}};
    using Bits3 = std::array<std::uint32_t, 3>;
    for (const Row& row : rows) {
        auto make = [this](const std::string& name, int layer) {
            GameObject& go = scene->CreateObject(name);
            go.SetLayer(layer);
            return &go.AddComponent<Rigidbody>();
        };
        Rigidbody* bodies[] = {make("putOff", kLonely), make("stepped", 0)};
        auto cut = [&](Vector3 at, Vector3 push) {
            for (Rigidbody* b : bodies) {
                b->transform().SetPosition(at);
                b->isKinematic = false;
                b->useGravity = true;
                b->AddForceAtPosition(push, at + Vector3{0, 1.5f, 0}, ForceMode::Impulse);
            }
        };
        auto same = [&](const char* when) {
            bodies[0]->Settle(); // as anything that reads it does
            const Rigidbody& a = *bodies[0];
            const Rigidbody& b = *bodies[1];
            EXPECT_EQ(std::bit_cast<Bits3>(a.transform().position()), std::bit_cast<Bits3>(b.transform().position()))
                << row.name << " " << when;
            EXPECT_EQ(std::bit_cast<Bits3>(a.velocity), std::bit_cast<Bits3>(b.velocity)) << row.name << " " << when;
            EXPECT_EQ(std::bit_cast<Bits3>(a.angularVelocity), std::bit_cast<Bits3>(b.angularVelocity))
                << row.name << " " << when;
        };
        // Steps until the put-off body tells of its drop, asked as a piece asks: not before the
        // steps it says are to come. The stepped one must drop at the same step.
        float dt = 1.0f / 60;
        auto fall = [&](int stopBefore) {
            int step = 0, fellAt = -1, seenAt = -1;
            std::uint64_t wait = 0;
            for (; step < 2000 && seenAt < 0; ++step) {
                Rigidbody::IntegrateAll(dt, physics.gravity, 1u << kLonely, true);
                if (fellAt < 0 && bodies[1]->transform().position().y < kLevel) fellAt = step;
                if (stopBefore >= 0 && step == stopBefore) return -1;
                if (wait > 1) {
                    --wait;
                    continue;
                }
                if (bodies[0]->FellBelow(kLevel)) seenAt = step;
                else wait = bodies[0]->StepsUntilBelow();
            }
            EXPECT_EQ(seenAt, fellAt) << row.name;
            return seenAt;
        };
        auto release = [&] {
            for (Rigidbody* b : bodies) {
                b->gameObject().SetActive(false);
                b->isKinematic = true;
                b->useGravity = false;
                b->velocity = {};
            }
        };
        cut({0.5f, 4, -1}, Vector3{0.4f, 5, 0.2f}.Normalized() * 6.0f);
        const int dropAt = fall(-1);
        // The same cut again, up to the step the row disables the piece at.
        for (Rigidbody* b : bodies) b->gameObject().SetActive(false);
        for (Rigidbody* b : bodies) b->gameObject().SetActive(true);
        for (Rigidbody* b : bodies) b->angularVelocity = {};
        cut({0.5f, 4, -1}, Vector3{0.4f, 5, 0.2f}.Normalized() * 6.0f);
        const int disableAt = dropAt + row.disableFromFall;
        for (int step = 0; step <= disableAt; ++step) {
            if (row.changesStep && step == 2) dt = 0;
            if (row.changesStep && step == 3) dt = 1.0f / 30;
            Rigidbody::IntegrateAll(dt, physics.gravity, 1u << kLonely, true);
            if (step == 1 || step == disableAt) bodies[0]->FellBelow(kLevel);
        }
        release();
        same("released");
        for (Rigidbody* b : bodies) b->gameObject().SetActive(true);
        dt = 1.0f / 60;
        cut({-2, 6, 1}, Vector3{-0.3f, 5, 0.5f}.Normalized() * 5.0f);
        EXPECT_GT(fall(-1), 0) << row.name;
        same("fallen again");
        release();
        same("released again");
        for (Rigidbody* b : bodies) b->gameObject().SetActive(false);
    }
}
