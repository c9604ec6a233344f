// The tween pass asks whether targets and links are still alive only after an object or a
// component has been deleted somewhere. These cases make sure that no deletion slips by: a tween
// never writes into what is gone, however long the scene stood still before.
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "TweenTestFixture.h"

using namespace engine;

namespace {
constexpr float kFrame = 0.1f;
}

// Long quiet stretches first, so the pass has long stopped asking; then a deletion of each kind.
TEST_F(TweenFixture, ATargetDeletedAfterQuietFramesEndsItsTweenTheNextFrame) {
    enum class Gone { Object, ParentObject, LinkedObject, Element };
    for (Gone gone : {Gone::Object, Gone::ParentObject, Gone::LinkedObject, Gone::Element}) {
        SCOPED_TRACE(static_cast<int>(gone));
        GameObject& parent = scene->CreateObject("parent");
        GameObject& piece = parent.CreateChild("piece");
        auto& element = piece.AddComponent<RectTransform>();
        float value = 0;
        int kills = 0;
        Tween t;
        switch (gone) {
        case Gone::Object:
        case Gone::ParentObject: t = tweens.Move(piece.transform(), {0, 5, 0}, 10.0f); break;
        case Gone::LinkedObject: t = tweens.To(value, 1, 10.0f).SetLink(piece); break;
        case Gone::Element: t = tweens.AnchorPos(element, {5, 5}, 10.0f); break;
        }
        t.OnKill([&] { ++kills; });
        Frames(20, kFrame);
        ASSERT_TRUE(t.IsActive());
        if (gone == Gone::Element) engine.Destroy(&element);
        else engine.Destroy(gone == Gone::ParentObject ? &parent : &piece);
        engine.Frame(kFrame); // deleted at the end of this frame
        engine.Frame(kFrame);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(kills, 1);
        if (gone != Gone::ParentObject) engine.Destroy(&parent);
        engine.Frame(kFrame);
    }
}

// A tween inside a sequence whose own object goes while the timeline has not reached it yet: the
// sequence plays on, and that tween is skipped when its time comes, then and ever after.
TEST_F(TweenFixture, ASequenceSkipsATweenWhoseTargetWentBeforeItsTurn) {
    GameObject& keeper = scene->CreateObject("keeper");
    GameObject& late = scene->CreateObject("late");
    int lateUpdates = 0;
    bool completed = false;
    tweens.CreateSequence()
        .Append(tweens.MoveX(keeper.transform(), 4, 1.0f).SetEase(Ease::Linear))
        .Append(tweens.MoveY(late.transform(), 4, 1.0f).OnUpdate([&] { ++lateUpdates; }))
        .Append(tweens.MoveZ(keeper.transform(), 4, 1.0f).SetEase(Ease::Linear))
        .OnComplete([&] { completed = true; });
    Frames(3, kFrame);
    engine.Destroy(&late);
    Frames(5, kFrame); // the deletion, then quiet frames before the second tween's turn
    Frames(30, kFrame);
    EXPECT_EQ(lateUpdates, 0);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(keeper.transform().position().x, 4);
    EXPECT_FLOAT_EQ(keeper.transform().position().z, 4);
}

// Objects made and deleted during the pass itself (by a callback) are noticed in that same pass.
TEST_F(TweenFixture, ADeletionInsideACallbackIsSeenByTheTweensAfterIt) {
    GameObject& victim = scene->CreateObject("victim");
    int victimUpdates = 0;
    Tween first = tweens.To([] { return 0.0f; }, [](float) {}, 1, 0.5f);
    Tween second = tweens.Move(victim.transform(), {0, 1, 0}, 5.0f).OnUpdate([&] { ++victimUpdates; });
    Frames(4, kFrame);
    first.OnComplete([&] { engine.DestroyNow(victim); });
    const int before = victimUpdates;
    Frames(3, kFrame);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(victimUpdates, before);
}
