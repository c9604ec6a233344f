// Every kind of value a tween can move writes its own target, and only the part it owns: world
// moves go through the parent, local ones do not, one-axis moves leave the other axes alone.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "TweenTestFixture.h"

#include <functional>
#include <string>

using namespace engine;

namespace {
void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}
} // namespace

TEST_F(TweenFixture, EachTransformKindWritesItsOwnValueHalfWay) {
    struct Case {
        std::string name;
        std::function<Tween(TweenService&, Transform&)> make;
        std::function<Vector3(Transform&)> read;
        Vector3 expected; // at half of a linear tween, the child starting at local (1, 2, 3)
    } cases[] = {
        // The parent sits at (10, 0, 0) scaled by 2: the child's world start is (12, 4, 6).
        {"Move", [](TweenService& s, Transform& t) { return s.Move(t, {22, 14, 16}, 1); },
         [](Transform& t) { return t.position(); }, {17, 9, 11}},
        {"MoveX", [](TweenService& s, Transform& t) { return s.MoveX(t, 22, 1); },
         [](Transform& t) { return t.position(); }, {17, 4, 6}},
        {"MoveY", [](TweenService& s, Transform& t) { return s.MoveY(t, 14, 1); },
         [](Transform& t) { return t.position(); }, {12, 9, 6}},
        {"MoveZ", [](TweenService& s, Transform& t) { return s.MoveZ(t, 16, 1); },
         [](Transform& t) { return t.position(); }, {12, 4, 11}},
        {"LocalMove", [](TweenService& s, Transform& t) { return s.LocalMove(t, {3, 4, 5}, 1); },
         [](Transform& t) { return Vector3(t.localPosition); }, {2, 3, 4}},
        {"LocalMoveX", [](TweenService& s, Transform& t) { return s.LocalMoveX(t, 3, 1); },
         [](Transform& t) { return Vector3(t.localPosition); }, {2, 2, 3}},
        {"LocalMoveY", [](TweenService& s, Transform& t) { return s.LocalMoveY(t, 4, 1); },
         [](Transform& t) { return Vector3(t.localPosition); }, {1, 3, 3}},
        {"LocalMoveZ", [](TweenService& s, Transform& t) { return s.LocalMoveZ(t, 5, 1); },
         [](Transform& t) { return Vector3(t.localPosition); }, {1, 2, 4}},
        {"Scale", [](TweenService& s, Transform& t) { return s.Scale(t, {3, 5, 7}, 1); },
         [](Transform& t) { return Vector3(t.localScale); }, {2, 3, 4}},
        // Incremental loops add the change up: half of the second loop is 1.5 changes on.
        {"LocalMoveX incremental",
         [](TweenService& s, Transform& t) { return s.LocalMoveX(t, 3, 0.5f).SetLoops(3, LoopType::Incremental); },
         [](Transform& t) { return Vector3(t.localPosition); }, {4, 2, 3}},
        // A yoyo's second loop plays back: a quarter into it stands three quarters of the way.
        {"LocalMoveY yoyo", [](TweenService& s, Transform& t) { return s.LocalMoveY(t, 4, 0.25f).SetLoops(2, LoopType::Yoyo); },
         [](Transform& t) { return Vector3(t.localPosition); }, {1, 3.5f, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = scene->CreateObject("parent");
        parent.transform().localPosition = Vector3{10, 0, 0};
        parent.transform().localScale = Vector3{2, 2, 2};
        Transform& child = parent.CreateChild("child").transform();
        child.localPosition = Vector3{1, 2, 3};
        Tween t = c.make(tweens, child);
        t.SetEase(Ease::Linear);
        const float half = c.name == "LocalMoveY yoyo" ? 0.3125f : c.name == "LocalMoveX incremental" ? 0.75f : 0.5f;
        Frames(1, half);
        ExpectNear(c.read(child), c.expected);
        t.Kill();
    }
}

TEST_F(TweenFixture, FieldAndGetterTweensWriteEveryValueTheyHold) {
    float field = 2;
    Color color{0, 0, 0, 0};
    Vector2 anchor{4, 4};
    tweens.To(field, 4, 1).SetEase(Ease::Linear);
    tweens.To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 2, 3, 4}, 1).SetEase(Ease::Linear);
    tweens.To([&] { return anchor; }, [&](Vector2 v) { anchor = v; }, Vector2{0, 8}, 1).SetEase(Ease::Linear);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(field, 3);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 1);
    EXPECT_FLOAT_EQ(color.b, 1.5f);
    EXPECT_FLOAT_EQ(color.a, 2);
    EXPECT_FLOAT_EQ(anchor.x, 2);
    EXPECT_FLOAT_EQ(anchor.y, 6);
}
