// Panels that open by themselves, through the real binary: one at a time, never within half a
// second of a press, each waiting for the ad screens; and the back key closing the top-most panel
// as its own close or decline button would.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Every boost known already, so the pop-up offers come a minute after the start tap.
const std::string kKnown = "advance 1\npref FirstTimeAutoClick int 1\npref FirstTimeColored int 1\n"
                           "pref FirstTimeDK int 1\npref FirstTimeDI int 1\n";

std::vector<std::string> Open(const nlohmann::json& state) {
    std::vector<std::string> open;
    for (const char* p : {"Missions", "Popup.Combo", "Popup.Extended", "FakeRewarded", "Offline"})
        if (state["panels"][p] == true) open.push_back(p);
    return open;
}
using Names = std::vector<std::string>;
} // namespace

// The first pop-up and the board's minute fall in the same second: the offer, due first, opens;
// the board waits behind it and opens half a second after the offer is closed.
TEST(PlayPanelQueue, TwoPanelsDueTogetherOpenOneAfterTheOther) {
    PlayRun run;
    const std::string script = kKnown + "remote DailyMissionUnlockTime 61\nrestart\nadvance 1\npress TapToPlay\n"
                                        "advance 62\nstate\npress Popup.Combo.Close\nadvance 0.4\nstate\nadvance 0.2\nstate\n";
    ASSERT_EQ(run.Run(script, "--fresh --strict"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Open(lines[0]), Names{"Popup.Combo"}) << lines[0]["panels"].dump();
    EXPECT_EQ(lines[0]["panelsWaiting"], nlohmann::json::array({"missions"}));
    EXPECT_TRUE(Open(lines[1]).empty()) << "half a second after the close, not sooner";
    EXPECT_EQ(Open(lines[2]), Names{"Missions"});
    EXPECT_TRUE(lines[2]["panelsWaiting"].empty());
}

// A pop-up due while a rewarded screen is up waits for it; one due a tenth of a second after a
// press waits until half a second has passed since the press.
TEST(PlayPanelQueue, AnOfferWaitsForTheAdScreenAndForTheHandsToBeStill) {
    PlayRun run;
    const std::string script = kKnown + "remote DailyMissionUnlockTime 600000\nrestart\nads screens on\n"
                                        "ads interstitial unready\nadvance 1\npress TapToPlay\nadvance 55\npress Boost.AutoClick\nadvance 10\nstate\n"
                                        "press Ad.Skip\nadvance 0.4\nstate\nadvance 0.2\nstate\n"
                                        "press Popup.Combo.Close\nadvance 59.9\ntoggle Vibration off\nadvance 0.3\n"
                                        "state\nadvance 0.3\nstate\n";
    ASSERT_EQ(run.Run(script, "--fresh --strict"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Open(lines[0]), Names{"FakeRewarded"}) << "the offer came due under the ad screen";
    EXPECT_EQ(lines[0]["panelsWaiting"], nlohmann::json::array({"popup"}));
    EXPECT_TRUE(Open(lines[1]).empty());
    EXPECT_EQ(Open(lines[2]), Names{"Popup.Combo"});
    EXPECT_TRUE(Open(lines[3]).empty()) << "due 0.2 s ago, 0.3 s after a press";
    EXPECT_EQ(lines[3]["panelsWaiting"], nlohmann::json::array({"popup"}));
    EXPECT_EQ(Open(lines[4]), Names{"Popup.Extended"});
}

// Back closes the top-most panel as its button would: the board's close, the rewarded screen's
// skip, the offline panel's plain amount; with nothing open it does nothing.
TEST(PlayPanelQueue, BackPressesTheTopPanelsCloseOrDeclineButton) {
    PlayRun run;
    const std::string script = kKnown + "remote DailyMissionUnlockTime 600000\nadvance 2\nrestart\nclock +3h\n"
                                        "ads screens on\nadvance 8\nstate\nback\nadvance 1\nstate\npress TapToPlay\n"
                                        "press Missions.Open\nback\nstate\npress Boost.AutoClick\nback\nstate\nback\nstate\n";
    ASSERT_EQ(run.Run(script, "--fresh --strict"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 5u);
    ASSERT_EQ(Open(lines[0]), Names{"Offline"});
    const std::string offered = lines[0]["labels"]["Offline.Earning"];
    EXPECT_TRUE(Open(lines[1]).empty());
    EXPECT_EQ(lines[1]["balance"]["text"], offered) << "back took the plain amount";
    EXPECT_TRUE(Open(lines[2]).empty()) << "the board closed";
    EXPECT_TRUE(Open(lines[3]).empty()) << "the ad was skipped";
    EXPECT_EQ(lines[3]["boosts"]["Boost.AutoClick"]["state"], "ready");
    EXPECT_TRUE(Open(lines[4]).empty());
}
