/*
 * Moves a slider by scripted taps, by Click, by SetValue and by name through the UI registry, and
 * checks its value, its fill and the notices it sends. A tap travels from the scripted source
 * through the input and the event system while frames run; the other ways act at once. The fixture
 * builds the scene and collects the values that listeners are told.
 */
#include "platform/ui/Slider.h"

#include "UiTestScene.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/ui/UIRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace engine;

namespace {

struct SliderFixture : UiScene {
    EventSystem* events = nullptr;
    ScriptedInputSource source;
    // Held as members, like the listener below, so that they last through the test body and not
    // just through SetUp.
    Subscription attached;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;
    Subscription listener;

    void SetUp() override {
        UiScene::SetUp();
        events = &scene->CreateObject("EventSystem").AddComponent<EventSystem>();
        attached = Input::Attach(engine, source);
        GameObject& canvas = MakeCanvas("Settings");
        // From x 340 to 740 on the reference canvas.
        GameObject& track = MakeImage(canvas, "Volume", {540, 960}, {400, 60}).gameObject();
        slider = &track.AddComponent<Slider>();
        fill = MakeBox(track, "Volume.Fill", {0, 0}, {0, 0}).GetComponent<RectTransform>();
        slider->fill = fill;
        listener = slider->onValueChanged.Subscribe([this](float v) { heard.push_back(v); });
        engine.Frame(1.0f / 60);
    }
    // The tap is only handed to the source here; it takes effect while the two frames run.
    void TapAt(Vector2 p) {
        source.Tap(p);
        engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);
    }
};

} // namespace

TEST_F(SliderFixture, ATapSetsTheValueWhereItLandsAndTheFillFollows) {
    // The track runs from x 340 to 740, so 440 lies 100 of 400 units along it, which is 0.25, and
    // 740 is its right end.
    TapAt({440, 960});
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    EXPECT_NEAR(fill->anchorMax.x, 0.25f, 0.01f);
    TapAt({740, 960});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SliderFixture, PressesStepByATenthAndWrapAndValuesAreClampedOrRefused) {
    slider->SetValue(0.85f);
    slider->Click();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "0.95 rounds up to the top";
    slider->Click();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f) << "past the top it wraps";
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // NaN compares false with everything and can slip through a clamp, so it is refused and the
    // earlier value stays.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    const std::size_t before = heard.size();
    slider->SetValue(1.0f);
    EXPECT_EQ(heard.size(), before) << "no change, no notice";
    slider->interactable = false;
    slider->Click();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // The registry respects the flag as Click does, and its result tells the caller why the value
    // did not move.
    EXPECT_EQ(UIRegistry::SetSlider("Volume", 0.5f), PressResult::NotInteractable);
    slider->interactable = true;
    EXPECT_EQ(UIRegistry::SetSlider("Volume", 0.5f), PressResult::Done);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(SliderFixture, APressOnAControlThatCannotBePressedIsReportedAndDoesNothing) {
    int refused = 0;
    Subscription s = events->onRefusedPress.Subscribe([&](Selectable& c) {
        ++refused;
        EXPECT_EQ(&c, slider);
    });
    slider->interactable = false;
    // The refusal goes to the event system's listener alone; the slider keeps its value and sends
    // no notice.
    TapAt({440, 960});
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(heard.empty());
    slider->interactable = true;
    TapAt({440, 960});
    EXPECT_EQ(refused, 1) << "a press that works is no refusal";
}
