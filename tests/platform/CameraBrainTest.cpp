#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/VirtualCamera.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CameraBrainFixture : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    void SetUp() override {
        Time::ResetStatics();
        VirtualCamera::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
        GameObject& main = scene->CreateObject("Main Camera");
        camera = &main.AddComponent<Camera>();
        brain = &main.AddComponent<CameraBrain>();
    }
    VirtualCamera& MakeCamera(const char* name, float x, int priority = 10, float fov = 60) {
        GameObject& go = scene->CreateObject(name);
        go.transform().localPosition = {x, 0, -10};
        auto& vc = go.AddComponent<VirtualCamera>();
        vc.Priority = priority;
        vc.fieldOfView = fov;
        return vc;
    }
    float ShownX() const { return brain->OutputPose().position.x; }
};

} // namespace

TEST_F(CameraBrainFixture, FirstLiveCameraIsTakenAtOnceAndWrittenToTheCamera) {
    MakeCamera("a", 5, 10, 40);
    engine.Frame(0.1f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera()->name(), "a");
    EXPECT_FLOAT_EQ(camera->transform().position().x, 5);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
}

TEST_F(CameraBrainFixture, HighestPriorityWinsAndAmongEqualsTheLatestEnabledOrMovedToTop) {
    VirtualCamera& low = MakeCamera("low", 0, 5);
    VirtualCamera& a = MakeCamera("a", 1, 10);
    VirtualCamera& b = MakeCamera("b", 2, 10);
    engine.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b); // enabled last among the highest
    a.MoveToTopOfPrioritySubqueue();
    engine.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
    low.MoveToTopOfPrioritySubqueue(); // top of its own, lower group: not live
    engine.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
    low.Priority = 11;
    engine.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    low.gameObject().SetActive(false);
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true); // enabled again: newest of priority 10
    engine.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
}

TEST_F(CameraBrainFixture, BlendFollowsTheDefaultEaseInOutOverItsTimeInGameSeconds) {
    EXPECT_FLOAT_EQ(brain->DefaultBlendTime(), 2.0f);
    MakeCamera("a", 0);
    engine.Frame(0.5f);
    VirtualCamera& b = MakeCamera("b", 10);
    struct Row {
        float elapsed, x;
        bool blending;
    };
    // Smoothstep: 3t^2 - 2t^3 of the share of 2 s gone.
    const Row rows[] = {{0.0f, 0.0f, true},       {0.5f, 1.5625f, true}, {1.0f, 5.0f, true},
                        {1.5f, 8.4375f, true},    {2.0f, 10.0f, false},  {2.5f, 10.0f, false}};
    for (const Row& r : rows) {
        engine.Frame(0.5f);
        EXPECT_NEAR(ShownX(), r.x, 1e-4) << "after " << r.elapsed << " s";
        EXPECT_EQ(brain->IsBlending(), r.blending) << "after " << r.elapsed << " s";
        EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
    }
}

TEST_F(CameraBrainFixture, InterruptedBlendStartsFromTheBlendedPose) {
    MakeCamera("a", 0);
    engine.Frame(0.5f);
    MakeCamera("b", 10);
    engine.Frame(0.5f); // blend starts
    engine.Frame(0.5f);
    engine.Frame(0.5f); // 1 s in: halfway, x = 5
    ASSERT_NEAR(ShownX(), 5, 1e-4);
    MakeCamera("c", -10);
    engine.Frame(0.5f); // new blend from x = 5
    EXPECT_NEAR(ShownX(), 5, 1e-4);
    engine.Frame(1.0f); // halfway from 5 to -10
    EXPECT_NEAR(ShownX(), -2.5f, 1e-4);
    engine.Frame(1.0f);
    EXPECT_NEAR(ShownX(), -10, 1e-4);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainFixture, BlendTimeAndCurveAreSettableAndACutOrZeroTimeSwitchesAtOnce) {
    struct Row {
        CameraBlend::Curve curve;
        float time, xAfterHalfSecond;
    };
    const Row rows[] = {{CameraBlend::Curve::Linear, 1.0f, 5.0f},
                        {CameraBlend::Curve::Cut, 3.0f, 10.0f},
                        {CameraBlend::Curve::EaseInOut, 0.0f, 10.0f}};
    for (const Row& r : rows) {
        VirtualCamera& a = MakeCamera("a", 0, 50);
        engine.Frame(0.1f);
        brain->defaultBlend.curve = r.curve;
        brain->SetDefaultBlendTime(r.time);
        VirtualCamera& b = MakeCamera("b", 10, 50);
        engine.Frame(0.5f);
        engine.Frame(0.5f);
        EXPECT_NEAR(ShownX(), r.xAfterHalfSecond, 1e-4);
        engine.DestroyNow(a.gameObject());
        engine.DestroyNow(b.gameObject());
    }
}

TEST_F(CameraBrainFixture, PausedGameHoldsTheBlend) {
    MakeCamera("a", 0);
    engine.Frame(0.5f);
    MakeCamera("b", 10);
    engine.Frame(0.5f);
    Time::SetTimeScale(0);
    engine.Frame(1.0f);
    EXPECT_NEAR(ShownX(), 0, 1e-4);
    EXPECT_TRUE(brain->IsBlending());
    Time::SetTimeScale(1);
}

TEST_F(CameraBrainFixture, DestroyedLiveCameraHandsOverToTheNextAndNoCameraHoldsTheView) {
    VirtualCamera& a = MakeCamera("a", 0);
    VirtualCamera& b = MakeCamera("b", 10);
    engine.Frame(0.1f);
    ASSERT_EQ(brain->ActiveVirtualCamera(), &b);
    engine.Destroy(&b.gameObject());
    engine.Frame(0.1f); // destroyed at the end of this frame
    engine.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
    EXPECT_TRUE(brain->IsBlending());
    engine.DestroyNow(a.gameObject());
    float held = ShownX();
    engine.Frame(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(ShownX(), held);
}

TEST_F(CameraBrainFixture, TheViewGoesToWhicheverCameraTheObjectHasNow) {
    MakeCamera("a", 5, 10, 40);
    engine.Frame(0.1f);
    engine.Destroy(camera);
    engine.Frame(0.1f); // the brain writes to no camera once its camera is gone
    GameObject& main = brain->gameObject();
    Camera& again = main.AddComponent<Camera>();
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(again.fieldOfView, 40);
}
