#include "platform/render/Camera.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// A camera 10 units in front of the board (the board in the x-y plane, the camera looking along +z).
const CameraPose kPose{{0, 0, -10}, Quaternion::Identity(), 60};
const Vector2 kScreen{1080, 1920};
} // namespace

TEST(Camera, RayThroughTheScreenCentreRunsAlongTheViewAndCornersSpanTheFieldOfView) {
    Ray centre = Camera::ScreenPointToRay(kPose, kScreen, {540, 960});
    EXPECT_NEAR(centre.direction.z, 1, 1e-6);
    Ray top = Camera::ScreenPointToRay(kPose, kScreen, {540, 1920});
    EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z) * kRad2Deg, 30, 1e-3);
    Ray right = Camera::ScreenPointToRay(kPose, kScreen, {1080, 960});
    float halfWidth = std::atan(std::tan(30 * kDeg2Rad) * 1080.0f / 1920.0f) * kRad2Deg;
    EXPECT_NEAR(std::atan2(right.direction.x, right.direction.z) * kRad2Deg, halfWidth, 1e-3);
}

TEST(Camera, ScreenPointsAndWorldPointsRoundTrip) {
    CameraPose turned{{3, -2, -12}, Quaternion::Euler(10, -20, 5), 45};
    const Vector2 points[] = {{0, 0}, {1080, 1920}, {200, 1500}, {540, 960}};
    for (Vector2 s : points) {
        Ray ray = Camera::ScreenPointToRay(turned, kScreen, s);
        Vector3 back = Camera::WorldToScreenPoint(turned, kScreen, ray.GetPoint(7.5f));
        EXPECT_NEAR(back.x, s.x, 1e-2);
        EXPECT_NEAR(back.y, s.y, 1e-2);
        EXPECT_GT(back.z, 0);
    }
}

TEST(Camera, ScreenPointToPlaneFailsForParallelOrBehindAndLeavesTheResultAlone) {
    Plane board(Vector3{0, 0, -1}, Vector3{0, 0, 0});
    Plane behind(Vector3{0, 0, 1}, Vector3{0, 0, -20});
    Plane parallel(Vector3{1, 0, 0}, Vector3{5, 0, 0});
    Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
    Scene* scene = engine.scenes().LoadSceneNow(0);
    Camera& cam = scene->CreateObject("cam").AddComponent<Camera>();
    cam.SetPose(kPose);
    Vector3 hit{9, 9, 9};
    ASSERT_TRUE(cam.ScreenPointToPlane({540, 960}, board, hit));
    EXPECT_NEAR(hit.x, 0, 1e-5);
    EXPECT_NEAR(hit.z, 0, 1e-5);
    Vector3 untouched{9, 9, 9};
    EXPECT_FALSE(cam.ScreenPointToPlane({540, 960}, behind, untouched));
    EXPECT_FALSE(cam.ScreenPointToPlane({540, 960}, parallel, untouched));
    EXPECT_EQ(untouched, (Vector3{9, 9, 9}));
    EXPECT_EQ(Camera::Main(), &cam);
}
