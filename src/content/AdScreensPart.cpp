// The advertisement door and the house ad screens: the rewarded screen ("Ad.Watch", held for its
// countdown, and "Ad.Skip", pressable at once),
// the interstitial ("Interstitial.Close") and the banner pictures, on their own canvas above
// every other panel.
#include "content/HouseBanner.h"
#include "content/MainSceneParts.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "frame/ModalPanel.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/FakeInterstitial.h"
#include "services/FakeRewarded.h"
#include "services/HouseAdScreens.h"
#include "services/RewardedCountdown.h"
#include "services/UIBannerManager.h"

namespace content {

using engine::Color;

namespace {
// Opaque: an advertisement covers the game whole, as a real one does.
constexpr int kBannerOrder = 30; // over the HUD and the start screen (10), under the panels (40 and up)

void BuildRewardedScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = canvas.CreateChild("FakeRewarded");
    auto& fake = holder.AddComponent<FakeRewarded>();
    engine::GameObject& screen = MakeFullPanel(holder, "FakeRewarded.Screen", UiStyle::kOpaqueShade).gameObject();
    MakeLabel(screen, "FakeRewarded.Title", {0.5f, 0.65f}, {900, 160}, {}, "Rewarded video", 64);
    engine::Button& watch = MakeButton(screen, "Ad.Watch", {0.5f, 0.4f}, {600, 160}, {}, "Watch", UiStyle::kGo);
    watch.onClick.Add([&fake] { fake.WatchedButton(); });
    auto& countdown = screen.AddComponent<RewardedCountdown>();
    countdown.watchButton = &watch;
    countdown.watchCaption = watch.gameObject().GetComponentInChildren<engine::Text>(true);
    engine::Button& skip = MakeButton(screen, "Ad.Skip", {0.5f, 0.28f}, {600, 130}, {}, "Skip", UiStyle::kQuiet);
    skip.onClick.Add([&fake] { fake.SkippedButton(); });
    screen.AddComponent<ModalPanel>().closeButton = &skip;
    fake.fakeRewardedParent = &screen;
    screen.SetActive(false);
}

void BuildInterstitialScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = canvas.CreateChild("FakeInterstitial");
    auto& fake = holder.AddComponent<FakeInterstitial>();
    engine::GameObject& screen = MakeFullPanel(holder, "FakeInterstitial.Screen", UiStyle::kOpaqueShade).gameObject();
    MakeLabel(screen, "FakeInterstitial.Title", {0.5f, 0.6f}, {900, 160}, {}, "Advertisement", 64);
    // In the top right corner at a fixed distance from it, so it stays inside a short landscape screen.
    engine::Button& close = MakeButton(screen, "Interstitial.Close", {1.0f, 1.0f}, {140, 140}, {-110, -110}, "X", UiStyle::kQuiet);
    close.onClick.Add([&fake] { fake.Close(); });
    screen.AddComponent<ModalPanel>().closeButton = &close;
    fake.parent = &screen;
    screen.SetActive(false);
}

// The banner stands over the HUD but under every panel and ad screen, so no panel's buttons are
// ever covered by it.
void BuildBanner(engine::GameObject& interface) {
    engine::GameObject& holder = MakeCanvas(interface, "Banner", kBannerOrder);
    auto& banner = holder.AddComponent<UIBannerManager>();
    auto& left = MakePanel(holder, "Banner.1", {0.25f, 0.0f}, {540, 90}, {0, 45}, UiStyle::kBanner);
    auto& right = MakePanel(holder, "Banner.2", {0.75f, 0.0f}, {540, 90}, {0, 45}, UiStyle::kBanner);
    // Pictures only: they catch no taps. The house fills them with the game's own tips.
    left.raycastTarget = right.raycastTarget = false;
    int offset = 0;
    for (engine::Image* half : {&left, &right}) {
        half->sprite = "banner";
        engine::Text& tip = MakeLabel(half->gameObject(), half->gameObject().name() + ".Text", {0.5f, 0.5f}, {510, 84}, {},
                                      "", UiStyle::kSmallestText);
        tip.color = UiStyle::kInk;
        auto& house = half->gameObject().AddComponent<HouseBanner>();
        house.text = &tip;
        house.offset = offset++;
    }
    banner.bannerImage1 = &left.gameObject();
    banner.bannerImage2 = &right.gameObject();
    left.gameObject().SetActive(false);
    right.gameObject().SetActive(false);
}
} // namespace

void BuildAdScreens(MainSceneRoots& roots) {
    roots.scene.CreateObject("AdManager").AddComponent<AdManager>();
    engine::GameObject& canvas = MakeCanvas(roots.canvas, "AdCanvas", 100);
    canvas.AddComponent<HouseAdScreens>();
    BuildRewardedScreen(canvas);
    BuildInterstitialScreen(canvas);
    BuildBanner(roots.canvas);
}

} // namespace content
