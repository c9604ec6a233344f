#include "frame/Helpers.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

struct HelpersTest : ::testing::Test {
    void SetUp() override { Helpers::ResetStatics(); }
    void TearDown() override {
        Helpers::SetEventSystem({}, {});
        Helpers::ResetStatics();
    }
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

TEST_F(HelpersTest, IsOverUIReportsWhetherTheRayCastHitsAnything) {
    EXPECT_FALSE(Helpers::IsOverUI()); // no event system yet
    Vector2 pointer{100, 200};
    // One button covering x 0..300, y 0..300.
    Helpers::SetEventSystem([&] { return pointer; },
                            [](const Helpers::PointerEventData& e, std::vector<Helpers::RaycastResult>& out) {
                                if (e.position.x <= 300 && e.position.y <= 300) out.push_back({});
                            });
    EXPECT_TRUE(Helpers::IsOverUI());
    EXPECT_EQ(Helpers::eventDataCurrentPosition().position, (Vector2{100, 200}));
    pointer = {800, 1500};
    EXPECT_FALSE(Helpers::IsOverUI());
    EXPECT_TRUE(Helpers::results().empty()); // a fresh list each call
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
    GameObject& element = scene->CreateObject("coin icon");
    element.transform().localPosition = {540, 960, 0};
    // Overlay canvas: the screen point is the world point.
    EXPECT_EQ(Helpers::GetWorldPositionOfCanvasElement(element.transform(), {}), (Vector2{540, 960}));
    // A camera at z = -10 whose rays spread out: x and y double by the element's plane at z = 0.
    auto camera = [](Vector2 s, Vector3& origin, Vector3& dir) {
        origin = {0, 0, -10};
        dir = Vector3{s.x * 2, s.y * 2, 10}.Normalized();
        return true;
    };
    const Vector2 w = Helpers::GetWorldPositionOfCanvasElement(element.transform(), camera);
    EXPECT_NEAR(w.x, 1080, 1e-1);
    EXPECT_NEAR(w.y, 1920, 1e-1);
    auto failing = [](Vector2, Vector3&, Vector3&) { return false; };
    EXPECT_EQ(Helpers::GetWorldPositionOfCanvasElement(element.transform(), failing), (Vector2{}));
    auto alongThePlane = [](Vector2, Vector3& origin, Vector3& dir) {
        origin = {0, 0, -10};
        dir = {1, 0, 0};
        return true;
    };
    EXPECT_EQ(Helpers::GetWorldPositionOfCanvasElement(element.transform(), alongThePlane), (Vector2{}));
}
