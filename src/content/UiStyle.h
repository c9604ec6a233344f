#pragma once
// The interface's one look: its palette and its sizes, used by every part that builds buttons,
// panels and cards. The window draws every button rounded with a shadow under it, pressed a
// little darker and lower, and dimmed when it cannot be pressed (UiDrawer); the colours here
// are what each kind of control is, so the same kind looks the same on every panel.

#include "platform/core/Math.h"

namespace content::UiStyle {

using engine::Color;

// Cards (the panels' faces) and their ink.
constexpr Color kCard{0.99f, 0.96f, 0.89f, 0.99f};
constexpr Color kRow{0.94f, 0.89f, 0.79f, 1.0f};
constexpr Color kInk{0.22f, 0.15f, 0.09f, 1.0f};
constexpr Color kInkMuted{0.46f, 0.39f, 0.32f, 1.0f};
constexpr Color kInkLight{1.0f, 0.97f, 0.90f, 1.0f};
// What lies behind an open panel.
constexpr Color kShade{0.02f, 0.02f, 0.05f, 0.55f};
constexpr Color kOpaqueShade{0.05f, 0.05f, 0.08f, 1.0f};
// Controls by what they do.
constexpr Color kGo{0.18f, 0.66f, 0.33f, 1.0f};      // claim, get, watch, next
constexpr Color kAction{0.22f, 0.52f, 0.93f, 1.0f};  // boosts, the next map, the settings' actions
constexpr Color kAccent{0.97f, 0.60f, 0.14f, 1.0f};  // upgrades, the missions button, progress
constexpr Color kDanger{0.86f, 0.32f, 0.24f, 1.0f};  // close, retry, replace
constexpr Color kQuiet{0.60f, 0.56f, 0.52f, 1.0f};   // skip, no thanks, cancel
constexpr Color kTool{0.24f, 0.62f, 0.66f, 1.0f};    // the save button: a tool, not a disabled control
constexpr Color kSecondary{0.80f, 0.76f, 0.68f, 1.0f}; // the lesser choice on a card
constexpr Color kGold{0.82f, 0.56f, 0.06f, 1.0f};
constexpr Color kBrightGold{1.0f, 0.83f, 0.30f, 1.0f};
constexpr Color kBadge{0.92f, 0.16f, 0.16f, 1.0f};
constexpr Color kBar{0.58f, 0.52f, 0.46f, 1.0f};
// The dark strip of upgrades at the bottom and what stands in it.
constexpr Color kPanel{0.11f, 0.10f, 0.15f, 1.0f};
constexpr Color kPanelSeeThrough{0.11f, 0.10f, 0.15f, 0.92f};
constexpr Color kLocked{0.42f, 0.45f, 0.52f, 0.92f};
constexpr Color kBanner{0.99f, 0.85f, 0.36f, 1.0f};
constexpr Color kTitlePlate{0.55f, 0.16f, 0.10f, 0.92f};

// Sizes in reference units (1080 × 1920): no text smaller than kSmallestText, which is 14 px on
// a 540 × 960 window.
constexpr int kSmallestText = 28;
constexpr int kBodyText = 40;
constexpr int kTitleText = 60;

} // namespace content::UiStyle
