#pragma once
// One simulated player playing one run of the real game in this process: a headless runner on
// its own data folder, driven only by runner commands (taps, presses by object name, advances,
// the device clock and `restart` between sessions) and reading the game through `state`, never
// by writing the store. The bots:
//   idle      starts the game and taps, buys nothing;
//   cheapest  buys the cheapest affordable upgrade, and the next map as soon as it is offered;
//   payback   buys what returns its price soonest, from the game's income formulas (an upgrade
//             not yet affordable is waited for when it still wins counting the wait);
//   ads       as payback, and takes every rewarded offer: upgrade levels, boosts, first-time
//             and pop-up offers, doubled offline earnings.
// Every bot but idle claims a completed daily mission and closes the offers it does not take.
// Prices, income and the balance are read as the numbers `state` gives, never from the labels.
// The bot plays as a SimPlayer drawn from the run's seed: its taps a second, a reaction time
// before every purchase, the share of advertisements it accepts and the length of its sessions.

#include "app/game/GameStateWriter.h"
#include "app/sim/SimPlayer.h"
#include "app/sim/SimRun.h"
#include "platform/core/DateTime.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace app {

class HeadlessRunner;

class SimBot {
public:
    static bool Known(const std::string& bot);
    static const std::vector<std::string>& Names();
    // The device clock every run starts at (local time), so that one seed repeats exactly.
    static constexpr const char* kStartClock = "2027-01-04T09:00:00";

    // dataFolder must exist and be empty; progress gets the share of the run played so far.
    SimBot(const SimRunRequest& request, std::filesystem::path dataFolder);
    ~SimBot();
    SimRunResult Play(const std::function<void(double)>& progress = {});

private:
    void Do(const std::string& line);
    bool TryPress(const std::string& name);
    StateJson State();
    double PlayerSeconds() const;
    double DeviceSeconds() const;
    // True once the player has reacted to the purchase in reach; otherwise sets the wait.
    bool Reacted();
    // Whether the player takes this offer; asked once per offer while it stays on screen.
    bool Takes(const std::string& offer);
    bool WatchAd(const std::string& button, const std::string& offer);
    void StartSession();
    void PlaySession(double seconds, const std::function<void(double)>& progress);
    void Observe(const StateJson& state);
    void Decide();
    bool HandlePanels(const StateJson& state);
    void ClaimMission(const StateJson& state);
    void TakeBoosts(const StateJson& state);
    bool BuyOne(const StateJson& state);
    std::string Choose(const StateJson& state, double& soonest);
    void Milestone(const std::string& what, const StateJson& state);

    SimRunRequest request_;
    SimPlayer player_;
    std::optional<double> actAt_;       // when the player presses the purchase it has seen
    std::map<std::string, bool> offers_; // answers to the offers on screen
    std::filesystem::path dataFolder_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<HeadlessRunner> runner_;
    SimRunResult result_;
    engine::DateTime start_;
    double awaySeconds_ = 0;
    double pendingAway_ = 0;
    double nextSample_ = 0;
    double sessionEnd_ = 0;
    int presses_ = 0;
    int map_ = 0; // the map on screen at the last look
    double waitHint_ = 1; // seconds until the bot expects to buy something
    bool panelsWaiting_ = false; // a panel waits for the player to stop tapping
    double limitSeconds_ = 0;
    std::vector<std::string> reached_;
};

} // namespace app
