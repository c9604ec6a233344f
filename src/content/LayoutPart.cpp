// Where everything stands in a portrait and in a landscape screen, and the board's own area.
// The parts build their elements; this part, built last, gives each a box for either shape.
//
// Portrait (1080 x 1920 reference): the HUD at the top, the board in the middle, a row of the
// four boosts and the next-map offer above the upgrade panel, the map arrows in the board
// area's upper corners (outside the round board). Landscape (1920 x 1080): the HUD, the boosts
// and the offer in a column on the left, the board in the middle, the upgrade buttons stacked in
// a column on the right. The map arrows, the missions and the save button stand in the board
// area's corners, outside the round board.
#include "content/MainSceneParts.h"
#include "content/ScreenLayout.h"
#include "ui/UI_UpgradePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <string_view>

namespace content {

namespace {
using engine::Vector2;
using Box = LayoutBox;

// Portrait rows, in reference units from the bottom.
constexpr float kPanelBottom = 110.0f;
constexpr float kPanelHeight = 340.0f;
constexpr float kRowY = kPanelBottom + kPanelHeight + 20.0f + 75.0f;
// Four boosts and the next-map offer across 915 units: room to spare on a 9:20 phone.
constexpr float kBoostStep = 160.0f;
constexpr float kRowStart = -383.0f;
constexpr float kHudDepth = 330.0f; // the HUD takes this much of the top
constexpr float kArrow = 130.0f;
// Landscape columns.
constexpr float kLeftColumn = 480.0f;
constexpr float kRightColumn = 380.0f;
constexpr float kMargin = 20.0f;

engine::RectTransform* Find(engine::GameObject& root, std::string_view name) {
    engine::RectTransform* found = nullptr;
    root.Visit([&](engine::GameObject& go) {
        if (!found && go.name() == name) found = go.GetComponent<engine::RectTransform>();
    });
    if (!found) engine::Log::Warning("layout: no interface element \"" + std::string(name) + "\"");
    return found;
}

void Add(ScreenLayout& layout, engine::GameObject& canvas, std::string_view name, Box portrait, Box landscape) {
    if (engine::RectTransform* rt = Find(canvas, name)) layout.entries.push_back({rt, portrait, landscape});
}

void AddHud(ScreenLayout& l, engine::GameObject& c) {
    const float x = kLeftColumn * 0.5f;
    const float w = kLeftColumn - 2 * kMargin;
    Add(l, c, "LevelCounter", Box::At({0.5f, 1}, {480, 90}, {0, -70}), Box::At({0, 1}, {w, 90}, {x, -70}));
    Add(l, c, "Balance", Box::At({0.5f, 1}, {520, 120}, {0, -170}), Box::At({0, 1}, {w, 120}, {x, -170}));
    Add(l, c, "IncomePerSecond", Box::At({0.5f, 1}, {520, 80}, {0, -280}), Box::At({0, 1}, {w, 80}, {x, -280}));
    Add(l, c, "Vibration", Box::At({1, 1}, {140, 140}, {-100, -245}), Box::At({0, 0}, {140, 140}, {100, 260}));
}

void AddBoard(ScreenLayout& l, engine::GameObject& c) {
    engine::GameObject& area = c.CreateChild("BoardArea");
    auto& rt = area.AddComponent<engine::RectTransform>();
    // Over the row stand the boosts' few words of what they do.
    const float bottom = kRowY + 75 + 45 + kMargin;
    const float landscapeBottom = kPanelBottom + 10;
    const Box portrait = Box::Inset(40, 40, bottom, kHudDepth);
    const Box landscape = Box::Inset(kLeftColumn + kMargin, kRightColumn + kMargin, landscapeBottom, 30);
    l.entries.push_back({&rt, portrait, landscape});
    // The arrows stand in the area's upper corners and the missions and save buttons in its lower
    // ones, which the round board leaves free.
    const float px = 40 + kArrow * 0.5f, py = -(kHudDepth + kArrow * 0.5f + 10);
    const float lx = kLeftColumn + kMargin + kArrow * 0.5f, rx = -(kRightColumn + kMargin + kArrow * 0.5f);
    const float ly = -(30 + kArrow * 0.5f);
    const Vector2 size{kArrow, kArrow};
    Add(l, c, "Transition.Previous", Box::At({0, 1}, size, {px, py}), Box::At({0, 1}, size, {lx, ly}));
    Add(l, c, "Transition.Next", Box::At({1, 1}, size, {-px, py}), Box::At({1, 1}, size, {rx, ly}));
    const float by = bottom + kArrow * 0.5f, lby = landscapeBottom + kArrow * 0.5f;
    Add(l, c, "Missions.Open", Box::At({0, 0}, size, {px, by}), Box::At({0, 0}, size, {lx, lby}));
    Add(l, c, "Settings.Open", Box::At({1, 0}, size, {-px, by}), Box::At({1, 0}, size, {rx, lby}));
    Add(l, c, "TapToPlay", Box::At({0.5f, 0}, {640, 180}, {0, kRowY + 260}),
        Box::At({0.5f, 0}, {640, 180}, {(kLeftColumn - kRightColumn) * 0.5f, 260}));
    // The name over the board's upper half, clear of the HUD (portrait) and of the columns.
    Add(l, c, "Title", Box::At({0.5f, 1}, {920, 330}, {0, -(kHudDepth + 260)}),
        Box::At({0.5f, 1}, {920, 330}, {(kLeftColumn - kRightColumn) * 0.5f, -230}));
}

void AddBoosts(ScreenLayout& l, engine::GameObject& c) {
    const char* boosts[] = {"Boost.AutoClick", "Boost.ColoredPasta", "Boost.DoubleKnife", "Boost.DoubleIncome"};
    for (int i = 0; i < 4; ++i) {
        const Box portrait = Box::At({0.5f, 0}, {150, 150}, {kRowStart + kBoostStep * static_cast<float>(i), kRowY});
        // Two rows, each with its few words above it.
        const Box landscape = Box::At({0, 0}, {150, 150}, {i % 2 == 0 ? 150.0f : 330.0f, i < 2 ? 650.0f : 435.0f});
        Add(l, c, boosts[i], portrait, landscape);
    }
    Add(l, c, "NextMap", Box::At({0.5f, 0}, {260, 150}, {kRowStart + 4 * kBoostStep + 70, kRowY}),
        Box::At({0, 0}, {260, 150}, {330, 260}));
}

void AddUpgradePanel(ScreenLayout& l, engine::GameObject& c) {
    engine::RectTransform* panel = Find(c, "UpgradePanel");
    if (!panel) return;
    // Open at anchored position (0, 0) in either shape: the slide goes there and back.
    const Box portrait{{0, kPanelBottom / 1920.0f}, {1, kPanelBottom / 1920.0f}, {0, kPanelHeight}, {}, {0.5f, 0}};
    const float height = kPanelBottom + kMargin;
    const Box landscape{{1, 0}, {1, 1}, {kRightColumn, -height}, {}, {1 + kMargin / kRightColumn, kPanelBottom / height}};
    l.entries.push_back({panel, portrait, landscape});
    const char* buttons[] = {"Upgrade.Count", "Upgrade.Speed", "Upgrade.Income"};
    for (int i = 0; i < 3; ++i) {
        const float along = (1.0f + 2.0f * static_cast<float>(i)) / 6.0f;
        // A little narrower than a third of the narrowest phone, so the three never touch.
        Add(l, c, buttons[i], Box::At({along, 0.5f}, {300, 300}), Box::At({0.5f, 1 - along}, {320, 300}));
    }
    l.upgradePanel = panel->GetComponent<UI_UpgradePanel>();
    // The card that stands in the panel's place once it has slid off a finished map.
    const float cardWidth = kRightColumn - kMargin;
    Add(l, c, "UpgradePanel.Complete", Box::At({0.5f, kPanelBottom / 1920.0f}, {1000, 300}, {0, 20}, {0.5f, 0}),
        Box::At({1, 0.5f}, {cardWidth, 560}, {-(kMargin + cardWidth * 0.5f), 0}));
    l.panelClosedPortrait = {0, -(kPanelBottom + kPanelHeight + 20)};
    l.panelClosedLandscape = {kRightColumn + 2 * kMargin + 20, 0};
}
} // namespace

void BuildScreenLayout(MainSceneRoots& roots) {
    auto& layout = roots.canvas.AddComponent<ScreenLayout>();
    AddHud(layout, roots.canvas);
    AddBoard(layout, roots.canvas);
    AddBoosts(layout, roots.canvas);
    AddUpgradePanel(layout, roots.canvas);
    // Laid out at once, so the first frame (and a headless run) already has every box in place.
    layout.Apply(false);
}

} // namespace content
