#include "app/sim/SimRun.h"

namespace app {

nlohmann::json ToJson(const SimRunRequest& s) {
    nlohmann::json j = {{"label", s.label}, {"bot", s.bot}, {"run", s.run}, {"seed", s.seed},
                        {"hours", s.hours}, {"step", s.step}, {"tapsPerSecond", s.tapsPerSecond},
                        {"adSeconds", s.adSeconds}, {"sessions", s.sessions}, {"remoteValues", s.remoteValues}};
    if (s.remoteConfigFile) j["remoteConfigFile"] = *s.remoteConfigFile;
    return j;
}

SimRunRequest RequestFromJson(const nlohmann::json& j) {
    SimRunRequest s;
    s.label = j.at("label").get<std::string>();
    s.bot = j.at("bot").get<std::string>();
    s.run = j.at("run").get<int>();
    s.seed = j.at("seed").get<std::uint64_t>();
    s.hours = j.at("hours").get<double>();
    s.step = j.at("step").get<double>();
    s.tapsPerSecond = j.at("tapsPerSecond").get<double>();
    s.adSeconds = j.at("adSeconds").get<double>();
    s.sessions = j.at("sessions").get<std::string>();
    s.remoteValues = j.at("remoteValues").get<std::vector<std::pair<std::string, std::string>>>();
    if (j.contains("remoteConfigFile")) s.remoteConfigFile = j["remoteConfigFile"].get<std::string>();
    return s;
}

nlohmann::json ToJson(const SimRunResult& r) {
    nlohmann::json j = {{"request", ToJson(r.request)}, {"adsWatched", r.adsWatched}, {"playerSeconds", r.playerSeconds},
                        {"error", r.error}};
    for (const auto& m : r.milestones)
        j["milestones"].push_back({m.what, m.playerSeconds, m.gameSeconds, m.balance});
    for (const auto& t : r.timeline)
        j["timeline"].push_back({t.playerSeconds, t.balance, t.incomePerSecond, t.countLevel, t.speedLevel,
                                 t.incomeLevel, t.map});
    for (const auto& p : r.purchases)
        j["purchases"].push_back({p.playerSeconds, p.map, p.what, p.level, p.price, p.withAd});
    return j;
}

SimRunResult ResultFromJson(const nlohmann::json& j) {
    SimRunResult r;
    r.request = RequestFromJson(j.at("request"));
    r.adsWatched = j.at("adsWatched").get<int>();
    r.playerSeconds = j.at("playerSeconds").get<double>();
    r.error = j.at("error").get<std::string>();
    for (const auto& m : j.value("milestones", nlohmann::json::array()))
        r.milestones.push_back({m[0].get<std::string>(), m[1].get<double>(), m[2].get<double>(), m[3].get<std::string>()});
    for (const auto& t : j.value("timeline", nlohmann::json::array()))
        r.timeline.push_back({t[0].get<double>(), t[1].get<double>(), t[2].get<double>(), t[3].get<int>(),
                              t[4].get<int>(), t[5].get<int>(), t[6].get<int>()});
    for (const auto& p : j.value("purchases", nlohmann::json::array()))
        r.purchases.push_back({p[0].get<double>(), p[1].get<int>(), p[2].get<std::string>(), p[3].get<int>(),
                               p[4].get<std::string>(), p[5].get<bool>()});
    return r;
}

} // namespace app
