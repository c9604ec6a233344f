#include "UiTestScene.h"

#include "platform/ui/ShownCheck.h"

using namespace engine;

namespace {

using ShownCheckScene = UiScene;

} // namespace

// Each change comes after an answer was kept, and the next answer must already follow it.
TEST_F(ShownCheckScene, FollowsEveryChangeOfTheElementAndTheCanvasesAboveIt) {
    GameObject& hud = MakeCanvas("Hud");
    GameObject& panel = MakeBox(hud, "Panel", {540, 960}, {600, 600});
    Canvas& panelCanvas = panel.AddComponent<Canvas>();
    Text& label = MakeBox(panel, "Caption", {300, 300}, {400, 100}).AddComponent<Text>("Double income");
    GameObject& elsewhere = MakeCanvas("Elsewhere");
    elsewhere.GetComponent<Canvas>()->SetEnabled(false);
    struct Step {
        const char* what;
        void (*change)(GameObject& hud, Canvas& panel, Text& label, GameObject& elsewhere);
        bool shown;
    } steps[] = {
        {"as built", [](GameObject&, Canvas&, Text&, GameObject&) {}, true},
        {"its own canvas closed", [](GameObject&, Canvas& p, Text&, GameObject&) { p.SetEnabled(false); }, false},
        {"its own canvas opened", [](GameObject&, Canvas& p, Text&, GameObject&) { p.SetEnabled(true); }, true},
        {"the outer canvas closed", [](GameObject& h, Canvas&, Text&, GameObject&) { h.GetComponent<Canvas>()->SetEnabled(false); }, false},
        {"the outer canvas opened", [](GameObject& h, Canvas&, Text&, GameObject&) { h.GetComponent<Canvas>()->SetEnabled(true); }, true},
        {"the label disabled", [](GameObject&, Canvas&, Text& l, GameObject&) { l.SetEnabled(false); }, false},
        {"the label enabled", [](GameObject&, Canvas&, Text& l, GameObject&) { l.SetEnabled(true); }, true},
        {"moved under a closed canvas", [](GameObject&, Canvas&, Text& l, GameObject& e) { l.gameObject().SetParent(&e); }, false},
        {"moved out of every canvas", [](GameObject&, Canvas&, Text& l, GameObject&) { l.gameObject().SetParent(nullptr); }, true},
        {"a closed canvas added to it", [](GameObject&, Canvas&, Text& l, GameObject&) { l.gameObject().AddComponent<Canvas>().SetEnabled(false); }, false},
        {"its object deactivated", [](GameObject&, Canvas&, Text& l, GameObject&) { l.gameObject().SetActive(false); }, false},
    };
    ShownCheck check;
    for (const Step& s : steps) {
        (void)check.IsShown(label); // an answer is kept from here
        s.change(hud, panelCanvas, label, elsewhere);
        EXPECT_EQ(check.IsShown(label), s.shown) << s.what;
        EXPECT_EQ(check.IsShown(label), Canvas::IsElementShown(label)) << s.what;
    }
}

TEST_F(ShownCheckScene, OneCheckAskedForTwoElementsAnswersForEach) {
    GameObject& open = MakeCanvas("Open");
    GameObject& closed = MakeCanvas("Closed");
    closed.GetComponent<Canvas>()->SetEnabled(false);
    Image& a = MakeImage(open, "A", {100, 100}, {50, 50});
    Image& b = MakeImage(closed, "B", {100, 100}, {50, 50});
    ShownCheck check;
    EXPECT_TRUE(check.IsShown(a));
    EXPECT_FALSE(check.IsShown(b));
    EXPECT_TRUE(check.IsShown(a));
}
