// The runner's commands about the device around the game: the ad policy, the remote values on
// offer, the store, and the two printouts.
#include "app/game/GameStateWriter.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/PrefsJson.h"
#include "core/RemoteData.h"
#include "platform/core/NearestName.h"
#include "platform/store/Prefs.h"
#include "platform/services/RecordingReviewService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace app {
namespace {

std::string JoinFrom(const std::vector<std::string>& args, std::size_t first) {
    std::string out;
    for (std::size_t i = first; i < args.size(); ++i) {
        if (i > first) out += ' ';
        out += args[i];
    }
    return out;
}

} // namespace

void HeadlessRunner::AdsCommand(const Args& args) {
    if (args[0] == "rewarded") {
        auto policy = engine::HouseAdService::ParseRewardedPolicy(args[1]);
        if (!policy) throw CommandError("rewarded takes watch, skip, fail or unavailable, not \"" + args[1] + "\"");
        adPolicy_.rewarded = *policy;
        if (args.size() == 3) {
            auto seconds = ParseDuration(args[2]);
            if (!seconds || *policy != engine::RewardedPolicy::Watch)
                throw CommandError("only a watched advertisement takes a DURATION like 30s, not \"" + args[2] + "\"");
            rewardedAdSeconds_ = *seconds;
        } else {
            rewardedAdSeconds_ = 0;
        }
    } else if (args[0] == "interstitial" && args.size() == 2) {
        auto policy = engine::HouseAdService::ParseInterstitialPolicy(args[1]);
        if (!policy) throw CommandError("interstitial takes ready or unready, not \"" + args[1] + "\"");
        adPolicy_.interstitial = *policy;
    } else if (args[0] == "screens" && args.size() == 2) {
        auto on = ParseOnOff(args[1]);
        if (!on) throw CommandError("screens takes on or off, not \"" + args[1] + "\"");
        const auto mode = *on ? engine::AdScreenMode::Interactive : engine::AdScreenMode::Automatic;
        if (!Game().Ads().SetMode(mode)) throw CommandError("an advertisement is showing; end it first");
        adMode_ = mode;
    } else {
        throw CommandError("expected \"rewarded\", \"interstitial\" or \"screens\", not \"" + args[0] + "\"");
    }
    Game().Ads().SetPolicy(adPolicy_);
}

// The review service's answer from now on, in this run and the next starts.
void HeadlessRunner::ReviewCommand(const Args& args) {
    engine::ReviewError outcome;
    if (args[1] == "ok")
        outcome = engine::ReviewError::None;
    else if (args[1] == "fail")
        outcome = engine::ReviewError::ServiceUnavailable;
    else
        throw CommandError("the review service answers ok or fail, not \"" + args[1] + "\"");
    if (args[0] == "request") {
        reviewRequestOutcome_ = outcome;
        Game().Review().SetRequestOutcome(outcome);
    } else if (args[0] == "launch") {
        reviewLaunchOutcome_ = outcome;
        Game().Review().SetLaunchOutcome(outcome);
    } else {
        throw CommandError("expected \"request\" or \"launch\", not \"" + args[0] + "\"");
    }
}

void HeadlessRunner::Remote(const Args& args) {
    remoteValues_.emplace_back(args[0], JoinFrom(args, 1));
    // A key the game never reads is served as a real service would, but a script means one it reads.
    std::vector<std::string> keys;
    for (const RemoteData::Key& key : RemoteData::Keys()) keys.emplace_back(key.name);
    if (std::find(keys.begin(), keys.end(), args[0]) != keys.end()) return;
    // As `config check` names it: the nearest key whatever the distance, the keys being long.
    err_ << "line " << line_->number << " (" << line_->text << "): \"" << args[0]
         << "\" is no remote key the game reads; did you mean " << engine::NearestName::Of(args[0], keys)
         << "? (served anyway)\n";
    err_.flush();
}

void HeadlessRunner::Pref(const Args& args) {
    const std::string& key = args[0];
    const std::string& type = args[1];
    const std::string value = JoinFrom(args, 2);
    engine::Prefs& prefs = Game().Prefs();
    if (type == "int") {
        auto v = ParseInteger(value);
        if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
            throw CommandError("an int entry needs a whole number that fits 32 bits, not \"" + value + "\"");
        prefs.SetInt(key, static_cast<std::int32_t>(*v));
    } else if (type == "float") {
        auto v = ParseNumber(value);
        if (!v || !std::isfinite(static_cast<float>(*v)))
            throw CommandError("a float entry needs a finite number, not \"" + value + "\"");
        prefs.SetFloat(key, static_cast<float>(*v));
    } else if (type == "string") {
        prefs.SetString(key, value);
    } else {
        throw CommandError("the type must be int, float or string, not \"" + type + "\"");
    }
    // Written now, as a tester editing the store would: a crash right after keeps it.
    if (!prefs.Commit()) throw CommandError("the store did not take the entry (see the log)");
}

// What the store file holds: between frames that is everything the game has written except
// what its boot wrote before the first frame ended (the same a crash would keep).
void HeadlessRunner::PrintPrefs(const Args&) {
    engine::Prefs& prefs = Game().Prefs();
    out_ << PrefsToJson(prefs.Backend().LoadAll()).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
         << '\n';
    out_.flush();
}

void HeadlessRunner::PrintState(const Args&) {
    out_ << GameStateLine(Game()) << '\n';
    out_.flush();
}

} // namespace app
