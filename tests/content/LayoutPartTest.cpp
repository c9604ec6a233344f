// The interface in portrait and landscape screens of several shapes: every button on the screen,
// no two buttons on top of each other, none over the board's area, and the upgrade panel that
// slides out of sight in either shape.
#include "../support/GameFixture.h"
#include "content/ScreenLayout.h"
#include "ui/UI_UpgradePanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether the rectangle reaches into the circle inscribed in `area`.
bool OverCircle(const engine::Rect& r, const engine::Rect& area) {
    const engine::Vector2 c = area.center();
    const float radius = std::min(area.width, area.height) * 0.5f;
    const float nx = std::clamp(c.x, r.x, r.x + r.width), ny = std::clamp(c.y, r.y, r.y + r.height);
    return (nx - c.x) * (nx - c.x) + (ny - c.y) * (ny - c.y) < radius * radius;
}

struct LayoutPartTest : GameFixture {
    engine::Rect ScreenRect(const char* name) {
        engine::GameObject* go = FindObject(name, true);
        auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->screenRect() : engine::Rect{};
    }
    void ShowEverything() {
        // Every control a late game can show: both arrows, the offer, all four boosts.
        prefs().SetInt("unlockedMapCountKey", 3);
        prefs().SetInt("mapKey", 1);
        prefs().SetInt("unlockKey1", 20);
        for (const char* key : {"FirstTimeAutoClick", "FirstTimeColored", "FirstTimeDK", "FirstTimeDI"}) prefs().SetInt(key, 1);
    }
};

struct Shape {
    int width, height;
    bool landscape;
};

TEST_F(LayoutPartTest, EveryShapeKeepsTheButtonsOnScreenApartAndOffTheBoard) {
    ShowEverything();
    Boot();
    // Map 1 of 3 is finished, so its upgrade panel is away: bring it in to measure it.
    engine().FindFirst<UI_UpgradePanel>()->OpenUpgradePanel();
    const Shape shapes[] = {{1080, 1920, false}, {540, 960, false}, {400, 900, false}, {1080, 2340, false},
                            {1280, 720, true}, {1920, 1080, true}, {1024, 768, true}};
    const char* buttons[] = {"Transition.Previous", "Transition.Next", "NextMap", "Boost.AutoClick",
                             "Boost.ColoredPasta", "Boost.DoubleKnife", "Boost.DoubleIncome", "Upgrade.Count",
                             "Upgrade.Speed", "Upgrade.Income", "Vibration", "Balance", "IncomePerSecond",
                             "Missions.Open", "Settings.Open"};
    for (const Shape& shape : shapes) {
        pointer().SetScreenSize({shape.width, shape.height});
        Advance(1); // the balance's pulse settles
        const std::string at = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        ASSERT_EQ(engine().FindFirst<content::ScreenLayout>()->IsLandscape(), shape.landscape) << at;
        const engine::Rect board = ScreenRect("BoardArea");
        EXPECT_GT(board.width, shape.width * 0.4f) << at;
        EXPECT_GT(board.height, shape.height * 0.35f) << at;
        std::vector<std::pair<const char*, engine::Rect>> seen;
        for (const char* name : buttons) {
            const engine::Rect r = ScreenRect(name);
            ASSERT_GT(r.width, 0.0f) << name << " at " << at;
            EXPECT_GE(r.x, 0.0f) << name << " at " << at;
            EXPECT_GE(r.y, 0.0f) << name << " at " << at;
            EXPECT_LE(r.x + r.width, static_cast<float>(shape.width) + 0.5f) << name << " at " << at;
            EXPECT_LE(r.y + r.height, static_cast<float>(shape.height) + 0.5f) << name << " at " << at;
            for (const auto& [other, o] : seen) EXPECT_FALSE(Overlap(r, o)) << name << " on " << other << " at " << at;
            // The arrows, missions and save buttons stand in the area's corners, outside the round board.
            const std::string n = name;
            if (n.rfind("Transition.", 0) == 0 || n == "Missions.Open" || n == "Settings.Open") {
                EXPECT_FALSE(OverCircle(r, board)) << name << " over the round board at " << at;
            } else {
                EXPECT_FALSE(Overlap(r, board)) << name << " over the board at " << at;
            }
            seen.emplace_back(name, r);
        }
    }
}

TEST_F(LayoutPartTest, AFinishedMapsPanelStaysOutOfSightWhenTheScreenTurns) {
    // Every upgrade of the map at its maximum (the stored levels are held to their caps).
    for (const char* key : {"unlockKey0", "speedKey0", "incomeKey0"}) prefs().SetInt(key, 1000);
    Boot();
    auto* panel = engine().FindFirst<UI_UpgradePanel>();
    ASSERT_NE(panel, nullptr);
    Advance(1);
    ASSERT_FALSE(panel->IsOpen());
    for (const Shape shape : {Shape{1280, 720, true}, Shape{1080, 1920, false}}) {
        pointer().SetScreenSize({shape.width, shape.height});
        Frames(2);
        const engine::Rect r = ScreenRect("UpgradePanel");
        const bool offScreen = r.x >= static_cast<float>(shape.width) || r.y + r.height <= 0;
        EXPECT_TRUE(offScreen) << shape.width << "x" << shape.height << ": " << r.x << "," << r.y;
    }
}

} // namespace
