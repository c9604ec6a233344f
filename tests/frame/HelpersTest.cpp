#include "frame/Helpers.h"

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Component.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

struct HelpersTest : ::testing::Test {
    void SetUp() override { Helpers::ResetStatics(); }
    void TearDown() override { Helpers::ResetStatics(); }
};

// Two tasks waiting on the one shared wait, started in different frames.
struct Waiter : Component {
    int done = 0;
    Task WaitHalf() {
        co_await Helpers::GetWait(0.5f);
        ++done;
    }
};

} // namespace

TEST_F(HelpersTest, GetWaitSharesOneObjectPerExactDuration) {
    const Seconds& a = Helpers::GetWait(0.5f);
    EXPECT_EQ(&a, &Helpers::GetWait(0.5f));
    EXPECT_NE(&a, &Helpers::GetWait(0.25f));
    EXPECT_NE(&a, &Helpers::GetWait(std::nextafter(0.5f, 1.0f)));
    EXPECT_EQ(a.seconds, 0.5f);
    for (int i = 0; i < 100; ++i) Helpers::GetWait(0.1f * static_cast<float>(i % 3)); // no growth on repeats
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(&Helpers::GetWait(nan), &Helpers::GetWait(nan));
    EXPECT_EQ(Helpers::WaitCount(), 3u + 3u + 1u);
}

TEST_F(HelpersTest, SharedWaitServesTasksWaitingAtTheSameTime) {
    Time::ResetStatics();
    Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
    Scene* scene = engine.scenes().LoadSceneNow(0);
    auto& first = scene->CreateObject("a").AddComponent<Waiter>();
    auto& second = scene->CreateObject("b").AddComponent<Waiter>();
    (void)first.StartTask(first.WaitHalf());
    engine.Frame(0.25f);
    (void)second.StartTask(second.WaitHalf());
    engine.Frame(0.25f);
    EXPECT_EQ(first.done, 1);
    EXPECT_EQ(second.done, 0); // the second wait counts from its own start
    engine.Frame(0.25f);
    EXPECT_EQ(second.done, 1);
}

TEST_F(HelpersTest, IsOverUIIsTrueOverAButtonAndFalseOverEmptyScreen) {
    Time::ResetStatics();
    Input::ResetStatics();
    Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
    Scene* scene = engine.scenes().LoadSceneNow(0);
    ScriptedInputSource pointer;
    Subscription input = Input::Attach(engine, pointer);
    pointer.PointerDown({540, 200});
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(Helpers::IsOverUI()); // no event system: nothing counts as interface

    scene->CreateObject("EventSystem").AddComponent<EventSystem>();
    GameObject& canvas = scene->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& button = canvas.CreateChild("Upgrade.Speed");
    button.AddComponent<RectTransform>().SetBox({0, 0}, {200, 100}, {540, 200});
    button.AddComponent<Image>();
    button.AddComponent<Button>();
    EXPECT_TRUE(Helpers::IsOverUI());
    EXPECT_EQ(Helpers::eventDataCurrentPosition().position, (Vector2{540, 200}));
    ASSERT_EQ(Helpers::results().size(), 1u);
    EXPECT_EQ(Helpers::results()[0].gameObject.Get(), &button);

    pointer.MoveTo({540, 1500});
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(Helpers::IsOverUI());
    EXPECT_TRUE(Helpers::results().empty()); // a fresh list each call
    Input::ResetStatics();
}

TEST_F(HelpersTest, NearestPointProjectsOntoTheWholeLine) {
    struct Case {
        Vector3 start, end, point, expected;
    } cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, 5, 0}, {1, 0, 0}},
        {{0, 0, 0}, {2, 0, 0}, {7, 1, 3}, {7, 0, 0}},   // beyond the end: on the extension
        {{0, 0, 0}, {2, 0, 0}, {-3, 1, 0}, {-3, 0, 0}}, // before the start
        {{1, 1, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 r = Helpers::NearestPoint(c.start, c.end, c.point);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5);
        EXPECT_NEAR(r.z, c.expected.z, 1e-5);
    }
    EXPECT_EQ(Helpers::NearestPoint({1, 2, 3}, {1, 2, 3}, {5, 5, 5}), (Vector3{1, 2, 3}));
}

TEST_F(HelpersTest, DestroyAllChildrenDefersToTheEndOfTheFrame) {
    Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
    Scene* scene = engine.scenes().LoadSceneNow(0);
    GameObject& parent = scene->CreateObject("parent");
    parent.CreateChild("a");
    parent.CreateChild("b").CreateChild("grandchild");
    Helpers::DestroyAllChildren(parent.transform());
    EXPECT_EQ(parent.transform().childCount(), 2u);
    engine.Frame(0.016f);
    EXPECT_EQ(parent.transform().childCount(), 0u);
    GameObject& lonely = scene->CreateObject("lonely");
    Helpers::DestroyAllChildren(lonely.transform()); // nothing to do
    engine.Frame(0.016f);
    EXPECT_EQ(scene->roots().size(), 2u);
}

TEST_F(HelpersTest, WorldPositionOfCanvasElementMeetsTheElementsPlane) {
    Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
    Scene* scene = engine.scenes().LoadSceneNow(0);
    GameObject& canvas = scene->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& top = canvas.CreateChild("coin icon");
    RectTransform& icon = top.AddComponent<RectTransform>();
    icon.SetBox({0, 0}, {100, 100}, {540, 1920}); // top centre of the screen
    // Overlay canvas: the screen point is the world point.
    EXPECT_EQ(Helpers::GetWorldPositionOfCanvasElement(icon, nullptr), (Vector2{540, 1920}));

    // A camera 10 units in front of the plane z = 0, looking at it: the top edge of its 60 degree
    // view meets the plane 10 tan 30 above the centre.
    GameObject& camObject = scene->CreateObject("Main Camera");
    camObject.transform().localPosition = {0, 0, -10};
    Camera& camera = camObject.AddComponent<Camera>();
    Vector2 w = Helpers::GetWorldPositionOfCanvasElement(icon, &camera);
    EXPECT_NEAR(w.x, 0, 1e-3);
    EXPECT_NEAR(w.y, 10 * std::tan(30 * kDeg2Rad), 1e-3);

    camObject.transform().localRotation = Quaternion::Euler(0, 180, 0); // looking away from the plane
    EXPECT_EQ(Helpers::GetWorldPositionOfCanvasElement(icon, &camera), (Vector2{}));
}
