#include "UiTestScene.h"

#include "platform/ui/EventSystem.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/core/Screen.h"
#include "platform/ui/UIRegistry.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

struct EventSystemFixture : UiScene {
    EventSystem* events = nullptr;
    ScriptedInputSource source;
    Subscription attached;

    void SetUp() override {
        UiScene::SetUp();
        events = &scene->CreateObject("EventSystem").AddComponent<EventSystem>();
        attached = Input::Attach(engine, source);
    }
    std::vector<std::string> HitNames(Vector2 p) const {
        std::vector<std::string> names;
        for (const RaycastResult& r : events->RaycastAll(p)) names.push_back(r.gameObject->name());
        return names;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(EventSystemFixture, RayCastOverNestedCanvasesIsTopmostFirst) {
    GameObject& hud = MakeCanvas("Hud");
    MakeImage(hud, "Back", {540, 960}, {1080, 1920});
    MakeButton(hud, "Play", {540, 960}, {400, 200});
    GameObject& popup = MakeBox(hud, "Popup", {540, 960}, {600, 600});
    popup.AddComponent<Canvas>();
    MakeImage(popup, "Frame", {300, 300}, {600, 600});
    GameObject& under = MakeBox(hud, "Under", {540, 960}, {600, 600});
    auto& underCanvas = under.AddComponent<Canvas>();
    underCanvas.overrideSorting = true;
    underCanvas.sortingOrder = -1;
    MakeImage(under, "Shadow", {300, 300}, {600, 600});
    GameObject& top = MakeCanvas("Banner", 5);
    MakeImage(top, "Ad", {540, 960}, {100, 100});

    EXPECT_EQ(HitNames({540, 960}), (V{"Ad", "Frame", "Play", "Back", "Shadow"}));
    EXPECT_EQ(HitNames({540, 1200}), (V{"Frame", "Back", "Shadow"}));
    EXPECT_EQ(HitNames({20, 20}), (V{"Back"}));
    EXPECT_EQ(HitNames({-1, 20}), V{});

    V drawn;
    for (Graphic* g : UIRegistry::DrawOrder()) drawn.push_back(g->gameObject().name());
    EXPECT_EQ(drawn, (V{"Shadow", "Back", "Play", "Frame", "Ad"}));
}

TEST_F(EventSystemFixture, HiddenOrNonTargetElementsAreNotHit) {
    struct Case {
        const char* what;
        void (*hide)(GameObject& outer, GameObject& inner, Image& image);
    } cases[] = {
        {"image disabled", [](GameObject&, GameObject&, Image& i) { i.SetEnabled(false); }},
        {"not a ray-cast target", [](GameObject&, GameObject&, Image& i) { i.raycastTarget = false; }},
        {"object inactive", [](GameObject&, GameObject&, Image& i) { i.gameObject().SetActive(false); }},
        {"own canvas disabled", [](GameObject&, GameObject& n, Image&) { n.GetComponent<Canvas>()->SetEnabled(false); }},
        {"outer canvas disabled", [](GameObject& o, GameObject&, Image&) { o.GetComponent<Canvas>()->SetEnabled(false); }},
        {"outer canvas inactive", [](GameObject& o, GameObject&, Image&) { o.SetActive(false); }},
        {"no canvas at all", [](GameObject&, GameObject& n, Image& i) { i.gameObject().SetParent(nullptr); (void)n; }},
    };
    for (const Case& c : cases) {
        GameObject& outer = MakeCanvas("Outer");
        GameObject& inner = MakeBox(outer, "Inner", {540, 960}, {1080, 1920});
        inner.AddComponent<Canvas>();
        Image& image = MakeImage(inner, "Target", {540, 960}, {200, 200});
        EXPECT_EQ(HitNames({540, 960}), V{"Target"}) << c.what;
        c.hide(outer, inner, image);
        EXPECT_EQ(HitNames({540, 960}), V{}) << c.what;
        Ref<GameObject> detached = image.gameObject().parent() ? nullptr : &image.gameObject();
        engine.DestroyNow(outer);
        if (detached) engine.DestroyNow(*detached);
    }
}

TEST_F(EventSystemFixture, PointerOverInterfaceFollowsThePointer) {
    MakeButton(MakeCanvas("Canvas"), "Upgrade.Speed", {540, 200});
    source.PointerDown({540, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    source.MoveTo({540, 1500});
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemFixture, DownAndUpOverTheSameControlClicksOnce) {
    GameObject& canvas = MakeCanvas("Canvas");
    Button& play = MakeButton(canvas, "TapToPlay", {540, 960}, {400, 200});
    MakeBox(play.gameObject(), "Label", {200, 100}, {300, 80}).AddComponent<Text>("Play");
    int clicks = 0;
    play.onClick.Add([&] { ++clicks; });
    struct Case {
        const char* what;
        Vector2 down, up;
        int clicks;
    } cases[] = {
        {"tap on the button", {540, 960}, {540, 960}, 1},
        {"tap on its label", {540, 970}, {545, 965}, 1},
        {"slide off before lifting", {540, 960}, {540, 1500}, 0},
        {"slide on before lifting", {540, 1500}, {540, 960}, 0},
        {"tap on empty screen", {100, 100}, {100, 100}, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        source.PointerDown(c.down);
        source.PointerUp(c.up);
        Frames(3);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(EventSystemFixture, TopmostElementTakesThePressAndClicksRunBeforeUpdates) {
    struct Watcher : Component {
        bool* clicked;
        bool sawClick = false;
        explicit Watcher(bool* c) : clicked(c) {}
        void Update() override {
            if (*clicked) sawClick = true;
        }
    };
    GameObject& canvas = MakeCanvas("Canvas");
    Button& under = MakeButton(canvas, "Under", {540, 960});
    Button& over = MakeButton(canvas, "Over", {540, 960});
    bool underClicked = false, overClicked = false;
    under.onClick.Add([&] { underClicked = true; });
    over.onClick.Add([&] { overClicked = true; });
    auto& watcher = scene->CreateObject("Watcher").AddComponent<Watcher>(&overClicked);
    source.Tap({540, 960});
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(overClicked);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(overClicked);
    EXPECT_TRUE(watcher.sawClick);
    EXPECT_FALSE(underClicked);
    // A non-interactable control still takes the press: nothing under it is clicked.
    over.interactable = false;
    overClicked = false;
    source.Tap({540, 960});
    Frames(2);
    EXPECT_FALSE(overClicked);
    EXPECT_FALSE(underClicked);
}

TEST_F(EventSystemFixture, TwoFingersPressTwoControlsAndTogglesFlip) {
    GameObject& canvas = MakeCanvas("Canvas");
    Button& left = MakeButton(canvas, "Left", {200, 200});
    GameObject& sw = MakeBox(canvas, "Vibration", {880, 200}, {100, 100});
    sw.AddComponent<Image>();
    Toggle& toggle = sw.AddComponent<Toggle>(true);
    int clicks = 0;
    left.onClick.Add([&] { ++clicks; });
    ScriptedInputSource second({1080, 1920}, 1);
    Subscription also = Input::Attach(engine, second);
    source.Tap({200, 200});
    second.Tap({880, 200});
    Frames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(EventSystemFixture, ButtonDisappearingMidPressIsNotClickedAndTheLatestEventSystemRules) {
    GameObject& canvas = MakeCanvas("Canvas");
    Button& b = MakeButton(canvas, "NextMap", {540, 960});
    int clicks = 0;
    b.onClick.Add([&] { ++clicks; });
    source.PointerDown({540, 960});
    Frames(1);
    engine.Destroy(&b.gameObject());
    Frames(1);
    source.PointerUp();
    Frames(1);
    EXPECT_EQ(clicks, 0);

    Button& again = MakeButton(canvas, "NextMap", {540, 960});
    again.onClick.Add([&] { ++clicks; });
    auto& second = scene->CreateObject("EventSystem2").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), &second);
    source.Tap({540, 960});
    Frames(2);
    EXPECT_EQ(clicks, 1); // the older event system stays quiet
    second.gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::current(), events);
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    source.Tap({540, 960});
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemFixture, TapsLandInReferenceUnitsOnAnyScreen) {
    source.SetScreenSize({540, 960});
    Button& b = MakeButton(MakeCanvas("Canvas"), "Upgrade.Income", {900, 150}, {200, 100});
    int clicks = 0;
    b.onClick.Add([&] { ++clicks; });
    source.Tap(Input::ReferenceToScreen({900, 150}, source.screenSize()));
    Frames(2);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(clicks, 1);
}

// What the window draws pressed: the control under a pointer that is down, until it is lifted,
// also when the pointer slides off before lifting.
TEST_F(EventSystemFixture, AControlIsHeldDownFromThePressToTheLift) {
    GameObject& canvas = MakeCanvas("Canvas");
    Button& play = MakeButton(canvas, "TapToPlay", {540, 960}, {400, 200});
    Button& other = MakeButton(canvas, "Other", {540, 400}, {400, 200});
    EXPECT_FALSE(events->IsHeldDown(&play));
    source.PointerDown({540, 960});
    Frames(1);
    EXPECT_TRUE(events->IsHeldDown(&play));
    EXPECT_FALSE(events->IsHeldDown(&other));
    EXPECT_FALSE(events->IsHeldDown(nullptr));
    source.PointerUp({540, 1500});
    Frames(1);
    EXPECT_FALSE(events->IsHeldDown(&play));
}
