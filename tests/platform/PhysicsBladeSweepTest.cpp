// The knife's blades against the caps' triggers: whatever the frame time and however fast the
// knife turns (below one turn per frame), each pass of a blade over a cap raises one exit, in the
// frame the blade leaves. The count is checked against a fine-stepped replay of the same turn.

#include "platform/physics/BladeSweep.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SweptBlade.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

using namespace engine;

namespace {

struct CapCounter : Component {
    std::map<const SweptBlade*, int> exits;
    void OnTriggerExit(Collider& other) override {
        if (auto* b = dynamic_cast<SweptBlade*>(&other)) ++exits[b];
    }
};

// Turns the knife by a set number of degrees each frame, as the knife's rotation step does.
struct Spinner : Component {
    SweptBlade* blade = nullptr;
    double degreesPerSecond = 0;
    bool on = false;
    std::vector<double> turns; // what it turned, frame by frame
    void Update() override {
        if (!on) return;
        double d = degreesPerSecond * Time::deltaTime();
        blade->Turn(static_cast<float>(d));
        turns.push_back(static_cast<float>(d));
    }
};

struct CapSpec {
    float radius, degrees, z;
    bool box;
};

// Four rings at the board's distances, 17 caps, one a little off the board plane and one a box
// unless `balls` only. A box's shape is worked out again every step; balls standing still are not.
std::vector<CapSpec> BoardCaps(bool balls) {
    std::vector<CapSpec> caps;
    const float radii[] = {3.45f, 4.7f, 6.0f, 7.37f};
    const int counts[] = {6, 4, 4, 3};
    for (int ring = 0; ring < 4; ++ring)
        for (int k = 0; k < counts[ring]; ++k)
            caps.push_back({radii[ring], 17.0f + ring * 11.0f + k * 360.0f / counts[ring], 0, false});
    caps[3].z = 0.25f;
    caps[8].box = !balls;
    return caps;
}

constexpr float kCapRadius = 0.35f;
constexpr float kBladeRadius = 0.08f;
constexpr float kBladeInner = 0.4f;
constexpr float kBladeOuter = 7.9f;

struct Board {
    Engine engine;
    PhysicsWorld physics{engine};
    Scene* scene = nullptr;
    std::vector<CapCounter*> caps;
    std::vector<Collider*> capColliders;
    SweptBlade* blade = nullptr;
    SweptBlade* second = nullptr;
    Spinner* spinner = nullptr;

    explicit Board(bool balls = false) {
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/AltMap1.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
        for (const CapSpec& c : BoardCaps(balls)) AddCap(c);
        GameObject& knife = scene->CreateObject("Knife");
        knife.transform().localRotation = Quaternion::AngleAxis(7, {0, 0, 1});
        knife.AddComponent<Rigidbody>().isKinematic = true;
        blade = &AddBlade(knife);
        GameObject& secondGo = knife.CreateChild("SecondKnife");
        secondGo.transform().localRotation = Quaternion::AngleAxis(180, {0, 0, 1});
        second = &AddBlade(secondGo);
        second->SetPivot({0, 0, 0}, {0, 0, 1});
        spinner = &knife.AddComponent<Spinner>();
        spinner->blade = blade;
    }
    void AddCap(const CapSpec& c) {
        GameObject& go = scene->CreateObject("Cap");
        float a = c.degrees * kDeg2Rad;
        go.transform().localPosition = {c.radius * std::cos(a), c.radius * std::sin(a), c.z};
        Collider* col;
        if (c.box) {
            auto& box = go.AddComponent<BoxCollider>();
            box.size = Vector3::One() * (kCapRadius * 1.2f);
            col = &box;
        } else {
            auto& s = go.AddComponent<SphereCollider>();
            s.radius = kCapRadius;
            col = &s;
        }
        col->isTrigger = true;
        capColliders.push_back(col);
        caps.push_back(&go.AddComponent<CapCounter>());
    }
    static SweptBlade& AddBlade(GameObject& go) {
        auto& b = go.AddComponent<SweptBlade>();
        b.isTrigger = true;
        b.innerRadius = kBladeInner;
        b.outerRadius = kBladeOuter;
        b.radius = kBladeRadius;
        return b;
    }
};

// Replays the blade's turn about `pivot` in steps of at most half a degree and counts, per cap,
// how often the blade's capsule stops touching the cap's shape.
int ReplayExits(const Collider& cap, double startDeg, const std::vector<double>& turns, Vector3 pivot = {}) {
    WorldShape capShape = cap.Shape();
    auto touching = [&](double deg) {
        double a = deg * (kPi / 180.0);
        Vector3 dir{float(std::cos(a)), float(std::sin(a)), 0};
        WorldShape s;
        s.core = WorldShape::Core::Segment;
        s.a = pivot + dir * kBladeInner;
        s.b = pivot + dir * kBladeOuter;
        s.radius = kBladeRadius;
        return Overlaps(s, capShape);
    };
    int exits = 0;
    double angle = startDeg;
    bool inside = touching(angle);
    for (double t : turns) {
        int n = std::max(1, int(std::ceil(std::fabs(t) / 0.5)));
        for (int i = 1; i <= n; ++i) {
            bool now = touching(angle + t * i / n);
            if (inside && !now) ++exits;
            inside = now;
        }
        angle += t;
    }
    return exits;
}

void RunAndCompare(Board& board, const std::vector<float>& frameTimes, double degreesPerSecond) {
    board.engine.Frame(frameTimes.front()); // blades start tracking where they stand
    board.spinner->degreesPerSecond = degreesPerSecond;
    board.spinner->on = true;
    for (float dt : frameTimes) board.engine.Frame(dt);
    for (std::size_t i = 0; i < board.caps.size(); ++i) {
        for (SweptBlade* b : {board.blade, board.second}) {
            double start = b == board.blade ? 7.0 : 187.0;
            int expected = ReplayExits(*board.capColliders[i], start, board.spinner->turns);
            ASSERT_GE(expected, 2);
            EXPECT_EQ(board.caps[i]->exits[b], expected) << "cap " << i << (b == board.blade ? " blade" : " second");
        }
    }
}

} // namespace

