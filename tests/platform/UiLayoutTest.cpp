#include "UiTestScene.h"

#include "platform/core/Screen.h"

#include <cmath>

using namespace engine;

namespace {

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

using UiLayout = UiScene;

} // namespace

TEST_F(UiLayout, BoxScalesWithTheScreenAtTheReferenceAspect) {
    struct Case {
        int w, h;
        Rect expected;
    } cases[] = {
        {1080, 1920, {440, 910, 200, 100}},
        {540, 960, {220, 455, 100, 50}},
        {2160, 3840, {880, 1820, 400, 200}},
    };
    GameObject& canvas = MakeCanvas("Canvas");
    auto& rt = *MakeBox(canvas, "Box", {540, 960}, {200, 100}).GetComponent<RectTransform>();
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        ExpectRect(rt.screenRect(), c.expected);
        ExpectRect(rt.canvasRect(), {440, 910, 200, 100});
    }
}

TEST_F(UiLayout, OtherAspectsMatchWidthOrHeightAsTheCanvasSays) {
    struct Case {
        float match;
        float scale; // pixels per reference unit on a 1080 x 1080 screen
    } cases[] = {{0, 1}, {1, 0.5625f}, {0.5f, 0.75f}};
    Screen::SetSize(1080, 1080);
    GameObject& canvasObject = MakeCanvas("Canvas");
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    auto& corner = canvasObject.CreateChild("Corner").AddComponent<RectTransform>();
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.sizeDelta = {100, 100};
    for (const Case& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
        // The top-right corner stays in the top-right corner of the screen.
        ExpectRect(corner.screenRect(), {1080 - 100 * c.scale, 1080 - 100 * c.scale, 100 * c.scale, 100 * c.scale});
    }
}

TEST_F(UiLayout, StretchedAnchorsWithMarginsAndPivot) {
    GameObject& canvas = MakeCanvas("Canvas");
    auto& bar = canvas.CreateChild("Bar").AddComponent<RectTransform>();
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0.1f};
    bar.sizeDelta = {-40, 0};
    bar.pivot = {0.5f, 0};
    bar.anchoredPosition = {0, 20};
    ExpectRect(bar.canvasRect(), {20, 20, 1040, 192});
    auto& inner = bar.gameObject().CreateChild("Inner").AddComponent<RectTransform>();
    inner.StretchToParent();
    ExpectRect(inner.canvasRect(), {20, 20, 1040, 192});
}

TEST_F(UiLayout, ScaleActsAroundThePivotAndIsInherited) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& panel = MakeBox(canvas, "Panel", {540, 960}, {200, 200});
    panel.transform().localScale = {2, 2, 1};
    ExpectRect(panel.GetComponent<RectTransform>()->canvasRect(), {340, 760, 400, 400});
    auto& dot = panel.CreateChild("Dot").AddComponent<RectTransform>();
    dot.SetBox({0.5f, 0.5f}, {10, 10}, {50, 0});
    ExpectRect(dot.canvasRect(), {630, 950, 20, 20});
    // An object without a RectTransform passes its parent's area through.
    auto& deeper = dot.gameObject().CreateChild("Group").CreateChild("Fill").AddComponent<RectTransform>();
    deeper.StretchToParent();
    ExpectRect(deeper.canvasRect(), {630, 950, 20, 20});
}

TEST_F(UiLayout, RootCanvasCoversTheScreenWhateverItsOwnRectSays) {
    GameObject& canvas = MakeCanvas("Canvas");
    auto& own = *canvas.GetComponent<RectTransform>();
    own.SetBox({0.2f, 0.2f}, {10, 10}, {300, 300});
    canvas.transform().localScale = {3, 3, 3};
    ExpectRect(own.canvasRect(), {0, 0, 1080, 1920});
    ExpectRect(MakeBox(canvas, "Box", {100, 100}, {50, 50}).GetComponent<RectTransform>()->canvasRect(),
               {75, 75, 50, 50});
}

TEST_F(UiLayout, SetPositionPutsThePivotUnderAScreenPoint) {
    struct Case {
        int w, h;
        Vector3 parentScale;
        Vector2 pivot;
    } cases[] = {
        {1080, 1920, {1, 1, 1}, {0.5f, 0.5f}},
        {540, 960, {1, 1, 1}, {0, 1}},
        {540, 960, {0.5f, 2, 1}, {0.25f, 0.75f}},
        {800, 1000, {-1, 1, 1}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        GameObject& canvas = MakeCanvas("Canvas");
        GameObject& panel = MakeBox(canvas, "Panel", {300, 700}, {400, 400});
        panel.transform().localScale = c.parentScale;
        auto& follower = panel.CreateChild("Follower").AddComponent<RectTransform>();
        follower.pivot = c.pivot;
        follower.SetPosition({123, 456, 0});
        Vector3 p = follower.position();
        EXPECT_NEAR(p.x, 123, 1e-2f);
        EXPECT_NEAR(p.y, 456, 1e-2f);
        EXPECT_EQ(p.z, 0);
    }
}

// The last answer is kept; each of these differs from the one before in one input only.
TEST_F(UiLayout, ScaleFactorFollowsEachOfItsInputs) {
    struct Case {
        float w, h;
        Vector2 reference;
        float match;
    } cases[] = {
        {1080, 1080, {1080, 1920}, 0.5f}, {1080, 1080, {1080, 1920}, 0.5f}, {1080, 2160, {1080, 1920}, 0.5f},
        {2160, 2160, {1080, 1920}, 0.5f}, {2160, 2160, {720, 1920}, 0.5f},  {2160, 2160, {720, 1280}, 0.5f},
        {2160, 2160, {720, 1280}, 1.0f},  {2160, 2160, {720, 1280}, 0.0f},  {2160, 2160, {720, 1280}, -0.0f},
    };
    for (const Case& c : cases) {
        const float expected =
            std::exp2(Lerp(std::log2(c.w / c.reference.x), std::log2(c.h / c.reference.y), Clamp01(c.match)));
        EXPECT_EQ(Canvas::ScaleFactorFor(c.w, c.h, c.reference, c.match), expected)
            << c.w << "x" << c.h << " reference " << c.reference.x << "x" << c.reference.y << " match " << c.match;
    }
}

// A layout pass keeps each panel's layout for the elements under it; the rectangles are those
// worked out without a pass, and a panel moved between two passes is seen moved in the second.
TEST_F(UiLayout, LayoutPassKeepsPanelsOnlyWhileItLasts) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& panel = MakeBox(canvas, "Panel", {540, 960}, {600, 600});
    GameObject& inner = MakeBox(panel, "Inner", {100, 100}, {300, 300});
    std::vector<RectTransform*> boxes;
    for (int i = 0; i < 200; ++i) // more than the pass keeps, half one level further down
        boxes.push_back(
            MakeBox(i % 2 ? panel : inner, "B" + std::to_string(i), {1.0f * i, 0.5f * i}, {20, 20}).GetComponent<RectTransform>());
    std::vector<Rect> plain;
    for (auto* b : boxes) plain.push_back(b->screenRect());
    for (int round = 0; round < 2; ++round) {
        {
            RectTransform::LayoutPass pass;
            RectTransform::LayoutPass nested;
            for (std::size_t i = 0; i < boxes.size(); ++i) ExpectRect(boxes[i]->screenRect(), plain[i]);
        }
        RectTransform& moved = *panel.GetComponent<RectTransform>();
        moved.anchoredPosition = moved.anchoredPosition + Vector2{7, -3};
        plain.clear();
        for (auto* b : boxes) plain.push_back(b->screenRect());
    }
}
