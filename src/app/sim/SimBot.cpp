#include "app/sim/SimBot.h"
#include "frame/PanelQueue.h"

#include "app/headless/HeadlessRunner.h"
#include "app/game/ScriptLine.h"
#include "core/RemoteData.h"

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

// An amount of `state` ({"text", "m", "e"}) as a double: the seven maps stay far below its
// range. NaN when there is none (null, or a broken amount given as text).
double Amount(const StateJson& amount) {
    if (!amount.is_object() || !amount.contains("m") || !amount["m"].is_number() || !amount.contains("e"))
        return std::numeric_limits<double>::quiet_NaN();
    return amount["m"].get<double>() * std::pow(10.0, amount["e"].get<double>());
}

double Money(const StateJson& state, const char* what) {
    const auto& money = state["money"];
    return money.is_object() && money.contains(what) ? Amount(money[what]) : std::numeric_limits<double>::quiet_NaN();
}

double Income(const StateJson& state) {
    const double v = Money(state, "incomePerSecond");
    return std::isfinite(v) ? v : 0;
}

double Cost(const StateJson& upgrades, const std::string& kind) {
    return upgrades.contains(kind) && upgrades[kind].contains("cost") ? Amount(upgrades[kind]["cost"])
                                                                      : std::numeric_limits<double>::quiet_NaN();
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
    const double v = Amount(state["balance"]);
    return std::isfinite(v) ? v : 0;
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
    : request_(request), player_(request), dataFolder_(std::move(dataFolder)) {
    result_.request = request;
    result_.tapsPerSecond = player_.TapsPerSecond();
    result_.adAcceptance = player_.AdAcceptance();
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

double SimBot::DeviceSeconds() const {
    return static_cast<double>((runner_->Clock().UtcNow() - start_).count()) / 1e7;
}

double SimBot::PlayerSeconds() const { return DeviceSeconds() - awaySeconds_; }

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
                const double length = std::min(player_.Period(plan[i]), limitSeconds_ - device);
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
    result_.deviceSeconds = DeviceSeconds();
    return result_;
}

void SimBot::StartSession() {
    result_.sessions.push_back({PlayerSeconds(), DeviceSeconds()});
    // The loading bar covers the screen for the first frames; the first tap starts the game.
    Do("advance 1");
    Do("tap");
}

void SimBot::PlaySession(double until, const std::function<void(double)>& progress) {
    sessionEnd_ = until;
    const double step = request_.step > 0 ? request_.step : RunnerOptions::kDefaultStep;
    const double taps = player_.TapsPerSecond();
    const double tapGap = taps > 0 ? std::max(0.0, 1.0 / taps - 2 * step) : -1;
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
            Decide();
            // With a panel waiting to open (a first-time offer after a cap, the board after its
            // minute), the player stops tapping for a moment: such panels wait for that.
            if (tapGap >= 0 && panelsWaiting_)
                Do("advance " + std::to_string(PanelQueue::kQuietAfterPress + 2 * step));
            const double longest = request_.bot == "ads" ? kLongestWaitForAds : kLongestWait;
            // A reaction under a second is waited for as it is; anything else at the usual pace.
            const double wait = actAt_ ? std::min(waitHint_, longest) : std::clamp(waitHint_, kDecisionSeconds, longest);
            nextDecision = std::min(now + std::max(wait, step), nextSample_);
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
    result_.milestones.push_back({what, PlayerSeconds(), state.value("time", 0.0), state["balance"].value("text", ""),
                                  DeviceSeconds(), static_cast<int>(result_.sessions.size()) - 1});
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
    map_ = map;
    const auto& upgrades = state["upgrades"];
    for (const char* kind : kUpgrades) {
        if (upgrades.contains(kind) && upgrades[kind].value("state", "") == "max")
            Milestone("map " + std::to_string(map) + " " + kind + " max", state);
    }
    const double now = PlayerSeconds();
    while (now >= nextSample_) {
        SimSample s;
        s.playerSeconds = nextSample_;
        s.deviceSeconds = DeviceSeconds() - (now - nextSample_);
        s.balance = Balance(state);
        s.incomePerSecond = Income(state);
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

bool SimBot::Takes(const std::string& offer) {
    if (request_.bot != "ads") return false;
    const auto it = offers_.find(offer);
    if (it != offers_.end()) return it->second;
    ++result_.adsOffered;
    return offers_[offer] = player_.Accepts();
}

bool SimBot::WatchAd(const std::string& button, const std::string& offer) {
    if (!TryPress(button)) return false;
    offers_.erase(offer);
    ++result_.adsWatched;
    result_.adSecondsWatched += request_.adSeconds;
    result_.ads.push_back({PlayerSeconds(), map_, button});
    return true;
}

// Offers: the ads bot takes the ones its player accepts, and closes the others, as every other
// bot does.
bool SimBot::HandlePanels(const StateJson& state) {
    const int before = presses_;
    // The board that opened by itself is closed as a player would: the offers wait behind it.
    if (PanelOpen(state, "Missions")) TryPress("Missions.Close");
    for (const char* boost : kBoosts) {
        const std::string panel = std::string("FirstTime.") + boost;
        if (!PanelOpen(state, panel)) continue;
        if (!Takes(panel) || !WatchAd(panel + ".Get", panel)) TryPress(panel + ".Close");
        offers_.erase(panel);
    }
    for (const char* popup : {"Popup.Combo", "Popup.Extended"}) {
        if (!PanelOpen(state, popup)) continue;
        if (!Takes(popup) || !WatchAd(std::string(popup) + ".Get", popup)) TryPress(std::string(popup) + ".Close");
        offers_.erase(popup);
    }
    if (Pressable(state, "Offline.Claim") || Pressable(state, "Offline.GetOnly")) {
        if (!Takes("Offline") || !WatchAd("Offline.Claim", "Offline")) TryPress("Offline.GetOnly");
        offers_.erase("Offline");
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

// A boost's offer lasts while it is ready; declined, it is asked again once it has run or waited.
void SimBot::TakeBoosts(const StateJson& state) {
    for (const char* boost : kBoosts) {
        const std::string name = std::string("Boost.") + boost;
        const bool ready = state["boosts"].contains(name) && state["boosts"][name].value("state", "") == "ready";
        if (!ready) {
            offers_.erase(name);
            continue;
        }
        if (Pressable(state, name) && Takes(name)) WatchAd(name, name);
    }
}

bool SimBot::Reacted() {
    const double now = PlayerSeconds();
    if (!actAt_) actAt_ = now + player_.Reaction();
    if (now + 1e-9 < *actAt_) {
        waitHint_ = *actAt_ - now;
        return false;
    }
    actAt_.reset();
    return true;
}

// The upgrade the bot wants next: the cheapest affordable, or the best payback counting the wait
// for its price; soonest gets the seconds to the first price in reach.
std::string SimBot::Choose(const StateJson& state, double& soonest) {
    const int map = state.value("map", 0);
    const auto& upgrades = state["upgrades"];
    const auto& board = state["board"];
    const double caps = std::max(1.0, board.value("caps", 1.0));
    const double speed = std::max(1e-6, board.value("speedFactor", 1.0));
    const double income = std::max(1e-6, board.value("incomeFactor", 1.0));
    const double perSecond = Income(state);
    const double balance = Balance(state);
    const std::size_t m = static_cast<std::size_t>(map);
    const double incomeStep = m < RemoteData::IncomeUpgAmountForEachUpgradeArray_v1.size()
                                  ? RemoteData::IncomeUpgAmountForEachUpgradeArray_v1[m].ToDouble()
                                  : 0;
    std::string best;
    double bestScore = std::numeric_limits<double>::infinity();
    for (const char* kind : kUpgrades) {
        if (!upgrades.contains(kind)) continue;
        const std::string look = upgrades[kind].value("state", "");
        const bool affordable = look == "affordable";
        if (look == "max") continue;
        const double price = Cost(upgrades, kind);
        if (!std::isfinite(price)) continue;
        const double wait = affordable || perSecond <= 0 ? 0 : std::max(0.0, price - balance) / perSecond;
        if (!affordable && perSecond > 0) soonest = std::min(soonest, wait);
        double score = price;
        if (request_.bot == "cheapest") {
            if (!affordable) continue;
        } else {
            // The share of today's income one more level adds, from the board's own factors.
            const std::string k = kind;
            const double gain = k == "Count" ? 1.0 / caps
                                : k == "Speed" ? RemoteData::SpeedBoostAmountForEachUpgrade / speed
                                               : incomeStep / income;
            if (gain <= 0 || (!affordable && perSecond <= 0)) continue;
            score = wait + price / (gain * std::max(perSecond, 1e-9));
        }
        if (score < bestScore) {
            bestScore = score;
            best = kind;
        }
    }
    return best;
}

// One purchase, or false when the bot waits.
bool SimBot::BuyOne(const StateJson& state) {
    const int map = state.value("map", 0);
    const auto& upgrades = state["upgrades"];
    const double perSecond = Income(state);
    const auto record = [&](const std::string& what, int level, const std::string& price, double value, bool withAd) {
        result_.purchases.push_back({PlayerSeconds(), map, what, level, price, withAd, value, perSecond});
    };
    if (Pressable(state, "NextMap")) {
        if (!Reacted()) return false;
        const std::string cost = state["labels"].value("NextMap.Cost", "");
        const double value = Money(state, "nextMap");
        if (TryPress("NextMap")) {
            record("NextMap", -1, cost, value, false);
            Do("advance 3"); // the camera blend to the new map
            return true;
        }
    }
    if (request_.bot == "ads") {
        for (const char* kind : kUpgrades) {
            const std::string ad = std::string("Upgrade.") + kind + ".Ad";
            if (!upgrades.contains(kind) || upgrades[kind].value("state", "") != "ad" || !Pressable(state, ad)) continue;
            const std::string offer = ad + " " + std::to_string(map) + ":" + std::to_string(upgrades[kind].value("level", 0));
            if (!Takes(offer)) continue;
            if (!Reacted()) return false;
            const int level = upgrades[kind].value("level", 0);
            const std::string price = upgrades[kind].value("price", "");
            if (WatchAd(ad, offer)) {
                record(kind, level, price, 0, true);
                return true;
            }
        }
    }
    double soonest = std::numeric_limits<double>::infinity();
    const std::string best = Choose(state, soonest);
    if (best.empty() || upgrades[best].value("state", "") != "affordable") {
        // Nothing to buy before the soonest price is in reach (the next map's included).
        const double cost = Money(state, "nextMap");
        if (!Pressable(state, "NextMap") && std::isfinite(cost) && perSecond > 0)
            soonest = std::min(soonest, std::max(0.0, cost - Balance(state)) / perSecond);
        waitHint_ = soonest;
        return false;
    }
    if (!Reacted()) return false;
    const int level = upgrades[best].value("level", 0);
    const std::string price = upgrades[best].value("price", "");
    const double value = Cost(upgrades, best);
    if (!TryPress("Upgrade." + best)) return false;
    record(best, level, price, value, false);
    return true;
}

} // namespace app
