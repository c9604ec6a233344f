#include "app/sim/SimBot.h"
#include "frame/PanelQueue.h"

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptLine.h"
#include "economy/RemoteData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {
namespace {

constexpr const char* kUpgrades[] = {"Count", "Speed", "Income"};
constexpr const char* kBoosts[] = {"AutoClick", "ColoredPasta", "DoubleKnife", "DoubleIncome"};
// Decisions are taken at least once a second of play, and at most every half minute when the
// bot waits for a price it can tell it will not reach sooner (reading the state costs more
// than many frames).
constexpr double kDecisionSeconds = 1.0;
constexpr double kLongestWait = 30.0;
// The ads bot looks for ready boosts at least this often.
constexpr double kLongestWaitForAds = 10.0;
constexpr double kSampleSeconds = 60.0;
// Purchases in one decision; a safety net against a button that stays pressable.
constexpr int kMostBuysAtOnce = 64;

std::string Seconds(double s) { return std::to_string(s) + "s"; }

// A price or balance as the game shows it ("26.2", "1.44K", "4.00/秒").
double Amount(const std::string& text) {
    const std::string number = text.substr(0, text.find('/'));
    try {
        return RemoteData::ConvertStringToLargeNumber(number).ToDouble();
    } catch (const std::exception&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

bool Pressable(const StateJson& state, const std::string& name) {
    const auto& buttons = state["buttons"];
    if (!buttons.contains(name)) return false;
    return buttons[name].value("active", false) && buttons[name].value("interactable", false);
}

bool PanelOpen(const StateJson& state, const std::string& name) {
    const auto& panels = state["panels"];
    return panels.contains(name) && panels[name].is_boolean() && panels[name].get<bool>();
}

double Balance(const StateJson& state) {
    const auto& b = state["balance"];
    if (!b.contains("m") || !b["m"].is_number()) return 0;
    return b["m"].get<double>() * std::pow(10.0, b["e"].get<double>());
}

// Play and away durations, alternating; empty for one long session.
std::vector<double> SessionPlan(const std::string& plan) {
    std::vector<double> parts;
    std::size_t start = 0;
    while (start <= plan.size() && !plan.empty()) {
        const std::size_t comma = plan.find(',', start);
        const std::string piece = plan.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto seconds = ParseDuration(piece);
        if (!seconds || *seconds <= 0) throw std::invalid_argument("--sessions: \"" + piece + "\" is not a duration like 15m or 8h");
        parts.push_back(*seconds);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

} // namespace

const std::vector<std::string>& SimBot::Names() {
    static const std::vector<std::string> names = {"idle", "cheapest", "payback", "ads"};
    return names;
}

bool SimBot::Known(const std::string& bot) {
    return std::find(Names().begin(), Names().end(), bot) != Names().end();
}

SimBot::SimBot(const SimRunRequest& request, std::filesystem::path dataFolder)
    : request_(request), dataFolder_(std::move(dataFolder)) {
    result_.request = request;
    RunnerOptions options;
    if (request.step > 0) options.step = request.step;
    options.fresh = true;
    options.dataFolder = dataFolder_.string();
    options.remoteConfigFile = request.remoteConfigFile;
    options.seed = request.seed;
    options.clockStart = ParseIsoLocal(kStartClock);
    // One backup at each quit is plenty for a simulated player.
    options.backups.everySeconds = 0;
    options.backups.kept = 1;
    runner_ = std::make_unique<HeadlessRunner>(options, dataFolder_, out_, err_);
    // Remote values are served at the next start, and the first start has happened: start again
    // at once, before anything is played.
    if (!request.remoteValues.empty()) {
        for (const auto& [key, value] : request.remoteValues) Do("remote " + key + " " + value);
        Do("restart");
    }
    start_ = runner_->Clock().UtcNow();
}

SimBot::~SimBot() = default;

void SimBot::Do(const std::string& line) {
    const int before = runner_->ErrorCount();
    // The runner also writes lines that are not errors (a tap that landed on a panel): only this
    // line's own words may explain its failure.
    err_.str("");
    runner_->Execute(SplitScriptLine(line, 1));
    if (runner_->ErrorCount() > before) {
        const std::string text = err_.str();
        err_.str("");
        throw std::runtime_error(text.empty() ? "\"" + line + "\" failed" : text.substr(0, text.find('\n')));
    }
}

bool SimBot::TryPress(const std::string& name) {
    try {
        Do("press " + name);
        ++presses_;
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// What `state` prints, without the round trip through its text.
StateJson SimBot::State() {
    GameApp* game = runner_->App();
    if (!game) throw std::runtime_error("the game has quit");
    return WriteGameState(*game);
}

double SimBot::PlayerSeconds() const {
    return static_cast<double>((runner_->Clock().UtcNow() - start_).count()) / 1e7 - awaySeconds_;
}

SimRunResult SimBot::Play(const std::function<void(double)>& progress) {
    try {
        const std::vector<double> plan = SessionPlan(request_.sessions);
        limitSeconds_ = request_.hours * 3600;
        if (request_.adSeconds > 0) Do("ads rewarded watch " + Seconds(request_.adSeconds));
        if (plan.empty()) {
            StartSession();
            PlaySession(limitSeconds_, progress);
        } else {
            // The plan repeats over --hours of device time: play, leave (the game quits), come back.
            double device = 0;
            for (std::size_t i = 0; device < limitSeconds_; i = (i + 1) % plan.size()) {
                const double length = std::min(plan[i], limitSeconds_ - device);
                if (i % 2 == 0) {
                    if (device > 0) {
                        Do("restart " + Seconds(pendingAway_));
                        awaySeconds_ += pendingAway_;
                    }
                    const double before = PlayerSeconds();
                    StartSession();
                    PlaySession(before + length, progress);
                    device += PlayerSeconds() - before;
                } else {
                    pendingAway_ = length;
                    device += length;
                }
                if (progress) progress(std::min(1.0, device / limitSeconds_));
            }
        }
        Observe(State());
        Do("quit");
    } catch (const std::exception& e) {
        result_.error = e.what();
    }
    result_.playerSeconds = PlayerSeconds();
    return result_;
}

void SimBot::StartSession() {
    // The loading bar covers the screen for the first frames; the first tap starts the game.
    Do("advance 1");
    Do("tap");
}

void SimBot::PlaySession(double until, const std::function<void(double)>& progress) {
    sessionEnd_ = until;
    const double step = request_.step > 0 ? request_.step : RunnerOptions::kDefaultStep;
    const double tapGap = request_.tapsPerSecond > 0 ? std::max(0.0, 1.0 / request_.tapsPerSecond - 2 * step) : -1;
    double nextDecision = PlayerSeconds();
    double lastProgress = 0;
    while (PlayerSeconds() < until) {
        if (tapGap < 0) {
            Do("advance " + std::to_string(std::min(kDecisionSeconds, until - PlayerSeconds())));
        } else {
            if (tapGap > 0) Do("advance " + std::to_string(tapGap));
            Do("tap");
        }
        const double now = PlayerSeconds();
        if (now >= nextDecision) {
            waitHint_ = kDecisionSeconds;
            const int pressesBefore = presses_;
            Decide();
            // After a purchase, or with a panel waiting to open, the player stops tapping for a
            // moment to look at the screen: the panels that open by themselves wait for that.
            if (tapGap >= 0 && (presses_ > pressesBefore || panelsWaiting_))
                Do("advance " + std::to_string(PanelQueue::kQuietAfterPress + 2 * step));
            const double longest = request_.bot == "ads" ? kLongestWaitForAds : kLongestWait;
            nextDecision = std::min(now + std::clamp(waitHint_, kDecisionSeconds, longest), nextSample_);
        }
        if (progress && request_.sessions.empty() && now - lastProgress > 60) {
            progress(now / limitSeconds_);
            lastProgress = now;
        }
    }
}

void SimBot::Milestone(const std::string& what, const StateJson& state) {
    if (std::find(reached_.begin(), reached_.end(), what) != reached_.end()) return;
    reached_.push_back(what);
    result_.milestones.push_back({what, PlayerSeconds(), state.value("time", 0.0), state["balance"].value("text", "")});
}

// Milestones and the minute samples.
void SimBot::Observe(const StateJson& state) {
    const int unlocked = state.value("unlockedMaps", 1);
    for (int m = 1; m < unlocked; ++m) Milestone("map " + std::to_string(m), state);
    for (const char* boost : kBoosts) {
        const std::string name = std::string("Boost.") + boost;
        if (state["boosts"].contains(name) && state["boosts"][name].value("state", "locked") != "locked")
            Milestone("boost " + std::string(boost), state);
    }
    const int map = state.value("map", 0);
    const auto& upgrades = state["upgrades"];
    for (const char* kind : kUpgrades) {
        if (upgrades.contains(kind) && upgrades[kind].value("state", "") == "max")
            Milestone("map " + std::to_string(map) + " " + kind + " max", state);
    }
    const double now = PlayerSeconds();
    while (now >= nextSample_) {
        SimSample s;
        s.playerSeconds = nextSample_;
        s.balance = Balance(state);
        s.incomePerSecond = Amount(state["labels"].value("IncomePerSecond", "0"));
        if (!std::isfinite(s.incomePerSecond)) s.incomePerSecond = 0;
        s.countLevel = upgrades.contains("Count") ? upgrades["Count"].value("level", 0) : 0;
        s.speedLevel = upgrades.contains("Speed") ? upgrades["Speed"].value("level", 0) : 0;
        s.incomeLevel = upgrades.contains("Income") ? upgrades["Income"].value("level", 0) : 0;
        s.map = map;
        result_.timeline.push_back(s);
        nextSample_ += kSampleSeconds;
    }
}

void SimBot::Decide() {
    StateJson state = State();
    Observe(state);
    panelsWaiting_ = state.contains("panelsWaiting") && !state["panelsWaiting"].empty();
    if (request_.bot == "idle") return;
    ClaimMission(state);
    if (request_.bot == "ads") TakeBoosts(state);
    // Buy until nothing is in reach; an offer that opens on the way (a first-time panel after a
    // cap) is answered first. An advertisement takes player time, so the session end counts.
    for (int i = 0; i < kMostBuysAtOnce && PlayerSeconds() < sessionEnd_; ++i) {
        if (i > 0) {
            state = State();
            Observe(state);
        }
        if (HandlePanels(state)) continue;
        if (!BuyOne(state)) break;
    }
}

// Offers: the ads bot takes every one, the others close them.
bool SimBot::HandlePanels(const StateJson& state) {
    const bool takes = request_.bot == "ads";
    const int before = presses_;
    // The board that opened by itself is closed as a player would: the offers wait behind it.
    if (PanelOpen(state, "Missions")) TryPress("Missions.Close");
    for (const char* boost : kBoosts) {
        const std::string panel = std::string("FirstTime.") + boost;
        if (PanelOpen(state, panel) && TryPress(panel + (takes ? ".Get" : ".Close")) && takes) ++result_.adsWatched;
    }
    for (const char* popup : {"Popup.Combo", "Popup.Extended"}) {
        if (PanelOpen(state, popup) && TryPress(std::string(popup) + (takes ? ".Get" : ".Close")) && takes)
            ++result_.adsWatched;
    }
    if (takes && Pressable(state, "Offline.Claim")) {
        if (TryPress("Offline.Claim")) ++result_.adsWatched;
    } else if (Pressable(state, "Offline.GetOnly")) {
        TryPress("Offline.GetOnly");
    }
    return presses_ > before;
}

void SimBot::ClaimMission(const StateJson& state) {
    const auto& missions = state["missions"];
    if (!missions.is_object() || !missions.value("claimable", false) || !Pressable(state, "Missions.Open")) return;
    const int row = missions.value("next", 0) + 1;
    if (TryPress("Missions.Open")) {
        TryPress("Mission." + std::to_string(row) + ".Claim");
        TryPress("Missions.Close");
    }
}

void SimBot::TakeBoosts(const StateJson& state) {
    for (const char* boost : kBoosts) {
        const std::string name = std::string("Boost.") + boost;
        if (state["boosts"].contains(name) && state["boosts"][name].value("state", "") == "ready" && Pressable(state, name)) {
            if (TryPress(name)) ++result_.adsWatched;
        }
    }
}

// One purchase, or false when the bot waits.
bool SimBot::BuyOne(const StateJson& state) {
    const int map = state.value("map", 0);
    const auto& upgrades = state["upgrades"];
    const auto record = [&](const std::string& what, int level, const std::string& price, bool withAd) {
        result_.purchases.push_back({PlayerSeconds(), map, what, level, price, withAd});
    };
    if (Pressable(state, "NextMap")) {
        const std::string cost = state["labels"].value("NextMap.Cost", "");
        if (TryPress("NextMap")) {
            record("NextMap", map, cost, false);
            Do("advance 3"); // the camera blend to the new map
            return true;
        }
    }
    if (request_.bot == "ads") {
        for (const char* kind : kUpgrades) {
            const std::string ad = std::string("Upgrade.") + kind + ".Ad";
            if (upgrades.contains(kind) && upgrades[kind].value("state", "") == "ad" && Pressable(state, ad)) {
                if (TryPress(ad)) {
                    ++result_.adsWatched;
                    record(kind, upgrades[kind].value("level", 0), upgrades[kind].value("price", ""), true);
                    return true;
                }
            }
        }
    }
    // The choice: the cheapest affordable, or the best payback counting the wait for its price.
    const auto& board = state["board"];
    const double caps = std::max(1.0, board.value("caps", 1.0));
    const double speed = std::max(1e-6, board.value("speedFactor", 1.0));
    const double income = std::max(1e-6, board.value("incomeFactor", 1.0));
    const double perSecond = Amount(state["labels"].value("IncomePerSecond", "0"));
    const double balance = Balance(state);
    const std::size_t m = static_cast<std::size_t>(map);
    const double incomeStep = m < RemoteData::IncomeUpgAmountForEachUpgradeArray_v1.size()
                                  ? RemoteData::IncomeUpgAmountForEachUpgradeArray_v1[m].ToDouble()
                                  : 0;
    std::string best;
    double bestScore = std::numeric_limits<double>::infinity();
    double soonest = std::numeric_limits<double>::infinity(); // seconds to the first price in reach
    for (const char* kind : kUpgrades) {
        if (!upgrades.contains(kind)) continue;
        const std::string look = upgrades[kind].value("state", "");
        const bool affordable = look == "affordable";
        if (look == "max") continue;
        const double price = Amount(upgrades[kind].value("price", ""));
        if (!std::isfinite(price)) continue;
        if (!affordable && perSecond > 0) soonest = std::min(soonest, std::max(0.0, price - balance) / perSecond);
        double score = price;
        if (request_.bot == "cheapest") {
            if (!affordable) continue;
        } else {
            // The share of today's income one more level adds, from the board's own factors.
            const std::string k = kind;
            const double gain = k == "Count" ? 1.0 / caps
                                : k == "Speed" ? RemoteData::SpeedBoostAmountForEachUpgrade / speed
                                               : incomeStep / income;
            if (gain <= 0) continue;
            const double wait = affordable || perSecond <= 0 ? 0 : std::max(0.0, price - balance) / perSecond;
            score = wait + price / (gain * std::max(perSecond, 1e-9));
            if (!affordable && perSecond <= 0) continue;
        }
        if (score < bestScore) {
            bestScore = score;
            best = kind;
        }
    }
    if (best.empty() || upgrades[best].value("state", "") != "affordable") {
        // Nothing to buy before the soonest price is in reach (the next map's included).
        if (!Pressable(state, "NextMap") && state["buttons"].contains("NextMap") &&
            state["buttons"]["NextMap"].value("active", false) && perSecond > 0) {
            const double cost = Amount(state["labels"].value("NextMap.Cost", ""));
            if (std::isfinite(cost)) soonest = std::min(soonest, std::max(0.0, cost - balance) / perSecond);
        }
        waitHint_ = soonest;
        return false;
    }
    const int level = upgrades[best].value("level", 0);
    const std::string price = upgrades[best].value("price", "");
    if (!TryPress("Upgrade." + best)) return false;
    record(best, level, price, false);
    return true;
}

} // namespace app
