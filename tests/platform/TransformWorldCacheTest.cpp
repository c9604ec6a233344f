// The world values a transform keeps must follow every way its chain can change: a local value of
// its own or of any parent written (whole, or with += and -=), the object moved to another parent
// (keeping its world place or not), or taken off its parent. Each case compares with a fresh
// chain that never kept anything, bit for bit.
#include "platform/core/Engine.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

template <class T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

struct Chain {
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
};

// root (moved, turned, scaled) > middle (turned, scaled) > leaf (offset)
Chain MakeChain(Scene& scene, const std::string& name) {
    GameObject& root = scene.CreateObject(name + ".root");
    root.transform().localPosition = {3, -2, 5};
    root.transform().localRotation = Quaternion::Euler({10, 20, 30});
    root.transform().localScale = {2, 2, 2};
    GameObject& middle = root.CreateChild(name + ".middle");
    middle.transform().localRotation = Quaternion::Euler({0, 0, 45});
    middle.transform().localScale = {1, 0.5f, 1};
    GameObject& leaf = middle.CreateChild(name + ".leaf");
    leaf.transform().localPosition = {1, 2, 0.25f};
    return {&root, &middle, &leaf};
}

struct TransformWorldCache : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    void SetUp() override {
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
};

void ExpectSameWorld(const Transform& kept, const Transform& fresh, const std::string& what) {
    EXPECT_TRUE(SameBits(kept.position(), fresh.position())) << what;
    EXPECT_TRUE(SameBits(kept.rotation(), fresh.rotation())) << what;
    EXPECT_TRUE(SameBits(kept.lossyScale(), fresh.lossyScale())) << what;
}

} // namespace

TEST_F(TransformWorldCache, EveryChangeOfTheChainReachesTheWorldValuesKeptBelowIt) {
    struct Case {
        std::string name;
        std::function<void(Chain&)> change;
    };
    const std::vector<Case> cases = {
        {"root moved", [](Chain& c) { c.root->transform().localPosition = {-1, 4, 2}; }},
        {"root moved by +=", [](Chain& c) { c.root->transform().localPosition += Vector3{0.5f, 0, 0}; }},
        {"root moved by -=", [](Chain& c) { c.root->transform().localPosition -= Vector3{0, 0.5f, 0}; }},
        {"root turned", [](Chain& c) { c.root->transform().Rotate({0, 15, 0}); }},
        {"root scaled", [](Chain& c) { c.root->transform().localScale = {1, 3, 1}; }},
        {"middle turned", [](Chain& c) { c.middle->transform().localRotation = Quaternion::Euler({5, 0, 90}); }},
        {"middle scaled", [](Chain& c) { c.middle->transform().localScale = {4, 1, 1}; }},
        {"leaf scaled", [](Chain& c) { c.leaf->transform().localScale = {1, 1, 0.5f}; }},
        {"middle placed in the world", [](Chain& c) { c.middle->transform().SetPosition({7, 7, 7}); }},
        {"leaf turned in the world", [](Chain& c) { c.leaf->transform().SetRotation(Quaternion::Euler({0, 90, 0})); }},
        {"leaf moved to the root, world place kept", [](Chain& c) { c.leaf->SetParent(c.root, true); }},
        {"leaf moved to the root, local values kept", [](Chain& c) { c.leaf->SetParent(c.root, false); }},
        {"middle taken off its parent", [](Chain& c) { c.middle->SetParent(nullptr, false); }},
    };
    for (const Case& k : cases) {
        Chain kept = MakeChain(*scene, "kept." + k.name);
        // Ask everything first, so that every level keeps its world values.
        for (GameObject* go : {kept.root, kept.middle, kept.leaf}) {
            go->transform().position();
            go->transform().rotation();
            go->transform().lossyScale();
        }
        k.change(kept);
        Chain fresh = MakeChain(*scene, "fresh." + k.name);
        k.change(fresh);
        ExpectSameWorld(kept.leaf->transform(), fresh.leaf->transform(), k.name + ": leaf");
        ExpectSameWorld(kept.middle->transform(), fresh.middle->transform(), k.name + ": middle");
    }
}

TEST_F(TransformWorldCache, ASphereFollowsItsParentsAndItsOwnCentreAndRadius) {
    Chain c = MakeChain(*scene, "ball");
    auto& sphere = c.leaf->AddComponent<SphereCollider>();
    const WorldShape first = sphere.Shape();
    EXPECT_TRUE(SameBits(sphere.Shape().a, first.a)); // asked again, nothing changed

    c.root->transform().localPosition = {0, 0, 0};
    EXPECT_TRUE(SameBits(sphere.Shape().a, c.leaf->transform().TransformPoint(sphere.center)));
    sphere.center = {0, 1, 0};
    EXPECT_TRUE(SameBits(sphere.Shape().a, c.leaf->transform().TransformPoint(sphere.center)));
    sphere.radius = 2;
    c.middle->transform().localScale = {1, 1, 3};
    EXPECT_FLOAT_EQ(sphere.Shape().radius, 2 * 2 * 3); // the largest axis of the world scale
}

