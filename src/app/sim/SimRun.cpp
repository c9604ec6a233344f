#include "app/sim/SimRun.h"

namespace app {

nlohmann::json ToJson(const SimRunRequest& s) {
    nlohmann::json j = {{"label", s.label}, {"bot", s.bot}, {"run", s.run}, {"seed", s.seed},
                        {"hours", s.hours}, {"step", s.step}, {"tapsPerSecond", s.tapsPerSecond},
                        {"adSeconds", s.adSeconds}, {"sessions", s.sessions}, {"remoteValues", s.remoteValues},
                        {"reactionSeconds", s.reactionSeconds}, {"adAcceptance", s.adAcceptance}, {"spread", s.spread}};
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
    s.reactionSeconds = j.value("reactionSeconds", s.reactionSeconds);
    s.adAcceptance = j.value("adAcceptance", s.adAcceptance);
    s.spread = j.value("spread", s.spread);
    return s;
}

nlohmann::json ToJson(const SimRunResult& r) {
    nlohmann::json j = {{"request", ToJson(r.request)}, {"adsWatched", r.adsWatched}, {"adsOffered", r.adsOffered},
                        {"adSecondsWatched", r.adSecondsWatched}, {"playerSeconds", r.playerSeconds},
                        {"deviceSeconds", r.deviceSeconds}, {"tapsPerSecond", r.tapsPerSecond},
                        {"adAcceptance", r.adAcceptance}, {"build", r.build}, {"error", r.error}};
    for (const auto& a : r.ads) j["ads"].push_back({a.playerSeconds, a.map, a.what});
    for (const auto& m : r.milestones)
        j["milestones"].push_back({m.what, m.playerSeconds, m.gameSeconds, m.balance, m.deviceSeconds, m.session});
    for (const auto& s : r.sessions) j["sessions"].push_back({s.playerSeconds, s.deviceSeconds});
    for (const auto& t : r.timeline)
        j["timeline"].push_back({t.playerSeconds, t.balance, t.incomePerSecond, t.countLevel, t.speedLevel,
                                 t.incomeLevel, t.map, t.deviceSeconds});
    for (const auto& p : r.purchases)
        j["purchases"].push_back(
            {p.playerSeconds, p.map, p.what, p.level, p.price, p.withAd, p.priceValue, p.incomePerSecond});
    return j;
}

SimRunResult ResultFromJson(const nlohmann::json& j) {
    SimRunResult r;
    r.request = RequestFromJson(j.at("request"));
    r.adsWatched = j.at("adsWatched").get<int>();
    r.playerSeconds = j.at("playerSeconds").get<double>();
    r.adsOffered = j.value("adsOffered", 0);
    r.adSecondsWatched = j.value("adSecondsWatched", 0.0);
    r.deviceSeconds = j.value("deviceSeconds", r.playerSeconds);
    r.tapsPerSecond = j.value("tapsPerSecond", 0.0);
    r.adAcceptance = j.value("adAcceptance", 0.0);
    r.build = j.value("build", "");
    for (const auto& a : j.value("ads", nlohmann::json::array()))
        r.ads.push_back({a[0].get<double>(), a[1].get<int>(), a[2].get<std::string>()});
    r.error = j.at("error").get<std::string>();
    for (const auto& m : j.value("milestones", nlohmann::json::array()))
        r.milestones.push_back({m[0].get<std::string>(), m[1].get<double>(), m[2].get<double>(), m[3].get<std::string>(),
                                m[4].get<double>(), m[5].get<int>()});
    for (const auto& s : j.value("sessions", nlohmann::json::array()))
        r.sessions.push_back({s[0].get<double>(), s[1].get<double>()});
    for (const auto& t : j.value("timeline", nlohmann::json::array()))
        r.timeline.push_back({t[0].get<double>(), t[7].get<double>(), t[1].get<double>(), t[2].get<double>(),
                              t[3].get<int>(), t[4].get<int>(), t[5].get<int>(), t[6].get<int>()});
    for (const auto& p : j.value("purchases", nlohmann::json::array()))
        r.purchases.push_back({p[0].get<double>(), p[1].get<int>(), p[2].get<std::string>(), p[3].get<int>(),
                               p[4].get<std::string>(), p[5].get<bool>(), p[6].get<double>(), p[7].get<double>()});
    return r;
}

} // namespace app
