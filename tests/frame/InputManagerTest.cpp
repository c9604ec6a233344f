#include "frame/InputManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
struct InputManagerTest : ::testing::Test {
    Engine engine;
    ScriptedInputSource finger{ScreenSize{1000, 2000}};
    Subscription input;
    std::vector<float> slides;
    int ups = 0;

    void SetUp() override {
        StaticResets::RunAll();
        Time::ResetStatics();
        input = Input::Attach(engine, finger);
        engine.scenes().SetBuildList({{"Scenes/Main", nullptr}});
        engine.scenes().LoadSceneNow(0)->CreateObject("Managers").AddComponent<InputManager>();
        InputManager::onMouseSlideEnough.Add([this](float d) { slides.push_back(d); });
        InputManager::onMouseUp.Add([this] { ++ups; });
        Frame(); // the manager starts and takes the screen size
    }
    void TearDown() override {
        input.Reset();
        engine.Shutdown();
        StaticResets::RunAll();
    }
    void Frame() { engine.Frame(1.0f / 60); }
};
} // namespace

TEST_F(InputManagerTest, OnlyAFrameDragBeyondOnePercentOfTheWidthIsASlide) {
    finger.PointerDown({500, 1000});
    Frame();
    struct Step {
        float x;
        bool slide;
        float delta;
    };
    // On a 1000-pixel-wide screen: 5 px is 0.5 %, 20 px is 2 %, 10 px is exactly the threshold.
    const Step steps[] = {{505, false, 0.005f}, {525, true, 0.02f}, {505, true, -0.02f}, {515, false, 0.01f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        slides.clear();
        finger.MoveTo({s.x, 1000});
        Frame();
        EXPECT_NEAR(InputManager::DeltaX(), s.delta, 1e-6);
        ASSERT_EQ(slides.size(), s.slide ? 1u : 0u);
        if (s.slide) {
            EXPECT_NEAR(slides[0], s.delta, 1e-6);
        }
    }
    EXPECT_NEAR(InputManager::Delta().y, 0, 1e-6);
}

TEST_F(InputManagerTest, PressFrameRaisesNothingAndKeepsTheLastDeltaReleaseRaisesUpOnce) {
    finger.PointerDown({100, 100});
    Frame();
    finger.MoveTo({140, 300});
    Frame();
    EXPECT_NEAR(InputManager::Delta().x, 0.04f, 1e-6);
    EXPECT_NEAR(InputManager::Delta().y, 0.1f, 1e-6);
    finger.PointerUp();
    Frame();
    EXPECT_EQ(ups, 1);
    slides.clear();
    finger.PointerDown({900, 900}); // far from the last position: no jump is measured
    Frame();
    EXPECT_TRUE(slides.empty());
    EXPECT_NEAR(InputManager::Delta().x, 0.04f, 1e-6);
    Frame();
    Frame();
    EXPECT_EQ(ups, 1);
}