TEST(PhysicsBladeSweep, EveryPassOverEveryCapRaisesExactlyOneExitAtAnyFrameTimeAndSpeed) {
    const float frameTimes[] = {1.0f / 240, 1.0f / 60, 0.1f, 0.25f};
    const double turnsPerFrame[] = {0.003, 0.02, 0.11, 0.26, 0.49, 0.51, 0.74, 0.93, 0.999};
    for (float dt : frameTimes)
        for (double perFrame : turnsPerFrame)
            for (int sense : {1, -1}) {
                SCOPED_TRACE(::testing::Message() << "dt " << dt << ", turns per frame " << perFrame * sense);
                Board board;
                int frames = int(std::ceil(2.3 / perFrame));
                RunAndCompare(board, std::vector<float>(frames, dt), sense * perFrame * 360.0 / dt);
            }
}

// The boards below have balls only, as the game's: their keys stay from step to step, and what
// the blade keeps of them is used again.
TEST(PhysicsBladeSweep, TurnsOfMoreThanAWholeTurnInOneFrameCountEveryPass) {
    for (double perFrame : {1.0, 1.3, 2.5, 7.2})
        for (int sense : {1, -1}) {
            SCOPED_TRACE(::testing::Message() << "turns per frame " << perFrame * sense);
            Board board(true);
            int frames = int(std::ceil(2.3 / perFrame));
            RunAndCompare(board, std::vector<float>(frames, 1.0f / 60), sense * perFrame * 360.0 * 60);
        }
}

TEST(PhysicsBladeSweep, PassesEndingRightAtTheHalfTurnAreCountedOnce) {
    // Caps placed so that a pass of theirs ends just before, at or just after half a turn, the
    // angle where a step's turn runs over from one end of the circle to the other, either way.
    const float reach = kCapRadius + kBladeRadius;
    const float radii[] = {3.45f, 4.7f, 6.0f, 7.37f};
    const double offsets[] = {-0.3, -0.01, 0.0, 0.01, 0.3};
    for (int sense : {1, -1})
        for (double offset : offsets) {
            SCOPED_TRACE(::testing::Message() << "sense " << sense << ", " << offset << " degrees off");
            Board board(true);
            for (float r : radii) {
                double h = BladeSweep::HalfAngle(r, kBladeInner, kBladeOuter, reach) * (180.0 / kPi);
                board.AddCap({r, float(sense * (180.0 - h) + offset), 0, false});
            }
            RunAndCompare(board, std::vector<float>(150, 1.0f / 60), sense * 360.0);
        }
}

namespace {
// Spins the knife for `frames` frames at one turn a second, then clears what the caps heard and
// what the spinner turned: a run after it counts from where the blades stand.
void SpinAndForget(Board& board, int frames) {
    board.spinner->degreesPerSecond = 360;
    board.spinner->on = true;
    for (int i = 0; i < frames; ++i) board.engine.Frame(1.0f / 60);
    for (CapCounter* cap : board.caps) cap->exits.clear();
    board.spinner->turns.clear();
}

double Degrees(const SweptBlade& blade) { return blade.MeasureAngle() * (180.0 / kPi); }
} // namespace

