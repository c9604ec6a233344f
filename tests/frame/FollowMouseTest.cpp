#include "frame/FollowMouse.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/core/StaticResets.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

using namespace engine;

// A hand under the pointer on a screen-space canvas, in a scene of its own.
class FollowMouseTest : public ::testing::Test {
protected:
    FollowMouseTest() {
        engine.scenes().SetBuildList({{"Scenes/Main", nullptr}});
        canvasObject = &engine.scenes().LoadSceneNow(0)->CreateObject("Interface");
        canvas = &canvasObject->AddComponent<Canvas>();
        GameObject& hand = canvasObject->CreateChild("Pointer");
        rect = &hand.AddComponent<RectTransform>();
        hand.AddComponent<FollowMouse>();
    }
    // First in, last out: every static starts and ends the test fresh.
    struct Resets {
        Resets() { StaticResets::RunAll(); }
        ~Resets() { StaticResets::RunAll(); }
    } resets;
    Engine engine;
    ScriptedInputSource finger{ScreenSize{540, 960}};
    Subscription input = Input::Attach(engine, finger);
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(FollowMouseTest, ElementStaysUnderThePointer) {
    for (Vector2 p : {Vector2{100, 200}, Vector2{400, 20}}) {
        finger.MoveTo(p);
        engine.Frame(1.0f / 60);
        EXPECT_NEAR(rect->position().x, p.x, 1e-3);
        EXPECT_NEAR(rect->position().y, p.y, 1e-3);
    }
}

// The pointer rests for most frames; whatever else changes under it, the element must land
// exactly where laying it out afresh puts it (a twin moved by hand every frame).
TEST_F(FollowMouseTest, RestingPointerLandsWhereAFreshLayoutDoes) {
    RectTransform& rect = *this->rect;
    auto& twin = canvasObject->CreateChild("Twin").AddComponent<RectTransform>();
    const Vector2 p{123.4f, 567.8f};
    finger.MoveTo(p);
    engine.Frame(1.0f / 60); // Start and Update both follow
    for (int call = 0; call < 2; ++call) twin.SetPosition({p.x, p.y, 0});
    struct Change {
        const char* what;
        std::function<void(RectTransform&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](RectTransform&) {}},
        {"canvas reference", [&](RectTransform&) { canvas->referenceResolution = {720, 1280}; }},
        {"screen", [&](RectTransform&) { finger.SetScreenSize({800, 600}); }},
        {"canvas match", [&](RectTransform&) { canvas->matchWidthOrHeight = 1; }},
        {"anchors", [](RectTransform& r) { r.anchorMin = r.anchorMax = {1, 0.25f}; }},
        {"stretched", [](RectTransform& r) { r.anchorMax = {1, 0.75f}; r.anchorMin = {0.25f, 0}; }},
        {"pivot", [](RectTransform& r) { r.pivot = {0, 0.5f}; }},
        {"size", [](RectTransform& r) { r.sizeDelta = {33, 7}; }},
        {"scale", [](RectTransform& r) { r.transform().localScale = {2, 0.5f, 1}; }},
        {"moved away", [](RectTransform& r) { r.anchoredPosition = {-50, 90}; }},
        {"nothing again", [](RectTransform&) {}},
    };
    for (const Change& c : changes) {
        c.apply(rect);
        c.apply(twin);
        for (int frame = 0; frame < 3; ++frame) {
            engine.Frame(1.0f / 60);
            twin.SetPosition({p.x, p.y, 0});
            EXPECT_EQ(std::bit_cast<std::uint64_t>(rect.anchoredPosition), std::bit_cast<std::uint64_t>(twin.anchoredPosition))
                << c.what << ", frame " << frame;
            EXPECT_NEAR(rect.position().x, p.x, 1e-2) << c.what;
            EXPECT_NEAR(rect.position().y, p.y, 1e-2) << c.what;
        }
    }
}
