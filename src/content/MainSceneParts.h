#pragma once
// The parts of the main scene. BuildMainScene makes the skeleton (managers, main camera,
// interface canvas) and then calls one builder per part, in the order listed in MainScene.cpp;
// a new part declares its builder here and adds one call there.

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace content {

struct MainSceneRoots {
    engine::Scene& scene;
    // Long-lived managers (scene controller, wallet, boosts, services...).
    engine::GameObject& managers;
    // The main camera, with the camera brain that blends between the maps' virtual cameras.
    engine::GameObject& camera;
    // The screen-space interface canvas every panel and button hangs under.
    engine::GameObject& canvas;
};

// Map switching: the Next and Previous buttons ("Transition.Next", "Transition.Previous").
void BuildMapTransition(MainSceneRoots& roots);
// The full-screen bar covering the first map load ("LoadingBar").
void BuildLoadingBar(MainSceneRoots& roots);
// Pointer input and the interface element that follows the pointer.
void BuildPointer(MainSceneRoots& roots);
// The wallet and its balance label ("Balance").
void BuildWallet(MainSceneRoots& roots);

// The start screen ("StartCanvas" with its button "TapToPlay") and the win and lose panels
// ("WinPanel", "LosePanel").
void BuildStartScreens(MainSceneRoots& roots);
// The HUD labels: the map number ("LevelCounter") and the income meter ("IncomePerSecond").
void BuildHud(MainSceneRoots& roots);

// The advertisement door (AdManager) and the house ad screens and banner.
void BuildAdScreens(MainSceneRoots& roots);
// The game clock, the app-analytics controller and the vibration switch ("Vibration").
void BuildServices(MainSceneRoots& roots);
// The three upgrade buttons on their sliding panel ("Upgrade.Count", "Upgrade.Speed.Ad"...).
void BuildUpgradePanel(MainSceneRoots& roots);
// The next-map offer ("NextMap" with its price "NextMap.Cost"); after the upgrade panel, whose
// cap button it listens to.
void BuildNextMap(MainSceneRoots& roots);
// The four boost buttons in a column on the left ("Boost.AutoClick", "Boost.ColoredPasta",
// "Boost.DoubleKnife", "Boost.DoubleIncome", each with its countdown "Boost.<name>.Timer").
void BuildBoosts(MainSceneRoots& roots);
// The offline-earnings panel ("Offline", with "Offline.Claim", "Offline.GetOnly" and the labels
// "Offline.Hours", "Offline.Earning", "Offline.Receipt"); after the wallet and the income meter.
void BuildOffline(MainSceneRoots& roots);
// The settings panel with the save's export and import ("Settings.Open", "Settings", ...).
void BuildSettings(MainSceneRoots& roots);
// The sky of each map, faded over map switches.
void BuildSky(MainSceneRoots& roots);
// Portrait and landscape boxes of the interface, and the board's area ("BoardArea"); built
// last, as it places what the other parts built.
void BuildScreenLayout(MainSceneRoots& roots);
// The first-time panels ("FirstTime.<boost>"), the pop-up offers ("Popup.Combo",
// "Popup.Extended") and their controller; after the boosts, which it finds by name.
void BuildOffers(MainSceneRoots& roots);
// The daily mission board ("Missions", rows "Mission.<row>") and its button "Missions.Open" with
// the badge "Missions.Badge"; content/missions.json.
void BuildMissions(MainSceneRoots& roots);
// The coins of a big payout, the new map's confetti and the balance's count-up (FeelPart.cpp).
void BuildFeel(MainSceneRoots& roots);

} // namespace content
