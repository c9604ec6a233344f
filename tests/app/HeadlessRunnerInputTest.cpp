#include "RunnerTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace app;

namespace {

// A runner whose game shows one canvas with a button "Buy" at reference (200, 300) and a toggle
// "Vibration", and counts the clicks.
struct RunnerWithInterface : ::testing::Test {
    RunnerUnderTest r;
    std::unique_ptr<HeadlessRunner> runner;
    int clicks = 0;
    std::vector<engine::Subscription> subscriptions;
    engine::Button* buy = nullptr;
    engine::Toggle* vibration = nullptr;

    void SetUp() override {
        runner = std::make_unique<HeadlessRunner>(r.options, r.dir.Path(), r.out, r.err);
        engine::Engine& e = runner->App()->Engine();
        e.scenes().SetBuildList({{"Scenes/Interface", [this](engine::Scene& s) { Build(s); }}});
        e.scenes().LoadSceneNow(0);
    }
    void Build(engine::Scene& s) {
        s.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        engine::GameObject& b = canvas.CreateChild("Buy");
        b.AddComponent<engine::RectTransform>().SetBox({0, 0}, {200, 100}, {200, 300});
        b.AddComponent<engine::Image>();
        buy = &b.AddComponent<engine::Button>();
        subscriptions.push_back(buy->onClick.Subscribe([this] { ++clicks; }));
        engine::GameObject& t = canvas.CreateChild("Vibration");
        t.AddComponent<engine::RectTransform>().SetBox({0, 0}, {100, 100}, {900, 300});
        t.AddComponent<engine::Image>();
        vibration = &t.AddComponent<engine::Toggle>(true);
    }
    bool Run(const std::string& line) { return runner->Execute(SplitScriptLine(line, 1)); }
};

} // namespace

TEST_F(RunnerWithInterface, PressClicksTheNamedButtonWithinOneFrame) {
    const auto before = engine::Time::frameCount();
    ASSERT_TRUE(Run("press Buy"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Time::frameCount(), before + 1);
    EXPECT_TRUE(r.err.str().empty()) << r.err.str();
}

TEST_F(RunnerWithInterface, PressSaysWhyAnElementCannotBePressed) {
    struct Case { const char* line; std::function<void()> arrange; const char* why; } cases[] = {
        {"press Nothing", [] {}, "\"Nothing\": no such element"},
        {"press Buy", [this] { buy->interactable = false; }, "\"Buy\": not interactable"},
        {"press Buy", [this] { buy->gameObject().SetActive(false); }, "\"Buy\": inactive"},
        {"toggle Nothing on", [] {}, "\"Nothing\": no such element"},
    };
    for (auto& c : cases) {
        r.err.str("");
        c.arrange();
        EXPECT_TRUE(Run(c.line)); // reported, and the run goes on
        EXPECT_NE(r.err.str().find(c.why), std::string::npos) << c.line << ": " << r.err.str();
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(RunnerWithInterface, ToggleSetsTheValueAndTapsReachWhatIsUnderThePointer) {
    ASSERT_TRUE(Run("toggle Vibration off"));
    EXPECT_FALSE(vibration->isOn());
    ASSERT_TRUE(Run("toggle Vibration off"));
    EXPECT_FALSE(vibration->isOn());
    ASSERT_TRUE(Run("toggle Vibration on"));
    EXPECT_TRUE(vibration->isOn());

    const auto before = engine::Time::frameCount();
    ASSERT_TRUE(Run("tap 200 300"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Time::frameCount(), before + 2); // down in one frame, up in the next
    ASSERT_TRUE(Run("tap"));                            // the board's spot: nothing there
    ASSERT_TRUE(Run("drag 200 300 600 900 0.5"));       // leaves the button before going up
    EXPECT_EQ(clicks, 1);
    // A tap is meant for the board, so one that reaches a button still clicks it but is named,
    // once; a drag is not a tap.
    ASSERT_TRUE(Run("tap 200 300"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(r.err.str(), "line 1 (tap 200 300): tap at 200 300 landed on \"Buy\" (an interface element), not on the board\n");
    EXPECT_EQ(runner->ErrorCount(), 0);
}

TEST_F(RunnerWithInterface, StateListsActiveLabelsAndEveryControl) {
    buy->interactable = false;
    ASSERT_TRUE(Run("state"));
    auto state = nlohmann::json::parse(r.out.str());
    EXPECT_EQ(state["buttons"]["Buy"], (nlohmann::json{{"active", true}, {"interactable", false}}));
    EXPECT_EQ(state["buttons"]["Vibration"]["on"], true);
    buy->gameObject().SetActive(false);
    r.out.str("");
    ASSERT_TRUE(Run("state"));
    EXPECT_EQ(nlohmann::json::parse(r.out.str())["buttons"]["Buy"]["active"], false);
}

TEST(HeadlessRunnerOnTheGame, ABareTapLandsOnTheBoardClearOfTheInterface) {
    RunnerUnderTest r;
    r.options.fresh = true;
    HeadlessRunner runner(r.options, r.dir.Path(), r.out, r.err);
    for (const char* line : {"advance 3", "press TapToPlay", "advance 1"})
        ASSERT_TRUE(runner.Execute(SplitScriptLine(line, 1))) << r.err.str();
    ASSERT_TRUE(r.err.str().empty()) << r.err.str();
    ASSERT_NE(engine::EventSystem::current(), nullptr) << "the main scene has no event system";
    const auto hits =
        engine::EventSystem::current()->RaycastAll(engine::Input::ReferenceToScreen(HeadlessRunner::kDefaultTapSpot));
    for (const auto& hit : hits) ADD_FAILURE() << "the tap spot is over " << hit.gameObject->name();
}
