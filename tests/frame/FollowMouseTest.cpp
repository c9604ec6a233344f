#include "frame/FollowMouse.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/core/StaticResets.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FollowMouse, ElementStaysUnderThePointer) {
    StaticResets::RunAll();
    Engine engine;
    ScriptedInputSource finger{ScreenSize{540, 960}};
    Subscription input = Input::Attach(engine, finger);
    engine.scenes().SetBuildList({{"Scenes/Main", nullptr}});
    GameObject& canvas = engine.scenes().LoadSceneNow(0)->CreateObject("Interface");
    canvas.AddComponent<Canvas>();
    GameObject& hand = canvas.CreateChild("Pointer");
    auto& rect = hand.AddComponent<RectTransform>();
    hand.AddComponent<FollowMouse>();
    for (Vector2 p : {Vector2{100, 200}, Vector2{400, 20}}) {
        finger.MoveTo(p);
        engine.Frame(1.0f / 60);
        EXPECT_NEAR(rect.position().x, p.x, 1e-3);
        EXPECT_NEAR(rect.position().y, p.y, 1e-3);
    }
    input.Reset();
    engine.Shutdown();
    StaticResets::RunAll();
}