// Under a root at the origin (the pools' root) world and local values are one, and the walks up
// stop there; the moment the root or anything above moves, the chain must be walked again.
TEST_F(TransformWorldCache, AChildOfAnUntouchedRootFollowsTheRootOnceItMoves) {
    struct Case {
        std::string name;
        std::function<void(GameObject& root, GameObject& piece, GameObject& other)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}},
        {"root moved", [](GameObject& r, GameObject&, GameObject&) { r.transform().localPosition = {0, -3, 1}; }},
        {"root turned", [](GameObject& r, GameObject&, GameObject&) { r.transform().Rotate({0, 30, 0}); }},
        {"root scaled", [](GameObject& r, GameObject&, GameObject&) { r.transform().localScale = {2, 1, 1}; }},
        {"root put under a moved object", [](GameObject& r, GameObject&, GameObject& o) { r.SetParent(&o, false); }},
        {"piece put under a moved object", [](GameObject&, GameObject& p, GameObject& o) { p.SetParent(&o, true); }},
        {"root moved and set back", [](GameObject& r, GameObject&, GameObject&) {
             r.transform().localPosition = {1, 1, 1};
             r.transform().localPosition = {0, 0, 0};
         }},
        {"root moved, piece placed in the world", [](GameObject& r, GameObject& p, GameObject&) {
             r.transform().localPosition = {1, 2, 3};
             p.transform().SetPosition({4, 4, 4});
             p.transform().SetRotation(Quaternion::Euler({0, 0, 60}));
         }},
    };
    auto make = [this](const std::string& name) {
        GameObject& other = scene->CreateObject(name + ".other");
        other.transform().localPosition = {5, 0, -2};
        other.transform().localRotation = Quaternion::Euler({0, 45, 0});
        GameObject& root = scene->CreateObject(name + ".root");
        GameObject& piece = root.CreateChild(name + ".piece");
        piece.transform().SetPosition({1, 2, 0.5f});
        piece.transform().SetRotation(Quaternion::Euler({20, 0, 0}));
        return std::tuple<GameObject*, GameObject*, GameObject*>{&root, &piece, &other};
    };
    for (const Case& k : cases) {
        auto [root, piece, other] = make("kept." + k.name);
        auto& ball = piece->AddComponent<SphereCollider>();
        ball.center = {0, 0.5f, 0};
        ball.Shape();
        piece->transform().position();
        piece->transform().rotation();
        k.change(*root, *piece, *other);
        auto [freshRoot, freshPiece, freshOther] = make("fresh." + k.name);
        k.change(*freshRoot, *freshPiece, *freshOther);
        ExpectSameWorld(piece->transform(), freshPiece->transform(), k.name);
        EXPECT_TRUE(SameBits(ball.Shape().a, freshPiece->transform().TransformPoint(ball.center))) << k.name;
        EXPECT_TRUE(SameBits(piece->transform().InverseTransformPoint({1, 1, 1}),
                             freshPiece->transform().InverseTransformPoint({1, 1, 1})))
            << k.name;
    }
}

namespace {
// TransformPoint as the chain defines it: each level turns and scales the point and adds its
// position, up to the first level that changes nothing.
Vector3 PointByLevels(const Transform& t, Vector3 local) {
    Vector3 v = t.localRotation * Vector3::Scale(local, t.localScale) + t.localPosition;
    for (const Transform* p = t.parent(); p && !p->Untransformed(); p = p->parent())
        v = p->localRotation * Vector3::Scale(v, p->localScale) + p->localPosition;
    return v;
}
} // namespace

