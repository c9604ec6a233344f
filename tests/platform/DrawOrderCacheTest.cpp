// The draw order is kept between presses; these check that every change that can alter it is seen
// by the very next ray cast, against the order worked out from scratch by a search.
#include "UiTestScene.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRegistry.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using V = std::vector<std::string>;

struct DrawOrderCacheFixture : UiScene {
    EventSystem* events = nullptr;
    GameObject* hud = nullptr;
    GameObject* panel = nullptr;
    GameObject* popup = nullptr;
    GameObject* banner = nullptr;
    GameObject* loose = nullptr;

    void SetUp() override {
        UiScene::SetUp();
        events = &scene->CreateObject("EventSystem").AddComponent<EventSystem>();
        hud = &MakeCanvas("Hud");
        MakeImage(*hud, "Back", {540, 960}, {1080, 1920});
        MakeButton(*hud, "Play", {540, 960});
        popup = &MakeBox(*hud, "Popup", {540, 960}, {600, 600});
        popup->AddComponent<Canvas>();
        MakeImage(*popup, "Card", {300, 300}, {400, 400});
        panel = &MakeCanvas("Panel", 2);
        MakeImage(*panel, "Frame", {540, 960}, {1080, 1920});
        MakeButton(*panel, "Close", {540, 960});
        panel->GetComponent<Canvas>()->SetEnabled(false);
        banner = &MakeCanvas("Banner", 1);
        MakeImage(*banner, "Ad", {540, 960}, {100, 100});
        loose = &scene->CreateObject("Loose");
        loose->AddComponent<RectTransform>().SetBox({0, 0}, {1080, 1920}, {540, 960});
        loose->AddComponent<Image>();
    }

    GameObject& Find(const char* name) { return *engine.FindObject(name, true); }
    Canvas& CanvasOn(const char* name) { return *Find(name).GetComponent<Canvas>(); }

    static V Names(const std::vector<Graphic*>& graphics) {
        V names;
        for (const Graphic* g : graphics) names.push_back(g->gameObject().name());
        return names;
    }
    // The order as a search works it out, with nothing kept.
    V Reference() {
        std::vector<std::pair<int, Graphic*>> items;
        for (Graphic* g : engine.FindAll<Graphic>()) {
            const Canvas* c = Canvas::FindCanvasOf(g->gameObject());
            if (g->isActiveAndEnabled() && c && c->isShown()) items.push_back({c->effectiveSortingOrder(), g});
        }
        std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<Graphic*> graphics;
        for (auto& i : items) graphics.push_back(i.second);
        return Names(graphics);
    }
    // The hits at the centre as names with their canvas order, as the event system reports them.
    std::vector<std::pair<std::string, int>> HitsAtCentre() const {
        std::vector<std::pair<std::string, int>> hits;
        for (const RaycastResult& r : events->RaycastAll({540, 960})) hits.push_back({r.gameObject->name(), r.sortingOrder});
        return hits;
    }
    std::vector<std::pair<std::string, int>> ReferenceHitsAtCentre() {
        std::vector<std::pair<std::string, int>> hits;
        V order = Reference();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            GameObject& go = Find(it->c_str());
            const Graphic* g = go.GetComponent<Graphic>();
            if (g->raycastTarget && g->rectTransform()->screenRect().Contains({540, 960}))
                hits.push_back({*it, Canvas::FindCanvasOf(go)->effectiveSortingOrder()});
        }
        return hits;
    }
    void Frame() { engine.Frame(1.0f / 60); }
};

} // namespace

