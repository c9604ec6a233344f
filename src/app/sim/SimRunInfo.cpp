#include "app/sim/SimRunInfo.h"

#include "app/sim/SimReport.h"
#include "app/headless/RunnerOptions.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {
namespace {

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += (s.empty() ? "" : ", ") + i;
    return s;
}

} // namespace

std::string SimRunInfo::FileDigest(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) return "unreadable";
    const std::string text = bytes.str();
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08lx", crc);
    return hex;
}

std::vector<std::pair<std::string, std::string>> SimRunInfo::Describe(const std::vector<SimRunResult>& results) {
    std::vector<std::pair<std::string, std::string>> info;
    if (results.empty()) return info;
    const SimRunRequest& first = results.front().request;
    info.emplace_back("configuration", first.remoteConfigFile ? *first.remoteConfigFile + " (CRC-32 " +
                                                                    FileDigest(*first.remoteConfigFile) + ")"
                                                              : "the built-in values");
    info.emplace_back("hours", Number(first.hours) + (first.sessions.empty() ? " of play" : " of device time"));
    info.emplace_back("sessions", first.sessions.empty() ? "one, without a pause" : first.sessions + " (play, away, ...)");
    std::vector<std::string> bots, variants, builds;
    int runs = 0;
    std::uint64_t lowSeed = first.seed, highSeed = first.seed;
    for (const auto& r : results) {
        if (std::find(bots.begin(), bots.end(), r.request.bot) == bots.end()) bots.push_back(r.request.bot);
        const std::string variant = r.request.label.substr(std::min(r.request.label.size(), r.request.bot.size() + 1));
        if (!variant.empty() && std::find(variants.begin(), variants.end(), variant) == variants.end())
            variants.push_back(variant);
        if (!r.build.empty() && std::find(builds.begin(), builds.end(), r.build) == builds.end()) builds.push_back(r.build);
        runs = std::max(runs, r.request.run + 1);
        lowSeed = std::min(lowSeed, r.request.seed);
        highSeed = std::max(highSeed, r.request.seed);
    }
    info.emplace_back("bots", Joined(bots));
    if (!variants.empty()) info.emplace_back("variants", Joined(variants) + ", against the base values");
    info.emplace_back("runs", std::to_string(runs) + " per bot" + (variants.empty() ? "" : " and variant"));
    info.emplace_back("seed", lowSeed == highSeed ? std::to_string(lowSeed)
                                                  : std::to_string(lowSeed) + " to " + std::to_string(highSeed));
    info.emplace_back("step", Number(first.step > 0 ? first.step : RunnerOptions::kDefaultStep) + " s a frame");
    info.emplace_back("ad seconds", Number(first.adSeconds) + " of play each");
    info.emplace_back("player", Number(first.tapsPerSecond) + " taps a second, " + Number(first.reactionSeconds) +
                                    " s to react, " + Number(100 * first.adAcceptance) + " % of ads accepted, spread " +
                                    Number(first.spread));
    info.emplace_back("build", builds.empty() ? "unknown" : Joined(builds));
    return info;
}

} // namespace app
