#pragma once
// One simulated player: what a run is asked to do (SimRunRequest) and what it saw (SimRunResult),
// both plain data that travel between the sim's processes as JSON.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct SimRunRequest {
    std::string label; // the bot, with the swept values in a sweep: "payback KnifeRotationPerSecond=0.1"
    std::string bot;   // idle, cheapest, payback, ads
    int run = 0;
    std::uint64_t seed = 0;
    double hours = 24;         // of player time; with sessions, of device time
    double step = 0;           // frame step in seconds (0: the runner's default)
    double tapsPerSecond = 2;  // 0: no taps
    double reactionSeconds = 1; // from a purchase in reach to its press
    double adAcceptance = 1;    // share of advertisements the ads bot accepts
    double spread = 0.2;        // how far each player's values are drawn from the ones above
    double adSeconds = 30;     // device seconds each rewarded advertisement takes
    std::string sessions;      // "15m,8h,15m,16h": play, away, play, away...; empty: one session
    std::optional<std::string> remoteConfigFile;
    std::vector<std::pair<std::string, std::string>> remoteValues; // served over the file
};

struct SimMilestone {
    std::string what; // "map 1", "boost AutoClick", "map 0 Count max"
    double playerSeconds = 0;
    double gameSeconds = 0;
    std::string balance; // in the game's notation
    double deviceSeconds = 0; // since the first start, away time included
    int session = 0;          // 0-based
};

// One row a simulated minute.
struct SimSample {
    double playerSeconds = 0;
    double deviceSeconds = 0;
    double balance = 0; // as a double: the seven maps stay far below its range
    double incomePerSecond = 0;
    int countLevel = 0, speedLevel = 0, incomeLevel = 0;
    int map = 0;
};

struct SimPurchase {
    double playerSeconds = 0;
    int map = 0;
    std::string what;  // Count, Speed, Income, NextMap
    int level = 0;     // shown level before the purchase; -1 for the next map
    std::string price; // as the button showed it
    bool withAd = false;
    double priceValue = 0;     // the price as a number (0 for a level by advertisement)
    double incomePerSecond = 0; // the income meter at the moment of buying
};

// One rewarded advertisement watched.
struct SimAd {
    double playerSeconds = 0;
    int map = 0;
    std::string what; // the button pressed: "Boost.AutoClick", "Upgrade.Count.Ad", "Popup.Combo.Get"
};

// One session of play: when it began in player and in device seconds.
struct SimSession {
    double playerSeconds = 0;
    double deviceSeconds = 0;
};

struct SimRunResult {
    SimRunRequest request;
    std::vector<SimMilestone> milestones;
    std::vector<SimSample> timeline;
    std::vector<SimPurchase> purchases;
    std::vector<SimSession> sessions;
    std::vector<SimAd> ads;
    std::string build; // the build that played the run: version and when it was built
    int adsWatched = 0;
    int adsOffered = 0;
    double adSecondsWatched = 0; // player seconds spent in advertisements
    double playerSeconds = 0;
    double deviceSeconds = 0;
    // The player drawn for the run.
    double tapsPerSecond = 0, adAcceptance = 0;
    std::string error; // set when the run could not be played to its end
};

nlohmann::json ToJson(const SimRunRequest& request);
SimRunRequest RequestFromJson(const nlohmann::json& j);
nlohmann::json ToJson(const SimRunResult& result);
SimRunResult ResultFromJson(const nlohmann::json& j);

} // namespace app
