#include "frame/VirtualCameraController.h"
#include "../support/GameFixture.h"
#include "frame/SceneController.h"

#include <gtest/gtest.h>

using Mirel::Managers::SceneController;

struct VirtualCameraControllerProbe {
    static void Slide(VirtualCameraController& c, float deltaX) { c.CameraSlide(deltaX); }
};

namespace {
struct VirtualCameraControllerTest : GameFixture {
    VirtualCameraController& MakeCamera(float x) {
        engine::GameObject& go = engine().scenes().GetSceneByBuildIndex(1)->CreateObject("Test Camera");
        go.transform().SetPosition({x, 2, -10});
        return go.AddComponent<VirtualCameraController>();
    }
};
} // namespace

TEST_F(VirtualCameraControllerTest, TenUnitsOfTravelAskForTheMapInTheFingersDirection) {
    prefs().SetInt("unlockedMapCountKey", 3);
    prefs().SetInt("mapKey", 1);
    Boot();
    struct Case {
        float delta;
        bool requested;
        int mapAfter;
    };
    // Multiplier 1: the delta is the travel, opposite in sign.
    const Case cases[] = {{-9.99f, false, 1}, {-10.0f, true, 2}, {9.99f, false, 1}, {10.0f, true, 0}, {0.0f, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        VirtualCameraController& cam = MakeCamera(80);
        VirtualCameraControllerProbe::Slide(cam, c.delta);
        EXPECT_FLOAT_EQ(cam.transform().position().x, 80 - c.delta);
        EXPECT_FLOAT_EQ(cam.transform().position().y, 2);
        EXPECT_EQ(cam.CameraChangeRequested(), c.requested);
        RunUntilSwitchEnds();
        EXPECT_EQ(SceneController::CurrentMapIndex(), c.mapAfter);
        // Back to the middle map for the next case.
        if (c.mapAfter != 1) {
            ASSERT_TRUE(Controller()->SetScene(c.mapAfter == 2 ? SceneTransitionType::Previous : SceneTransitionType::Next));
        }
        RunUntilSwitchEnds();
        engine().Destroy(&cam.gameObject());
    }
}

TEST_F(VirtualCameraControllerTest, RefusedRequestIsAskedAgainAndAnAcceptedOneIsNeverRepeated) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    VirtualCameraController& cam = MakeCamera(0);
    cam.movementAmountForNextScene = 1;
    VirtualCameraControllerProbe::Slide(cam, 2.0f); // Previous at map 0: refused
    EXPECT_FALSE(cam.CameraChangeRequested());
    VirtualCameraControllerProbe::Slide(cam, -5.0f); // now 3 units right: Next, accepted
    EXPECT_TRUE(cam.CameraChangeRequested());
    RunUntilSwitchEnds();
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
    VirtualCameraControllerProbe::Slide(cam, 20.0f);
    EXPECT_FALSE(Controller()->SwitchInProgress());
    EXPECT_FLOAT_EQ(cam.transform().position().x, -17); // the camera never goes back by itself
}
