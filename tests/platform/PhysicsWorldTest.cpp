/*
 * Exercises the overlap test between shapes and the way a physics world tells two objects that
 * their colliders have parted. The fixture's helpers place triggers, moving balls and a turning
 * blade in a scene, and engine frames then move the bodies and step the world. Every Listener
 * writes what it hears into one shared list, so a test compares that list with the partings it
 * expects. Changes made between frames, such as a new layer, a disabled collider or a turned
 * blade, are judged at the next step, which is why nearly each test alternates a change with a
 * run. The enabled colliders are kept in static lists that outlive a single world, and a few tests
 * look at those directly.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SweptBlade.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Exit calls in the order they came, each as "hearer<other": "cap<piece" means that cap was told
// of piece leaving. It is global because listeners have no way to the fixture, so SetUp has to
// clear it.
std::vector<std::string> heard;

// Records each exit before running the test's own reaction. A handler that throws or destroys
// objects has therefore already left its entry in the list.
struct Listener : Component {
    std::function<void(Collider&)> onExit;
    void OnTriggerExit(Collider& other) override {
        heard.push_back(gameObject().name() + "<" + other.gameObject().name());
        // An empty std::function throws when called, and most tests set no reaction.
        if (onExit) onExit(other);
    }
};

// The engine is declared before the physics world because the world is built from it; members are
// destroyed in reverse order, so the world goes first.
struct PhysicsWorldFixture : ::testing::Test {
    Engine engine;
    PhysicsWorld physics{engine};
    Scene* scene = nullptr;
    void SetUp() override {
        heard.clear();
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    // The trigger keeps the collider's default radius; tests that need a tighter one set it
    // afterwards.
    GameObject& Trigger(const char* name, Vector3 at) {
        GameObject& go = scene->CreateObject(name);
        go.transform().localPosition = at;
        go.AddComponent<SphereCollider>().isTrigger = true;
        go.AddComponent<Listener>();
        return go;
    }
    // A solid ball without gravity, so its path is its start plus velocity times time. At the
    // default frame of 0.1, a speed of 5 moves it 0.5 a step.
    GameObject& Mover(const char* name, Vector3 at, Vector3 velocity) {
        GameObject& go = scene->CreateObject(name);
        go.transform().localPosition = at;
        go.AddComponent<SphereCollider>().radius = 0.25f;
        auto& body = go.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.velocity = velocity;
        go.AddComponent<Listener>();
        return go;
    }
    // A listening blade 4 long about the origin, turned 30 degrees short of the +x axis.
    SweptBlade& Knife(int layer = 0) {
        GameObject& go = scene->CreateObject("knife");
        go.SetLayer(layer);
        // Starting at -30 degrees, Turn(60) ends at +30, so the blade crosses the +x axis in the
        // middle of a single step and rests on it at neither end.
        go.transform().localRotation = Quaternion::AngleAxis(-30, {0, 0, 1});
        auto& blade = go.AddComponent<SweptBlade>();
        blade.isTrigger = true;
        blade.outerRadius = 4;
        go.AddComponent<Listener>();
        return blade;
    }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    using V = std::vector<std::string>;
};

} // namespace

// Each row is asked both ways round, since the answer must not depend on which shape comes first.
// The distances lie close to the limit: a sphere at (1.3, 1.3) is about 0.42 from the corner (1,
// 1) of an unturned box, so radius 0.5 reaches it.
TEST(PhysicsShapes, OverlapOfSpheresCapsulesAndBoxes) {
    // Core is left at its default, which here stands for a single point grown by the radius.
    auto sphere = [](Vector3 c, float r) {
        WorldShape s;
        s.a = c;
        s.radius = r;
        return s;
    };
    auto capsule = [](Vector3 a, Vector3 b, float r) {
        WorldShape s;
        s.core = WorldShape::Core::Segment;
        s.a = a;
        s.b = b;
        s.radius = r;
        return s;
    };
    // The axes are the unit directions of the turned box and halfExtents is measured along them,
    // so a turn of 45 degrees makes a unit box reach about 1.41 along x. That is why it meets a
    // box whose near face is at 2.2 - 1 = 1.2.
    auto box = [](Vector3 c, Vector3 half, float turnZ) {
        WorldShape s;
        s.core = WorldShape::Core::Box;
        s.a = c;
        Quaternion q = Quaternion::AngleAxis(turnZ, {0, 0, 1});
        s.axes[0] = q * Vector3::Right();
        s.axes[1] = q * Vector3::Up();
        s.axes[2] = q * Vector3::Forward();
        s.halfExtents = half;
        return s;
    };
    struct Row {
        const char* what;
        WorldShape a, b;
        bool overlap;
    };
    const Row rows[] = {
        {"spheres touching", sphere({0, 0, 0}, 1), sphere({1.9f, 0, 0}, 1), true},
        {"spheres apart", sphere({0, 0, 0}, 1), sphere({2.1f, 0, 0}, 1), false},
        {"sphere beside capsule middle", sphere({0, 0.5f, 0}, 0.2f), capsule({-1, 0, 0}, {1, 0, 0}, 0.35f), true},
        {"sphere past capsule end", sphere({1.6f, 0, 0}, 0.2f), capsule({-1, 0, 0}, {1, 0, 0}, 0.35f), false},
        {"crossed capsules", capsule({-1, 0, 0}, {1, 0, 0}, 0.1f), capsule({0, -1, 0.15f}, {0, 1, 0.15f}, 0.1f), true},
        {"capsules over each other", capsule({-1, 0, 0}, {1, 0, 0}, 0.1f), capsule({0, -1, 0.3f}, {0, 1, 0.3f}, 0.1f),
         false},
        {"sphere by box corner", sphere({1.3f, 1.3f, 0}, 0.5f), box({0, 0, 0}, {1, 1, 1}, 0), true},
        {"sphere off turned box corner", sphere({1.3f, 1.3f, 0}, 0.3f), box({0, 0, 0}, {1, 1, 1}, 45), false},
        {"capsule through box", capsule({-3, 0.5f, 0}, {3, 0.5f, 0}, 0.1f), box({0, 0, 0}, {1, 1, 1}, 0), true},
        {"capsule above box", capsule({-3, 1.3f, 0}, {3, 1.3f, 0}, 0.1f), box({0, 0, 0}, {1, 1, 1}, 0), false},
        {"turned boxes overlapping", box({0, 0, 0}, {1, 1, 1}, 45), box({2.2f, 0, 0}, {1, 1, 1}, 0), true},
        {"boxes apart on a cross axis", box({0, 0, 0}, {1, 0.1f, 1}, 45), box({1.2f, -1.2f, 0}, {0.3f, 0.3f, 1}, 0),
         false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Overlaps(r.a, r.b), r.overlap) << r.what;
        EXPECT_EQ(Overlaps(r.b, r.a), r.overlap) << r.what << " (swapped)";
    }
}

// The ball starts at x = -1 and moves 0.5 a step: it is at 0 after two frames and at 1.5 after
// five. Entering is silent, and only the step that finds the pair apart raises the exit, once for
// each side.
TEST_F(PhysicsWorldFixture, LeavingATriggerTellsBothObjectsOnce) {
    Trigger("cap", {0, 0, 0});
    Mover("piece", {-1, 0, 0}, {5, 0, 0});
    Run(2); // inside by now
    EXPECT_TRUE(heard.empty());
    Run(3);
    EXPECT_EQ(heard, (V{"cap<piece", "piece<cap"}));
    // Steps after the parting must add nothing, which shows that the pair was forgotten when it
    // was told.
    Run(10);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(physics.exitsDelivered(), 2u);
}

// Switching a side off drops the pair without an exit, and the pair must not be remembered when
// that side returns. With the cap off, the piece goes from -0.3 to 1.7 in the 20 frames, so the
// cap comes back with the piece already outside.
TEST_F(PhysicsWorldFixture, SwitchedOffWhileInsideRaisesNothingNorDoesComingBackOutside) {
    struct Row {
        const char* what;
        std::function<void(GameObject& cap, GameObject& piece)> off, on;
    };
    const Row rows[] = {
        {"collider disabled", [](GameObject& c, GameObject&) { c.GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject& c, GameObject&) { c.GetComponent<Collider>()->SetEnabled(true); }},
        {"cap deactivated", [](GameObject& c, GameObject&) { c.SetActive(false); },
         [](GameObject& c, GameObject&) { c.SetActive(true); }},
        {"piece deactivated", [](GameObject&, GameObject& p) { p.SetActive(false); },
         [](GameObject&, GameObject& p) { p.SetActive(true); }},
    };
    for (const Row& r : rows) {
        heard.clear();
        GameObject& cap = Trigger("cap", {0, 0, 0});
        GameObject& piece = Mover("piece", {-0.5f, 0, 0}, {1, 0, 0});
        Run(2);
        r.off(cap, piece);
        Run(20); // the piece would have left meanwhile
        r.on(cap, piece);
        Run(5);
        EXPECT_TRUE(heard.empty()) << r.what;
        // The rows share one scene, so the objects must go before the next pair is made in the
        // same place.
        engine.DestroyNow(cap);
        engine.DestroyNow(piece);
    }
}

// A throw is caught for each call on its own: the piece still hears of the bad cap, and the good
// pair is told in full. The entries are counted rather than compared in order, as the order of the
// two caps is not part of the rule.
TEST_F(PhysicsWorldFixture, ThrowingHandlerIsLoggedAndTheOthersStillHear) {
    GameObject& bad = Trigger("bad", {0, 0, 0});
    bad.GetComponent<Listener>()->onExit = [](Collider&) { throw std::runtime_error("cap jammed"); };
    Trigger("good", {0, 0, 0});
    Mover("piece", {0, 0, 0}, {0, 2, 0});
    LogCapture log;
    Run(6);
    EXPECT_TRUE(log.Contains("OnTriggerExit"));
    EXPECT_TRUE(log.Contains("cap jammed"));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "good<piece"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "piece<bad"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "piece<good"), 1);
}

// Exits found in one step are delivered one after another, so a handler can remove objects that
// later calls would name. Each remaining call has to check again that both sides are still there
// and active.
TEST_F(PhysicsWorldFixture, HandlerThatDestroysOrDeactivatesOthersIsSafe) {
    GameObject& first = Trigger("first", {0, 0, 0});
    GameObject& second = Trigger("second", {0, 0, 0});
    GameObject& piece = Mover("piece", {0, 0, 0}, {0, 2, 0});
    Ref<GameObject> secondRef(&second);
    // Whichever cap hears first takes the piece away at once and turns the other cap off.
    auto grab = [&](GameObject& other) {
        // The other cap is held by a Ref taken by value, because the parameter is gone once grab
        // returns. The piece is held by reference, which is enough as only one of the two handlers
        // gets to run.
        return [&, o = Ref<GameObject>(&other)](Collider&) {
            if (o) o->SetActive(false);
            engine.DestroyNow(piece);
        };
    };
    first.GetComponent<Listener>()->onExit = grab(second);
    second.GetComponent<Listener>()->onExit = grab(first);
    Run(6);
    // One entry also fixes the order within a pair: the cap is told first. Had the piece been told
    // first, the cap's entry would have made two.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(secondRef);
}

// A blade is judged by the angle it swept since the last step, not by where it stands, so a cap
// passed within one step is met and left in that step.
TEST_F(PhysicsWorldFixture, BladeExitsReachTheCapAndTheKnife) {
    GameObject& cap = Trigger("cap", {3, 0, 0});
    cap.GetComponent<SphereCollider>()->radius = 0.3f;
    SweptBlade& blade = Knife();
    Run(1);
    blade.SetPivot({0, 0, 0}, {0, 0, 1}); // the same pivot again, as a knife may do each frame
    blade.Turn(60);                       // through the cap within one step
    Run(1);
    EXPECT_EQ(heard, (V{"cap<knife", "knife<cap"}));
    // While the blade is off, the turn of 300 takes it from +30 round to -30 again. Enabling it
    // must start the sweep from there; the next turn of 60 then passes the cap once more and
    // brings the count from two to four.
    blade.SetEnabled(false);
    blade.Turn(300);
    Run(1);
    blade.SetEnabled(true);
    Run(1);
    blade.Turn(60);
    Run(1);
    EXPECT_EQ(heard.size(), 4u); // the turn made while it was off raised nothing
}

// Ignoring a pair of layers silences both directions and leaves other pairs alone. The rows cover
// both ways a pair is found, by the sweep of standing and moving shapes and by the blade's turn.
TEST_F(PhysicsWorldFixture, LayersThatDoNotMeetHearNothingOfEachOther) {
    constexpr int kAll = -1; // the layer ignores every layer, itself included
    struct Row {
        const char* what;
        int capLayer, pieceLayer, knifeLayer;
        // Pairs of layers to ignore; kAll as the second number stands for each layer in turn, the
        // first one included.
        std::vector<std::pair<int, int>> ignored;
        V heard;
    };
    const V all{"cap<knife", "cap<piece", "knife<cap", "knife<piece", "piece<cap", "piece<knife"};
    const Row rows[] = {
        {"every layer meets every layer at first", 0, 8, 3, {}, all},
        {"the piece's layer ignores the caps'", 0, 8, 3, {{8, 0}}, {"cap<knife", "knife<cap", "knife<piece", "piece<knife"}},
        {"layers ignoring themselves still meet others", 0, 8, 3, {{8, 8}, {3, 3}, {0, 0}}, all},
        {"the knife's layer ignores the piece's", 0, 8, 3, {{3, 8}}, {"cap<knife", "cap<piece", "knife<cap", "piece<cap"}},
        {"a blade whose layer meets nothing", 0, 8, 3, {{3, kAll}}, {"cap<piece", "piece<cap"}},
        {"a piece whose layer meets nothing", 0, 8, 3, {{8, kAll}}, {"cap<knife", "knife<cap"}},
        {"one layer for all, ignoring itself", 5, 5, 5, {{5, 5}}, {}},
    };
    for (const Row& r : rows) {
        heard.clear();
        // The table of ignored layers belongs to the world, which the rows share, so what an
        // earlier row ignored has to be undone first.
        for (int a = 0; a < GameObject::kLayerCount; ++a)
            for (int b = 0; b < GameObject::kLayerCount; ++b) physics.IgnoreLayerCollision(a, b, false);
        for (auto [a, b] : r.ignored)
            for (int l = 0; l < GameObject::kLayerCount; ++l)
                if (b == kAll || b == l) physics.IgnoreLayerCollision(a, l);
        GameObject& cap = scene->CreateObject("cap");
        cap.SetLayer(r.capLayer); // before its collider is added: the collider takes it
        cap.transform().localPosition = {3, 0, 0};
        cap.AddComponent<SphereCollider>().isTrigger = true;
        cap.AddComponent<Listener>();
        // The ball rises 0.3 a step, so it is still near the blade's middle angle when the blade
        // passes in the second frame, and it is 2.7 up, clear of the cap, after the ninth.
        GameObject& piece = Mover("piece", {3, 0, 0}, {0, 3, 0}); // out of the cap after a few steps
        piece.SetLayer(r.pieceLayer);
        SweptBlade& blade = Knife(r.knifeLayer);
        Run(1);
        blade.Turn(60); // through the cap and the piece within one step
        Run(8);
        // Sorted because the order in which separate pairs are told is not fixed by this test; the
        // expected lists are written in sorted order.
        V got = heard;
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, r.heard) << r.what;
        for (GameObject* go : {&cap, &piece, &blade.gameObject()}) engine.DestroyNow(*go);
    }
}

// Making two layers ignore each other while a pair overlaps counts as a parting and is told.
// Letting them meet again finds the pair anew in silence, so a real exit later is heard as a
// second one.
TEST_F(PhysicsWorldFixture, APairThatStopsMeetingWhileInsidePartsOnceAndMeetsAgainAfter) {
    Trigger("cap", {0, 0, 0});
    GameObject& piece = Mover("piece", {0, 0, 0}, {0, 0, 0});
    piece.SetLayer(8);
    Run(2);
    EXPECT_TRUE(heard.empty());
    physics.IgnoreLayerCollision(8, 0);
    // Set as (8, 0) and read as (0, 8): the order of the two layers does not matter, and it is
    // undone below in the reversed order as well.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(0, 8));
    Run(2);
    EXPECT_EQ(heard, (V{"cap<piece", "piece<cap"}));
    physics.IgnoreLayerCollision(0, 8, false);
    Run(2); // inside again: nothing to hear
    EXPECT_EQ(heard.size(), 2u);
    piece.GetComponent<Rigidbody>()->velocity = {0, 5, 0};
    Run(3);
    EXPECT_EQ(heard.size(), 4u);
}

// The list of enabled colliders and the list of their layers run in parallel, index by index.
// Adding, removing or relabelling a collider has to change both, or a step would judge a collider
// by another one's layer.
TEST_F(PhysicsWorldFixture, TheEnabledCollidersKeepTheirLayersInStepThroughEveryChange) {
    // Each entry is compared with the collider's own layer and with its object's, so a stale copy
    // in either place is caught.
    auto inStep = [] {
        const auto& colliders = Collider::Enabled();
        const auto& layers = Collider::EnabledLayers();
        if (colliders.size() != layers.size()) return false;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (layers[i] != colliders[i]->layer() || colliders[i]->layer() != colliders[i]->gameObject().layer())
                return false;
        return true;
    };
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 5; ++i) {
        pieces.push_back(&Mover(("piece" + std::to_string(i)).c_str(), {float(i), 0, 0}, {}));
        pieces.back()->SetLayer(i + 1);
    }
    ASSERT_TRUE(inStep());
    pieces[1]->GetComponent<SphereCollider>()->SetEnabled(false); // from the middle
    // A disabled collider has no place in the lists, so this change must wait in the collider and
    // be there when it is enabled again.
    pieces[1]->SetLayer(9);                                        // while off
    pieces[3]->SetActive(false);
    EXPECT_TRUE(inStep());
    // If a removal fills the gap with the last entry, this collider has a new index, and the new
    // layer must be written there.
    pieces[4]->SetLayer(12); // moved into the middle by the removals
    pieces[1]->GetComponent<SphereCollider>()->SetEnabled(true);
    pieces[3]->SetActive(true);
    EXPECT_TRUE(inStep());
    pieces[0]->AddComponent<BoxCollider>(); // takes its object's layer
    engine.DestroyNow(*pieces[2]);
    EXPECT_TRUE(inStep());
}

// Triggers standing still are the board's caps: their pairs carry over from step to step until
// something they were found under changes.
TEST_F(PhysicsWorldFixture, TriggersStandingTogetherPartOnlyWhenWhatTheyMetUnderChanges) {
    // Each change is made between steps to a pair that has overlapped for five frames. The pair
    // parts only if it no longer qualifies: too far apart, on layers that ignore each other, under
    // one common body, or with no trigger left on either side. One remaining trigger is enough to
    // keep it.
    struct Row {
        const char* what;
        std::function<void(PhysicsWorldFixture&, GameObject& a, GameObject& b)> change;
        bool part;
    };
    const Row rows[] = {
        {"nothing", [](auto&, auto&, auto&) {}, false},
        {"one moved away", [](auto&, auto&, GameObject& b) { b.transform().localPosition = {5, 0, 0}; }, true},
        {"both shrunk in place",
         [](auto&, GameObject& a, GameObject& b) {
             // The centres are 0.5 apart, so two radii of 0.1 leave a gap of 0.3 although neither
             // object has moved.
             a.GetComponent<SphereCollider>()->radius = 0.1f;
             b.GetComponent<SphereCollider>()->radius = 0.1f;
         },
         true},
        {"their layers stop meeting", [](auto& f, auto&, auto&) { f.physics.IgnoreLayerCollision(3, 0); }, true},
        {"their holder made one body",
         [](auto&, GameObject& a, auto&) { a.parent()->AddComponent<Rigidbody>().isKinematic = true; }, true},
        {"one off and on again",
         [](auto&, auto&, GameObject& b) {
             // Switched off and on with no step between: the old pair may go in silence, but it is
             // found again at the next step and nothing is told.
             b.GetComponent<SphereCollider>()->SetEnabled(false);
             b.GetComponent<SphereCollider>()->SetEnabled(true);
         },
         false},
        {"one made solid",
         [](auto&, auto&, GameObject& b) { b.GetComponent<SphereCollider>()->isTrigger = false; }, false},
        {"both made solid",
         [](auto&, GameObject& a, GameObject& b) {
             a.GetComponent<SphereCollider>()->isTrigger = false;
             b.GetComponent<SphereCollider>()->isTrigger = false;
         },
         true},
        {"one moved away and its shape read before the step",
         [](auto&, auto&, GameObject& b) {
             b.transform().localPosition = {5, 0, 0};
             // Reading the bounds may bring the stored shape up to date before the step; the step
             // must still notice that the trigger has moved since the pair was found.
             b.GetComponent<SphereCollider>()->Bounds();
         },
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Loads the scene anew and clears the list for each row. The world stays the same one, so
        // the layers ignored by an earlier row are restored separately on the next line.
        SetUp();
        physics.IgnoreLayerCollision(3, 0, false);
        GameObject& a = Trigger("a", {0, 0, 0});
        a.SetLayer(3);
        GameObject& b = Trigger("b", {0.5f, 0, 0});
        GameObject& holder = scene->CreateObject("holder");
        // Both hang from one holder, so that a single Rigidbody added to it makes them parts of
        // the same body, and destroying it at the end of the row removes both.
        a.SetParent(&holder);
        b.SetParent(&holder);
        Run(5);
        EXPECT_EQ(heard, V{});
        r.change(*this, a, b);
        Run(3);
        std::sort(heard.begin(), heard.end());
        const V parted{"a<b", "b<a"};
        EXPECT_EQ(heard, r.part ? parted : V{});
        engine.DestroyNow(holder);
    }
}

// A refused call logs an error and changes nothing: the object keeps layer 7 and no valid pair
// becomes ignored, as a write outside the table might otherwise cause.
TEST_F(PhysicsWorldFixture, LayersOutOfRangeAreRefusedWithAnError) {
    GameObject& piece = Mover("piece", {0, 0, 0}, {0, 0, 0});
    piece.SetLayer(7);
    LogCapture log;
    piece.SetLayer(32);
    piece.SetLayer(-1);
    EXPECT_EQ(piece.layer(), 7);
    EXPECT_TRUE(log.Contains("layers are 0 to 31"));
    physics.IgnoreLayerCollision(0, 32);
    physics.IgnoreLayerCollision(-5, 0);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(0, 32));
    // Two refused SetLayer calls, two refused IgnoreLayerCollision calls and the one query with
    // layer 32 make five; the query answers false but logs as well.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    for (int a = 0; a < GameObject::kLayerCount; ++a)
        for (int b = 0; b < GameObject::kLayerCount; ++b) ASSERT_FALSE(physics.GetIgnoreLayerCollision(a, b));
}

// Uses no fixture, because the fixture's own world would already be current. Worlds nest: while
// the inner one lives it is current, and when it goes the outer one takes its place again. With no
// world at all, Current throws.
TEST(PhysicsWorldCurrent, NewestWorldIsCurrentUntilItGoes) {
    Engine engine;
    EXPECT_FALSE(PhysicsWorld::HasCurrent());
    EXPECT_THROW(PhysicsWorld::Current(), std::logic_error);
    {
        PhysicsWorld outer(engine);
        {
            PhysicsWorld inner(engine);
            EXPECT_EQ(&PhysicsWorld::Current(), &inner);
        }
        EXPECT_EQ(&PhysicsWorld::Current(), &outer);
    }
    EXPECT_FALSE(PhysicsWorld::HasCurrent());
}

// DestroyNow must take the colliders out of the static list at once, several on one object and
// those of children too, or the next step would reach freed ones.
TEST_F(PhysicsWorldFixture, ObjectRemovedAtOnceTakesAllItsCollidersAndItsChildrensOut) {
    // The list is shared by the whole process, so the count is taken here and not assumed to be
    // zero.
    std::size_t before = Collider::Enabled().size();
    GameObject& knife = scene->CreateObject("knife");
    knife.AddComponent<Listener>();
    knife.AddComponent<SweptBlade>();
    knife.AddComponent<BoxCollider>();
    knife.CreateChild("second").AddComponent<CapsuleCollider>();
    ASSERT_EQ(Collider::Enabled().size(), before + 3);
    engine.DestroyNow(knife);
    EXPECT_EQ(Collider::Enabled().size(), before);
    Run(1); // a step after it must not touch the removed colliders
}

// The cap is still a trigger, so the pair goes on when the piece turns solid. The change itself
// must raise no exit, and the fall afterwards, 0.5 a step, raises one on each side.
TEST_F(PhysicsWorldFixture, PieceThatStopsBeingATriggerInsideACapLeavesItOnceWhenItFallsOut) {
    Trigger("cap", {0, 0, 0});
    GameObject& piece = Mover("piece", {0, 0, 0}, {0, 0, 0});
    piece.GetComponent<Collider>()->isTrigger = true; // coming out of its cap
    Run(2);
    piece.GetComponent<Collider>()->isTrigger = false; // the cut
    Run(2);
    EXPECT_TRUE(heard.empty());
    piece.GetComponent<Rigidbody>()->velocity = {0, -5, 0};
    Run(5);
    EXPECT_EQ(heard, (V{"cap<piece", "piece<cap"}));
}

// The sweep starts each step from the last one's order: pieces overtaking each other, one coming
// up from far below the triggers (left out of the sweep until then) and one made mid-run must
// still leave every trigger they pass exactly once.
TEST_F(PhysicsWorldFixture, OvertakingAndReturningPiecesLeaveEveryTriggerOnce) {
    const char* caps[] = {"c0", "c2", "c4", "c6", "c8"};
    for (int k = 0; k < 5; ++k) Trigger(caps[k], {2.0f * k, 0, 0});
    const char* pieces[] = {"p0", "p1", "p2", "p3"};
    // The ones further back are faster: p3 starts at -3.1 with speed 4 and overtakes p0, which
    // starts at -1 with speed 1. The slowest still reaches x = 10 in the 11 seconds of the run,
    // past the last trigger at 8.
    for (int i = 0; i < 4; ++i) Mover(pieces[i], {-1.0f - 0.7f * i, 0, 0}, {1.0f + i, 0, 0});
    // It climbs 1 unit a step and stands at height 0 after step 50, so it really rests inside c2
    // for a step and does not jump over it.
    Mover("riser", {2, -50, 0}, {0, 20, 0});
    Run(20, 0.05f);
    Mover("late", {-1, 0, 0}, {6, 0, 0});
    Run(200, 0.05f);
    auto count = [](const std::string& text) {
        return std::count_if(heard.begin(), heard.end(), [&](const std::string& h) { return h == text; });
    };
    for (const char* p : {"p0", "p1", "p2", "p3", "late"})
        for (const char* c : caps) {
            EXPECT_EQ(count(std::string(c) + "<" + p), 1) << c << " and " << p;
            EXPECT_EQ(count(std::string(p) + "<" + c), 1) << p << " and " << c;
        }
    EXPECT_EQ(count("c2<riser"), 1);
    // Five pieces leave five triggers, told on both sides, which is 50, and the riser adds two for
    // c2. The total also shows that solid balls passing each other raise nothing.
    EXPECT_EQ(heard.size(), 2u * 5 * 5 + 2);
}

// A solid ball far from every trigger is left out of the sweep, but not out of a blade's reach:
// one past the caps, near the tip, still hears the blade go by; one as far below stays silent.
TEST_F(PhysicsWorldFixture, ASolidBallClearOfEveryTriggerStillMeetsTheBladeTip) {
    // The small radius keeps the cap's reach near the centre, so the ball at 3.9 lies well clear
    // of it and only the blade can bring the two into play.
    Trigger("cap", {1, 0, 0}).GetComponent<SphereCollider>()->radius = 0.3f;
    Mover("tip", {0, 3.9f, 0}, {0, 0, 0}); // at 90 degrees, near the 4-long tip
    // As far from the pivot as the tip ball but 3 units off the plane the blade turns in, so the
    // angle alone must not count as a hit.
    Mover("below", {0, 3.9f, -3}, {0, 0, 0});
    GameObject& knife = scene->CreateObject("knife");
    auto& blade = knife.AddComponent<SweptBlade>();
    blade.isTrigger = true;
    blade.outerRadius = 4;
    knife.AddComponent<Listener>();
    Run(1);
    blade.Turn(120); // from the cap at 0 degrees, over the tip ball at 90
    Run(1);
    auto heardOf = [](const std::string& text) { return std::count(heard.begin(), heard.end(), text); };
    EXPECT_EQ(heardOf("tip<knife"), 1);
    EXPECT_EQ(heardOf("knife<tip"), 1);
    EXPECT_EQ(heardOf("below<knife"), 0);
}

// A pair found in one step is reached without a lookup in the next step of the same world; a
// second world stepping the same colliders between them must find its own pairs, and neither
// may take the other's for gone.
TEST_F(PhysicsWorldFixture, TwoWorldsSteppingOnePieceInItsCapEachHearItLeaveOnce) {
    // Built on the same engine, so both worlds step within each frame and see the same colliders.
    PhysicsWorld second(engine);
    Trigger("cap", {0, 0, 0});
    GameObject& piece = Mover("piece", {0, 0, 0}, {0, 0, 0});
    Run(5);
    EXPECT_TRUE(heard.empty());
    piece.GetComponent<Rigidbody>()->velocity = {5, 0, 0};
    Run(5);
    // Each world counts its own deliveries, one to the cap and one to the piece. A world that lost
    // its pair to the other would count none, and one that took it for gone too early would have
    // been heard before the push.
    EXPECT_EQ(physics.exitsDelivered(), 2u);
    EXPECT_EQ(second.exitsDelivered(), 2u);
}