TEST_F(DrawOrderCacheFixture, EveryChangeBetweenTwoRayCastsIsSeenByTheSecond) {
    struct Step {
        const char* what;
        void (*change)(DrawOrderCacheFixture&);
    } steps[] = {
        {"panel opened", [](DrawOrderCacheFixture& f) { f.CanvasOn("Panel").SetEnabled(true); }},
        {"element deactivated", [](DrawOrderCacheFixture& f) { f.Find("Back").SetActive(false); }},
        {"element reactivated", [](DrawOrderCacheFixture& f) { f.Find("Back").SetActive(true); }},
        {"image disabled", [](DrawOrderCacheFixture& f) { f.Find("Play").GetComponent<Image>()->SetEnabled(false); }},
        {"root canvas order raised", [](DrawOrderCacheFixture& f) { f.CanvasOn("Hud").sortingOrder = 5; }},
        {"nested canvas overrides its order", [](DrawOrderCacheFixture& f) {
             f.CanvasOn("Popup").overrideSorting = true;
             f.CanvasOn("Popup").sortingOrder = -1;
         }},
        {"overriding canvas order changed", [](DrawOrderCacheFixture& f) { f.CanvasOn("Popup").sortingOrder = 3; }},
        {"nested canvas follows its parent again", [](DrawOrderCacheFixture& f) { f.CanvasOn("Popup").overrideSorting = false; }},
        {"outer canvas order changed under a nested one", [](DrawOrderCacheFixture& f) { f.CanvasOn("Hud").sortingOrder = 0; }},
        {"reparented to another canvas", [](DrawOrderCacheFixture& f) { f.Find("Card").SetParent(f.banner); }},
        {"reparented out of every canvas", [](DrawOrderCacheFixture& f) { f.Find("Card").SetParent(nullptr); }},
        {"a loose graphic put under a canvas", [](DrawOrderCacheFixture& f) { f.loose->SetParent(f.hud); }},
        {"sibling order changed", [](DrawOrderCacheFixture& f) {
             f.Find("Back").SetParent(f.banner);
             f.Find("Back").SetParent(f.hud);
         }},
        {"canvas added above graphics", [](DrawOrderCacheFixture& f) {
             GameObject& sheet = MakeBox(*f.hud, "Sheet", {540, 960}, {600, 600});
             Canvas& c = sheet.AddComponent<Canvas>();
             c.overrideSorting = true;
             c.sortingOrder = -3;
             f.Find("Card").SetParent(&sheet);
         }},
        {"nested canvas closed", [](DrawOrderCacheFixture& f) { f.CanvasOn("Sheet").SetEnabled(false); }},
        {"nested canvas opened", [](DrawOrderCacheFixture& f) { f.CanvasOn("Sheet").SetEnabled(true); }},
        {"canvas destroyed", [](DrawOrderCacheFixture& f) {
             f.engine.Destroy(&f.CanvasOn("Sheet"));
             f.Frame();
         }},
        {"graphic destroyed", [](DrawOrderCacheFixture& f) {
             f.engine.Destroy(&f.Find("Ad"));
             f.Frame();
         }},
        {"image added to a shown object", [](DrawOrderCacheFixture& f) { f.banner->AddComponent<Image>(); }},
        {"panel closed", [](DrawOrderCacheFixture& f) { f.CanvasOn("Panel").SetEnabled(false); }},
        {"outer canvas deactivated", [](DrawOrderCacheFixture& f) { f.hud->SetActive(false); }},
        {"outer canvas reactivated", [](DrawOrderCacheFixture& f) { f.hud->SetActive(true); }},
        {"image enabled again", [](DrawOrderCacheFixture& f) { f.Find("Play").GetComponent<Image>()->SetEnabled(true); }},
    };
    for (const Step& s : steps) {
        const V before = Names(UIRegistry::DrawOrder()); // the order is kept from here
        s.change(*this);
        const V after = Names(UIRegistry::DrawOrder());
        EXPECT_EQ(after, Reference()) << s.what;
        EXPECT_NE(after, before) << s.what << ": the step should change the order";
        EXPECT_EQ(HitsAtCentre(), ReferenceHitsAtCentre()) << s.what;
    }
}

TEST_F(DrawOrderCacheFixture, AskingWhileAnObjectIsBeingSwitchedOffLeavesItsGraphicsOut) {
    // Its OnDisable runs before the image after it on the same object is disabled.
    struct Probe : Component {
        DrawOrderCacheFixture* fixture;
        V seen, reference;
        explicit Probe(DrawOrderCacheFixture* f) : fixture(f) {}
        void OnDisable() override {
            seen = Names(UIRegistry::DrawOrder());
            reference = fixture->Reference();
        }
    };
    GameObject& sheet = MakeBox(*banner, "Sheet", {540, 960}, {600, 600});
    Probe& probe = sheet.AddComponent<Probe>(this);
    sheet.AddComponent<Image>();
    EXPECT_EQ(Names(UIRegistry::DrawOrder()), (V{"Back", "Play", "Card", "Ad", "Sheet"}));
    sheet.SetActive(false);
    EXPECT_EQ(probe.seen, (V{"Back", "Play", "Card", "Ad"}));
    EXPECT_EQ(probe.seen, probe.reference);
}

TEST_F(DrawOrderCacheFixture, PressGoesToWhatIsOnTopAtTheMomentOfThePress) {
    Selectable* play = Find("Play").GetComponent<Selectable>();
    Selectable* close = Find("Close").GetComponent<Selectable>();
    const Vector2 centre{540, 960};
    Find("Card").GetComponent<Image>()->raycastTarget = false;
    Find("Ad").GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(events->ControlAt(centre), play);
    CanvasOn("Panel").SetEnabled(true);
    EXPECT_EQ(events->ControlAt(centre), close);
    CanvasOn("Hud").sortingOrder = 3;
    EXPECT_EQ(events->ControlAt(centre), play);
    Find("Play").SetActive(false);
    EXPECT_EQ(events->ControlAt(centre), nullptr) << "the full-screen back image takes the press";
    Find("Back").GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(events->ControlAt(centre), close);
    Find("Close").SetParent(banner);
    EXPECT_EQ(events->ControlAt(centre), nullptr) << "the panel's frame lies over the banner";
    EXPECT_EQ(HitsAtCentre(), ReferenceHitsAtCentre());
    Find("Frame").GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(events->ControlAt(centre), close);
    GameObject& bare = panel->CreateChild("Bare");
    bare.AddComponent<Image>();
    EXPECT_EQ(events->ControlAt(centre), close) << "an image with no layout is never hit";
    bare.AddComponent<RectTransform>().SetBox({0, 0}, {1080, 1920}, {540, 960});
    EXPECT_EQ(events->ControlAt(centre), nullptr) << "until it gets one";
}
