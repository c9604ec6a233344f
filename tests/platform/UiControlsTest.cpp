#include "UiTestScene.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using UiControls = UiScene;

} // namespace

TEST_F(UiControls, ButtonClickRunsListenersInOrderOnlyWhenItCouldBePressed) {
    struct Case {
        const char* what;
        void (*setUp)(Button&);
        bool clicks;
    } cases[] = {
        {"ready", [](Button&) {}, true},
        {"not interactable", [](Button& b) { b.interactable = false; }, false},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }, false},
        {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }, false},
        {"parent inactive", [](Button& b) { b.gameObject().parent()->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        GameObject& canvas = MakeCanvas("Canvas");
        Button& button = MakeButton(canvas, "Play", {540, 960});
        std::vector<int> calls;
        button.onClick.Add([&] { calls.push_back(1); });
        button.onClick.Add([&] { calls.push_back(2); });
        c.setUp(button);
        button.Click();
        EXPECT_EQ(calls, (c.clicks ? std::vector<int>{1, 2} : std::vector<int>{})) << c.what;
    }
}

TEST_F(UiControls, ThrowingClickListenerIsLoggedWithTheButtonNameAndTheButtonKeepsWorking) {
    LogCapture log;
    Button& button = MakeButton(MakeCanvas("Canvas"), "Upgrade.Count", {540, 960});
    int calls = 0;
    button.onClick.Add([&] {
        if (++calls == 1) throw std::runtime_error("no board");
    });
    button.Click();
    button.Click();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Upgrade.Count")) << log.Text();
    EXPECT_TRUE(log.Contains("no board")) << log.Text();
}

TEST_F(UiControls, ToggleNotifiesOnlyRealChanges) {
    GameObject& go = MakeBox(MakeCanvas("Canvas"), "Vibration", {100, 100}, {80, 80});
    go.AddComponent<Image>();
    Toggle& toggle = go.AddComponent<Toggle>(true);
    std::vector<bool> seen;
    toggle.onValueChanged.Add([&](bool on) { seen.push_back(on); });

    toggle.SetIsOn(true); // unchanged
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false); // unchanged after the silent change
    toggle.Click();        // off -> on
    toggle.SetIsOn(false);
    toggle.interactable = false;
    toggle.Click(); // refused
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(UiControls, FillAmountStaysBetweenEmptyAndFull) {
    struct Case {
        float in, out;
    } cases[] = {
        {0.25f, 0.25f}, {0.9f * 1.111111f, 0.9f * 1.111111f}, {1.0f * 1.111111f, 1}, {-0.5f, 0}, {NAN, 0}, {INFINITY, 1},
    };
    Image& image = MakeImage(MakeCanvas("Canvas"), "Loading", {540, 960}, {1000, 40});
    EXPECT_EQ(image.fillAmount(), 1);
    for (const Case& c : cases) {
        image.SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.out) << c.in;
    }
}

TEST_F(UiControls, RegistryFindsActiveElementsByObjectNameInHierarchyOrder) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& hiddenPanel = canvas.CreateChild("Panel");
    Button& hiddenTwin = MakeButton(hiddenPanel, "NextMap", {540, 300});
    hiddenPanel.SetActive(false);
    Button& next = MakeButton(canvas, "NextMap", {540, 500});
    MakeBox(canvas, "Balance", {540, 1800}, {400, 80}).AddComponent<Text>("4.00");
    MakeBox(hiddenPanel, "Offline.Hours", {540, 900}, {400, 80}).AddComponent<Text>("2");
    Text& off = MakeBox(canvas, "Upgrade.Count.Free", {540, 1000}, {400, 80}).AddComponent<Text>("FREE");
    off.SetEnabled(false);
    MakeBox(canvas, "Vibration", {100, 100}, {80, 80}).AddComponent<Toggle>();

    EXPECT_EQ(UIRegistry::FindButton("NextMap"), &next);
    EXPECT_EQ(UIRegistry::FindButton("NextMap", true), &hiddenTwin);
    EXPECT_EQ(UIRegistry::FindButton("Balance"), nullptr);
    ASSERT_NE(UIRegistry::FindToggle("Vibration"), nullptr);
    ASSERT_NE(UIRegistry::FindLabel("Balance"), nullptr);
    EXPECT_EQ(UIRegistry::FindLabel("Balance")->text, "4.00");

    std::vector<std::string> labels, controls;
    for (Text* t : UIRegistry::Labels()) labels.push_back(t->gameObject().name());
    for (Selectable* s : UIRegistry::Controls()) controls.push_back(s->gameObject().name());
    EXPECT_EQ(labels, (std::vector<std::string>{"Balance"}));
    EXPECT_EQ(controls, (std::vector<std::string>{"NextMap", "Vibration"}));
    EXPECT_EQ(UIRegistry::Controls(true).size(), 3u);
}

TEST_F(UiControls, PressByNameSaysWhyNot) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& board = MakeCanvas("Missions", 2);
    int clicks = 0;
    auto make = [&](GameObject& parent, const char* name) -> Button& {
        Button& b = MakeButton(parent, name, {540, 960});
        b.onClick.Add([&] { ++clicks; });
        return b;
    };
    make(canvas, "Ready");
    make(canvas, "Locked").interactable = false;
    make(canvas, "Off").SetEnabled(false);
    make(canvas, "Gone").gameObject().SetActive(false);
    make(board, "Mission.1.Claim");
    board.GetComponent<Canvas>()->SetEnabled(false);

    struct Case {
        const char* name;
        PressResult result;
    } cases[] = {
        {"Ready", PressResult::Done},           {"Locked", PressResult::NotInteractable},
        {"Off", PressResult::Inactive},         {"Gone", PressResult::Inactive},
        {"Mission.1.Claim", PressResult::Hidden}, {"Nobody", PressResult::Missing},
    };
    for (const Case& c : cases) {
        PressResult r = UIRegistry::Press(c.name);
        EXPECT_EQ(r, c.result) << c.name << ": " << UIRegistry::Describe(r);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, SetToggleByNameFlipsLikeAPlayer) {
    GameObject& canvas = MakeCanvas("Canvas");
    Toggle& toggle = MakeBox(canvas, "Vibration", {100, 100}, {80, 80}).AddComponent<Toggle>(true);
    int changes = 0;
    toggle.onValueChanged.Add([&](bool) { ++changes; });
    EXPECT_EQ(UIRegistry::SetToggle("Vibration", false), PressResult::Done);
    EXPECT_EQ(UIRegistry::SetToggle("Vibration", false), PressResult::Done);
    EXPECT_EQ(UIRegistry::Press("Vibration"), PressResult::Done);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(UIRegistry::SetToggle("Balance", true), PressResult::Missing);
}

// Every length up to past the word-wise range, with one byte changed at every place (the first
// and the last included, and the high bit), read as the standard comparison reads them.
TEST(SameText, AgreesWithTheStandardComparisonAtEveryLengthAndPlace) {
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string a;
        for (std::size_t i = 0; i < n; ++i) a += static_cast<char>('0' + i % 40);
        const std::string same = a; // another buffer, same bytes
        EXPECT_TRUE(SameText(a, same)) << n;
        EXPECT_FALSE(SameText(a, a + "x")) << n;
        for (std::size_t at = 0; at < n; ++at) {
            for (char change : {'!', static_cast<char>(0x80)}) {
                std::string b = a;
                b[at] = change;
                ASSERT_EQ(SameText(a, b), a == b) << n << " at " << at;
            }
        }
    }
    Text label("关卡 3");
    EXPECT_TRUE(label.Says("关卡 3"));
    EXPECT_FALSE(label.Says("关卡 4"));
}