TEST(PhysicsBladeSweep, CapsChangedBetweenFramesGiveTheirExitsWhereTheyAreNow) {
    struct Change {
        const char* what;
        void (*apply)(Board&);
    };
    const Change changes[] = {
        {"a cap moved to another ring",
         [](Board& b) { b.capColliders[2]->transform().localPosition = {0, -6.0f, 0}; }},
        {"a cap moved a little along its ring",
         [](Board& b) {
             b.capColliders[5]->transform().localPosition = {4.7f * std::cos(1.0f), 4.7f * std::sin(1.0f), 0};
         }},
        {"a cap moved and its shape read before the step",
         [](Board& b) {
             b.capColliders[3]->transform().localPosition = {0, 3.45f, 0};
             b.capColliders[3]->Bounds();
         }},
        {"a cap grown", [](Board& b) { static_cast<SphereCollider*>(b.capColliders[0])->radius = 0.6f; }},
        {"a cap made solid", [](Board& b) { b.capColliders[1]->isTrigger = false; }},
        {"a cap disabled and enabled again elsewhere",
         [](Board& b) {
             b.capColliders[4]->SetEnabled(false);
             b.engine.Frame(1.0f / 60);
             b.capColliders[4]->transform().localPosition = {-3.45f, 0.5f, 0};
             b.capColliders[4]->SetEnabled(true);
         }},
        {"a cap's object deactivated and activated again",
         [](Board& b) {
             b.capColliders[6]->gameObject().SetActive(false);
             b.engine.Frame(1.0f / 60);
             b.capColliders[6]->gameObject().SetActive(true);
         }},
        {"a cap added", [](Board& b) { b.AddCap({6.0f, 250.0f, 0, false}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Board board(true);
        board.engine.Frame(1.0f / 60);
        SpinAndForget(board, 37);
        change.apply(board);
        if (board.spinner->turns.size() > 0) { // a frame ran with the change half made
            for (CapCounter* cap : board.caps) cap->exits.clear();
            board.spinner->turns.clear();
        }
        const double start = Degrees(*board.blade), startSecond = Degrees(*board.second);
        for (int i = 0; i < 130; ++i) board.engine.Frame(1.0f / 60);
        for (std::size_t i = 0; i < board.caps.size(); ++i) {
            EXPECT_EQ(board.caps[i]->exits[board.blade], ReplayExits(*board.capColliders[i], start, board.spinner->turns))
                << "cap " << i;
            EXPECT_EQ(board.caps[i]->exits[board.second],
                      ReplayExits(*board.capColliders[i], startSecond, board.spinner->turns))
                << "cap " << i << ", second blade";
        }
    }
}

TEST(PhysicsBladeSweep, ABladeWhosePivotMovedSweepsAboutItsNewPivot) {
    // The first blade turns about its object's position until told otherwise; the second one
    // about the board's centre, wherever the knife is.
    const Vector3 pivot{0.6f, -0.9f, 0};
    for (bool told : {false, true}) {
        SCOPED_TRACE(told ? "pivot set where the knife was moved" : "knife moved");
        Board board(true);
        board.engine.Frame(1.0f / 60);
        SpinAndForget(board, 40);
        board.blade->transform().localPosition = pivot;
        if (told) {
            board.blade->SetPivot(pivot, {0, 0, 1});
            board.spinner->on = false;
            board.engine.Frame(1.0f / 60); // the blade starts again from where it stands
            SpinAndForget(board, 0);
        }
        const double start = Degrees(*board.blade), startSecond = Degrees(*board.second);
        for (int i = 0; i < 130; ++i) board.engine.Frame(1.0f / 60);
        int exits = 0;
        for (std::size_t i = 0; i < board.caps.size(); ++i) {
            exits += board.caps[i]->exits[board.blade];
            EXPECT_EQ(board.caps[i]->exits[board.blade],
                      ReplayExits(*board.capColliders[i], start, board.spinner->turns, pivot))
                << "cap " << i;
            EXPECT_EQ(board.caps[i]->exits[board.second],
                      ReplayExits(*board.capColliders[i], startSecond, board.spinner->turns))
                << "cap " << i << ", second blade";
        }
        EXPECT_GE(exits, int(board.caps.size())); // most caps are still in its reach
    }
}

TEST(PhysicsBladeSweep, FrameTimesThatChangeEveryFrameStillCountEachPassOnce) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> pick(1.0f / 240, 0.25f);
    for (double turnsPerSecond : {0.075, 0.6, 3.5}) {
        SCOPED_TRACE(::testing::Message() << turnsPerSecond << " turns per second");
        Board board;
        std::vector<float> times;
        float total = 0;
        while (total * turnsPerSecond < 2.3) {
            times.push_back(pick(rng));
            total += times.back();
        }
        RunAndCompare(board, times, turnsPerSecond * 360.0);
    }
}

TEST(PhysicsBladeSweep, BladeTurnedWithoutBookingIsSweptTheShortWay) {
    Board board;
    board.engine.Frame(0.1f);
    GameObject& knife = board.blade->gameObject();
    // 1 degree a frame straight on the transform, as a spin tween does: 2 turns.
    for (int i = 0; i < 720; ++i) {
        knife.transform().localRotation = Quaternion::AngleAxis(1, {0, 0, 1}) * knife.transform().localRotation;
        board.engine.Frame(0.1f);
    }
    for (CapCounter* cap : board.caps) {
        EXPECT_EQ(cap->exits[board.blade], 2);
        EXPECT_EQ(cap->exits[board.second], 2);
    }
}

namespace {
// Distance in the plane from a ball centre at (rho, alpha off the blade) to the blade's segment.
double PlaneDistance(double rho, double inner, double outer, double alpha) {
    double px = rho * std::cos(alpha), py = rho * std::sin(alpha);
    double t = std::clamp(px, inner, outer);
    return std::hypot(px - t, py);
}
} // namespace

TEST(PhysicsBladeSweep, HalfAngleIsWhereTheBallJustTouchesTheBlade) {
    struct Row {
        double rho, inner, outer, reach;
    };
    const Row touching[] = {{5, 0.4, 8, 0.5},  {3.45, 0.4, 7.9, 0.43}, {8.3, 0, 8, 0.5}, {7.37, 0.4, 7.4, 0.45},
                            {0.6, 0.5, 8, 0.3}, {0.3, 0.5, 8, 0.4},    {2, 1, 8, 2.5},   {1, 0, 8, 0.999}};
    for (const Row& r : touching) {
        double h = BladeSweep::HalfAngle(r.rho, r.inner, r.outer, r.reach);
        SCOPED_TRACE(::testing::Message() << "rho " << r.rho << " reach " << r.reach << " h " << h);
        ASSERT_GT(h, 0);
        ASSERT_LT(h, kPi);
        EXPECT_NEAR(PlaneDistance(r.rho, r.inner, r.outer, h), r.reach, 1e-9);
        EXPECT_LT(PlaneDistance(r.rho, r.inner, r.outer, h * 0.99), r.reach);
        EXPECT_GT(PlaneDistance(r.rho, r.inner, r.outer, std::min(h * 1.01, double(kPi))), r.reach);
    }
    EXPECT_EQ(BladeSweep::HalfAngle(8.6, 0, 8, 0.5), -1);   // out of reach of the tip
    EXPECT_EQ(BladeSweep::HalfAngle(0.2, 1.0, 8, 0.5), -1); // inside the blade's inner end
    EXPECT_GE(BladeSweep::HalfAngle(0.2, 0.1, 8, 0.5), std::acos(-1.0)); // over the pivot: always touching
    EXPECT_EQ(BladeSweep::HalfAngle(5, 0, 8, -0.1), -1);
}

TEST(PhysicsBladeSweep, ExitsAreCountedOnceAcrossStepsThatMeetOnTheEdge) {
    const double h = 0.1, ball = 1.0;
    // Forwards the pass ends at ball + h, backwards at ball - h: steps that meet exactly there
    // (or anywhere else) share the pass between them once.
    for (double edge : {ball + h, ball - h, 0.7, 1.05}) {
        EXPECT_EQ(BladeSweep::CountExits(ball, 0.5, edge, h) + BladeSweep::CountExits(ball, edge, 1.5, h), 1) << edge;
        EXPECT_EQ(BladeSweep::CountExits(ball, 1.5, edge, h) + BladeSweep::CountExits(ball, edge, 0.5, h), 1) << edge;
    }
    // Several turns in one step are several passes; none without a turn or without overlap.
    EXPECT_EQ(BladeSweep::CountExits(ball, 0, 3 * 2 * kPi, h), 3);
    EXPECT_EQ(BladeSweep::CountExits(ball, 0.5, 0.5, h), 0);
    EXPECT_EQ(BladeSweep::CountExits(ball, 0, 6, -1), 0);
    EXPECT_EQ(BladeSweep::CountExits(ball, 0, 6, kPi), 0);
}