// The origin of an object is answered from its kept world position; that must be what the levels
// give bit for bit, also where a zero's sign or a NaN would tell them apart.
TEST_F(TransformWorldCache, TheOriginOfAnObjectIsThePointItsLevelsGive) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string name;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const std::vector<Case> cases = {
        {"plain", {1, 2, 3}, Quaternion::Euler({10, 20, 30}), {1, 1, 1}},
        {"at the origin", {0, 0, 0}, Quaternion::Euler({0, 90, 0}), {1, 1, 1}},
        {"negative zeros", {-0.0f, 2, -0.0f}, Quaternion::Euler({10, 200, 30}), {1, 1, 1}},
        {"negative scale", {-0.0f, 0, 1}, {-0.5f, 0.5f, -0.5f, -0.5f}, {-1, 2, -3}},
        {"infinite scale", {1, 2, 3}, Quaternion::Identity(), {inf, 1, 1}},
        {"NaN turn", {1, 2, 3}, {nan, 0, 0, 1}, {1, 1, 1}},
        {"NaN position", {nan, 2, 3}, Quaternion::Identity(), {1, 1, 1}},
        {"huge position", {3e38f, 3e38f, 3e38f}, Quaternion::Identity(), {1, 1, 1}},
        {"negative zero in y only", {1, -0.0f, 3}, Quaternion::Euler({0, 0, 75}), {1, 1, 1}},
        {"infinite w", {1, 2, 3}, {0, 0, 0, inf}, {1, 1, 1}},
        {"NaN scale", {1, 2, 3}, Quaternion::Identity(), {1, 1, nan}},
    };
    for (const Case& k : cases) {
        for (bool movedRoot : {false, true}) {
            GameObject& root = scene->CreateObject("root." + k.name);
            if (movedRoot) root.transform().localRotation = Quaternion::Euler({0, 0, 30});
            GameObject& piece = root.CreateChild("piece." + k.name);
            for (bool asked : {false, true}) {
                piece.transform().localPosition = k.position;
                piece.transform().localRotation = k.rotation;
                piece.transform().localScale = k.scale;
                if (asked) piece.transform().position(); // kept from here on
                const std::string what = k.name + (movedRoot ? " under a turned root" : "") + (asked ? ", kept" : "");
                for (Vector3 origin : {Vector3{0, 0, 0}, Vector3{-0.0f, 0, -0.0f}})
                    EXPECT_TRUE(SameBits(piece.transform().TransformPoint(origin), PointByLevels(piece.transform(), origin)))
                        << what;
            }
        }
    }
}

// Placing an object in the world in one write lands it where setting the position and then the
// rotation does, under a moved, turned and scaled parent, under a parent that changes nothing,
// and with no parent.
TEST_F(TransformWorldCache, PositionAndRotationInOneWriteMatchTwoWrites) {
    const Vector3 at{0.5f, -1.25f, 3};
    const Quaternion turn = Quaternion::Euler({15, -40, 70});
    for (int parent = 0; parent < 3; ++parent) {
        GameObject* objects[2];
        for (GameObject*& go : objects) {
            if (parent == 0) go = MakeChain(*scene, "turned").leaf;
            else if (parent == 1) go = &scene->CreateObject("plain").CreateChild("child");
            else go = &scene->CreateObject("alone");
        }
        objects[0]->transform().SetPositionAndRotation(at, turn);
        objects[1]->transform().SetPosition(at);
        objects[1]->transform().SetRotation(turn);
        EXPECT_TRUE(SameBits(Vector3(objects[0]->transform().localPosition), Vector3(objects[1]->transform().localPosition)))
            << parent;
        EXPECT_TRUE(SameBits(Quaternion(objects[0]->transform().localRotation),
                             Quaternion(objects[1]->transform().localRotation)))
            << parent;
        ExpectSameWorld(objects[0]->transform(), objects[1]->transform(), "parent " + std::to_string(parent));
    }
}

