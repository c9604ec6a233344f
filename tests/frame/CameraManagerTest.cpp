#include "frame/CameraManager.h"
#include "../support/GameFixture.h"
#include "frame/SceneController.h"
#include "platform/render/CameraBrain.h"
#include "platform/core/Log.h"
#include "platform/render/VirtualCamera.h"

#include <gtest/gtest.h>

#include <cmath>

using Mirel::Managers::SceneController;

namespace {
struct CameraManagerTest : GameFixture {
    CameraManager* ManagerOf(int map) {
        for (CameraManager* m : engine().FindAll<CameraManager>())
            if (m->mapIndex == map) return m;
        return nullptr;
    }
    engine::CameraBrain* Brain() { return engine().FindFirst<engine::CameraBrain>(); }
};
} // namespace

TEST_F(CameraManagerTest, EveryRingHasACameraAtPriorityOneLookingAtTheBoard) {
    Boot();
    CameraManager* m = ManagerOf(0);
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->cameraList.size(), 4u);
    const engine::Vector3 centre = FindObject("Map1")->transform().position();
    for (auto& cam : m->cameraList) {
        ASSERT_TRUE(cam);
        EXPECT_EQ(cam->Priority, 1);
        const engine::Vector3 toCentre = (centre - cam->transform().position()).Normalized();
        EXPECT_GT(engine::Vector3::Dot(cam->transform().forward(), toCentre), 0.9999f);
    }
}

TEST_F(CameraManagerTest, ChangeCameraMakesThatRingsCameraLiveAndABadIndexChangesNothing) {
    Boot();
    CameraManager* m = ManagerOf(0);
    m->ChangeCamera(1);
    Frames(1);
    EXPECT_EQ(Brain()->ActiveVirtualCamera(), m->cameraList[1].Get());
    EXPECT_TRUE(Brain()->IsBlending());
    engine::LogCapture log;
    m->ChangeCamera(static_cast<int>(m->cameraList.size()));
    m->ChangeCamera(-1);
    Frames(1);
    EXPECT_EQ(Brain()->ActiveVirtualCamera(), m->cameraList[1].Get());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(CameraManagerTest, SwitchWaitsForTheBrainsBlendToTheNewMapsCameras) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    const float blend = Brain()->DefaultBlendTime();
    ASSERT_GT(blend, 0);
    ASSERT_TRUE(Controller()->SetScene(SceneTransitionType::Next));
    // Loading: the gate is still open until the new map is there.
    while (Controller()->canBlend) Frames(1);
    const double blendStart = engine::Time::time();
    EXPECT_EQ(ManagerOf(1) != nullptr, true);
    Frames(1);
    engine::VirtualCamera* live = Brain()->ActiveVirtualCamera();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->gameObject().scene()->path(), "Scenes/Maps/Alt/AltMap2");
    RunUntilSwitchEnds();
    EXPECT_NEAR(engine::Time::time() - blendStart, blend, 0.05);
    EXPECT_EQ(ManagerOf(0), nullptr); // the old map is gone
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
}
