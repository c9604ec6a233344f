#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "TweenTestFixture.h"

using namespace engine;

TEST_F(TweenFixture, TransformTweenOfADestroyedObjectEndsWithoutCompleting) {
    GameObject& piece = scene->CreateObject("piece");
    bool completed = false;
    int kills = 0;
    Tween t = tweens.Move(piece.transform(), {0, 5, 0}, 1.0f).OnComplete([&] { completed = true; }).OnKill([&] {
        ++kills;
    });
    engine.Frame(0.1f);
    engine.Destroy(&piece);
    engine.Frame(0.1f); // destroyed at the end of this frame
    engine.Frame(0.1f); // the tween notices and goes away without touching the freed object
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenFixture, LinkedGetterTweenDiesWithItsObject) {
    GameObject& sky = scene->CreateObject("sky");
    float percentage = 0;
    Tween t = tweens.To(percentage, 1, 1.0f).SetLink(sky);
    engine.Destroy(&sky);
    Frames(2, 0.1f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, LinkBehavioursOnDeactivationAndReactivation) {
    struct Case {
        LinkBehaviour behaviour;
        bool aliveWhileOff;
        bool playsAfterReactivation;
        float valueWhileOff; // value after 0.2 s played, then 0.3 s with the object off
    } cases[] = {
        {LinkBehaviour::KillOnDestroy, true, true, 0.5f},
        {LinkBehaviour::KillOnDisable, false, false, 0.2f},
        {LinkBehaviour::PauseOnDisable, true, false, 0.2f},
        {LinkBehaviour::PauseOnDisablePlayOnEnable, true, true, 0.2f},
        {LinkBehaviour::CompleteOnDisable, false, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        GameObject& parent = scene->CreateObject("panel");
        GameObject& go = parent.CreateChild("element");
        float v = 0;
        Tween t = tweens.To(v, 1, 1.0f).SetEase(Ease::Linear).SetLink(go, c.behaviour);
        Frames(2, 0.1f);
        parent.SetActive(false); // inactive in the hierarchy through its parent
        Frames(3, 0.1f);
        EXPECT_NEAR(v, c.valueWhileOff, 1e-4);
        EXPECT_EQ(t.IsActive(), c.aliveWhileOff);
        parent.SetActive(true);
        const float before = v;
        Frames(1, 0.1f);
        EXPECT_EQ(v > before, c.playsAfterReactivation);
        t.Kill();
    }
}

TEST_F(TweenFixture, TransformTweensOfPositionAxesScaleAndRotation) {
    GameObject& root = scene->CreateObject("board");
    root.transform().localPosition = {10, 0, 0};
    GameObject& go = root.CreateChild("cap");
    Transform& t = go.transform();
    t.localPosition = {1, 2, 3};
    tweens.SetDefaultEase(Ease::Linear);
    tweens.MoveY(t, 4, 1.0f);
    tweens.LocalMoveZ(t, 5, 1.0f);
    tweens.Scale(t, Vector3{3, 1, 1}, 1.0f);
    engine.Frame(0.5f);
    EXPECT_NEAR(t.position().x, 11, 1e-4); // untouched axis
    EXPECT_NEAR(t.position().y, 3, 1e-4);
    EXPECT_NEAR(t.localPosition.z, 4, 1e-4);
    EXPECT_NEAR(t.localScale.x, 2, 1e-4);
    tweens.Move(t, {0, 0, 0}, 0.5f);
    engine.Frame(1.0f);
    EXPECT_NEAR(t.position().x, 0, 1e-4);
    EXPECT_NEAR(t.localPosition.x, -10, 1e-4);
}

// The knife spin: a whole turn about the world z axis, from wherever the knife stands.
TEST_F(TweenFixture, RotateByTurnsAboutTheAxisAndKeepsWholeTurns) {
    GameObject& knife = scene->CreateObject("knife");
    Transform& t = knife.transform();
    t.localRotation = Quaternion::Euler(0, 0, 30);
    tweens.RotateBy(t, Vector3{0, 0, 1}, -360, 1.0f, RotateSpace::World).SetEase(Ease::Linear);
    engine.Frame(0.25f);
    Vector3 r = t.rotation() * Vector3::Right();
    const float a = (30 - 90) * kDeg2Rad;
    EXPECT_NEAR(r.x, std::cos(a), 1e-4);
    EXPECT_NEAR(r.y, std::sin(a), 1e-4);
    engine.Frame(0.5f); // three quarters: a plain rotation to the end value would not turn at all
    r = t.rotation() * Vector3::Right();
    EXPECT_NEAR(r.x, std::cos((30 - 270) * kDeg2Rad), 1e-4);
    EXPECT_NEAR(r.y, std::sin((30 - 270) * kDeg2Rad), 1e-4);
}

TEST_F(TweenFixture, LocalRotateByTurnsAboutTheObjectsOwnAxis) {
    GameObject& piece = scene->CreateObject("piece");
    Transform& t = piece.transform();
    const Quaternion start = Quaternion::Euler(0, 90, 0);
    t.localRotation = start;
    tweens.RotateBy(t, Vector3::Right(), -160, 1.0f, RotateSpace::Local);
    engine.Frame(1.0f);
    const Quaternion expected = start * Quaternion::AngleAxis(-160, Vector3::Right());
    const Vector3 u = t.localRotation * Vector3::Up(), e = expected * Vector3::Up();
    EXPECT_NEAR(u.x, e.x, 1e-4);
    EXPECT_NEAR(u.y, e.y, 1e-4);
    EXPECT_NEAR(u.z, e.z, 1e-4);
}

TEST_F(TweenFixture, RotateToEulerAnglesTakesTheShortWay) {
    GameObject& go = scene->CreateObject("element");
    Transform& t = go.transform();
    tweens.LocalRotate(t, Vector3{0, 0, 90}, 1.0f).From(Vector3{0, 0, 0}).SetEase(Ease::Linear);
    engine.Frame(0.5f);
    EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-3);
}

// The upgrade panel sliding away: its anchored position, ended safely if the panel goes away.
TEST_F(TweenFixture, AnchoredPositionOfAnElementMovesAndEndsWithItsObject) {
    GameObject& panel = scene->CreateObject("UpgradePanel");
    RectTransform& rect = panel.AddComponent<RectTransform>();
    rect.anchoredPosition = {0, 0};
    Tween t = tweens.AnchorPos(rect, {0, -600}, 1.0f).SetEase(Ease::Linear);
    engine.Frame(0.5f);
    EXPECT_NEAR(rect.anchoredPosition.y, -300, 1e-3);
    EXPECT_EQ(tweens.KillAll(&rect), 1);
    Tween again = tweens.AnchorPos(rect, {0, 0}, 1.0f);
    engine.Destroy(&panel);
    Frames(2, 0.1f);
    EXPECT_FALSE(again.IsActive());
    EXPECT_FALSE(t.IsActive());
}