// A ball keeps its shape while nothing it is made from changes; each change alone, made after the
// shape was kept, must give what a ball that never kept anything gives, bit for bit.
TEST_F(TransformWorldCache, AKeptBallFollowsEachChangeAlone) {
    static const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string name;
        std::function<void(GameObject& root, GameObject& piece, SphereCollider& ball)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject&, GameObject&, SphereCollider&) {}},
        {"radius", [](GameObject&, GameObject&, SphereCollider& b) { b.radius = 0.75f; }},
        {"radius to -0", [](GameObject&, GameObject&, SphereCollider& b) { b.radius = -0.0f; }},
        {"centre off the origin", [](GameObject&, GameObject&, SphereCollider& b) { b.center = {0, 0.25f, 0}; }},
        {"centre to -0", [](GameObject&, GameObject&, SphereCollider& b) { b.center = {-0.0f, 0, -0.0f}; }},
        {"piece moved", [](GameObject&, GameObject& p, SphereCollider&) { p.transform().localPosition = {2, -1, 0}; }},
        {"piece moved to -0", [](GameObject&, GameObject& p, SphereCollider&) {
             p.transform().localPosition = {-0.0f, 1, 0};
         }},
        {"piece moved to NaN", [](GameObject&, GameObject& p, SphereCollider&) {
             p.transform().localPosition = {nan, 1, 0};
         }},
        {"piece turned", [](GameObject&, GameObject& p, SphereCollider&) { p.transform().Rotate({0, 0, 40}); }},
        {"piece scaled", [](GameObject&, GameObject& p, SphereCollider&) { p.transform().localScale = {1, -3, 2}; }},
        {"root moved", [](GameObject& r, GameObject&, SphereCollider&) { r.transform().localPosition = {0, 4, 0}; }},
        {"root turned", [](GameObject& r, GameObject&, SphereCollider&) { r.transform().Rotate({0, 30, 0}); }},
        {"root scaled", [](GameObject& r, GameObject&, SphereCollider&) { r.transform().localScale = {2, 1, 1}; }},
    };
    auto make = [this](const std::string& name, bool turnedRoot) {
        GameObject& root = scene->CreateObject(name + ".root");
        if (turnedRoot) root.transform().localRotation = Quaternion::Euler({0, 0, 20});
        GameObject& piece = root.CreateChild(name + ".piece");
        piece.transform().SetPositionAndRotation({1, 2, 0.5f}, Quaternion::Euler({20, 0, 0}));
        auto& ball = piece.AddComponent<SphereCollider>();
        return std::pair<GameObject*, SphereCollider*>{&root, &ball};
    };
    for (const Case& k : cases) {
        for (bool turnedRoot : {false, true}) {
            const std::string what = k.name + (turnedRoot ? " under a turned root" : "");
            auto [root, ball] = make("kept." + what, turnedRoot);
            ball->gameObject().transform().position(); // kept, so the shape is read from it
            ball->gameObject().transform().lossyScale();
            ball->CurrentShape();
            k.change(*root, ball->gameObject(), *ball);
            auto [freshRoot, fresh] = make("fresh." + what, turnedRoot);
            k.change(*freshRoot, fresh->gameObject(), *fresh);
            const WorldShape& got = ball->CurrentShape();
            const Transform& t = fresh->gameObject().transform();
            EXPECT_TRUE(SameBits(got.a, t.TransformPoint(fresh->center))) << what;
            const Vector3 s = t.lossyScale();
            EXPECT_TRUE(SameBits(got.radius, fresh->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)})))
                << what;
            EXPECT_TRUE(SameBits(ball->CurrentShape().a, got.a)) << what << ", asked again";
        }
    }
}

// An object set to one world place again and again keeps the local place its parents gave for
// it; each change after it was kept, of the place asked for or of any level above, must give
// what the plain write gives on an object that never kept anything, bit for bit.
TEST_F(TransformWorldCache, AKeptLocalPlaceServesOnlyTheSamePointUnderTheSameParents) {
    const Vector3 at{0.5f, -1.25f, 3};
    const Quaternion turn = Quaternion::Euler({15, -40, 70});
    struct Case {
        std::string name;
        std::function<void(Chain&)> change;
        Vector3 nextAt;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Chain&) {}, at},
        {"another point", [](Chain&) {}, {0.5f, -1.25f, 2}},
        {"middle moved", [](Chain& c) { c.middle->transform().localPosition = {0, 1, 0}; }, at},
        {"root turned", [](Chain& c) { c.root->transform().Rotate({0, 0, 5}); }, at},
        {"root scaled", [](Chain& c) { c.root->transform().localScale = {1, 3, 1}; }, at},
        {"taken to another parent", [this](Chain& c) {
             GameObject& other = scene->CreateObject("other");
             other.transform().localPosition = {-4, 0, 1};
             c.leaf->transform().SetParent(&other.transform(), false);
         }, at},
    };
    for (const Case& k : cases) {
        Chain kept = MakeChain(*scene, "kept." + k.name);
        LocalPointMemo memo;
        kept.leaf->transform().SetPositionAndRotation(at, turn, memo);
        k.change(kept);
        kept.leaf->transform().SetPositionAndRotation(k.nextAt, turn, memo);
        Chain fresh = MakeChain(*scene, "fresh." + k.name);
        k.change(fresh);
        fresh.leaf->transform().SetPositionAndRotation(k.nextAt, turn);
        EXPECT_TRUE(SameBits(Vector3(kept.leaf->transform().localPosition), Vector3(fresh.leaf->transform().localPosition)))
            << k.name;
        EXPECT_TRUE(SameBits(Quaternion(kept.leaf->transform().localRotation),
                             Quaternion(fresh.leaf->transform().localRotation)))
            << k.name;
        ExpectSameWorld(kept.leaf->transform(), fresh.leaf->transform(), k.name);
    }
}
