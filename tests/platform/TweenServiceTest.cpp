#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/TweenService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct TweenFixture : ::testing::Test {
    Engine engine;
    TweenService tweens{engine};
    Scene* scene = nullptr;
    void SetUp() override {
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
};

} // namespace

TEST_F(TweenFixture, FloatFieldReachesItsEndAndCompletesOnce) {
    float v = 0;
    int completes = 0, kills = 0;
    Tween t = tweens.To(v, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(5, 0.1f);
    EXPECT_NEAR(v, 5, 1e-4);
    EXPECT_TRUE(t.IsActive());
    Frames(6, 0.1f);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}
