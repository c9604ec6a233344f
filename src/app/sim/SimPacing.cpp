#include "app/sim/SimPacing.h"

#include "app/sim/SimBot.h"
#include "app/sim/SimReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace app {
namespace {

constexpr double kDay = 86400;

std::optional<double> MilestoneTime(const SimRunResult& r, const std::string& what) {
    for (const auto& m : r.milestones)
        if (m.what == what) return m.playerSeconds;
    return std::nullopt;
}

struct RunMap {
    bool entered = false;
    std::optional<double> allTop, waitForNext;
    double enteredAt = 0, gap = 0, gapAt = 0, ads = 0, adSeconds = 0, played = 0;
};

RunMap OneRunOnMap(const SimRunResult& r, int map) {
    RunMap out;
    const std::string name = "map " + std::to_string(map);
    const auto entered = map == 0 ? std::optional<double>(0) : MilestoneTime(r, name);
    if (!entered) return out;
    out.entered = true;
    out.enteredAt = *entered;
    const auto next = MilestoneTime(r, "map " + std::to_string(map + 1));
    const double left = next.value_or(r.playerSeconds);
    out.played = left - *entered;
    std::optional<double> top = 0.0;
    for (const char* kind : {"Count", "Speed", "Income"}) {
        const auto t = MilestoneTime(r, name + " " + kind + " max");
        top = t && top ? std::optional<double>(std::max(*top, *t)) : std::nullopt;
    }
    out.allTop = top;
    if (top && next) out.waitForNext = std::max(0.0, *next - *top);
    // Gaps from entering to the first purchase and between purchases; a player still waiting at
    // the end of the run (not everything at its top) waits up to the end.
    double last = *entered;
    const auto gap = [&](double until) {
        if (until - last > out.gap) out.gap = until - last, out.gapAt = last;
        last = until;
    };
    for (const auto& p : r.purchases)
        if (p.map == map && p.playerSeconds >= *entered) gap(p.playerSeconds);
    if (!next && !top) gap(r.playerSeconds);
    for (const auto& a : r.ads)
        if (a.map == map) ++out.ads;
    out.adSeconds = out.ads * r.request.adSeconds;
    return out;
}

std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    return SimReport::Percentile(std::move(values), 0.5);
}

// The run whose value is the median (nearest rank), for details that cannot be averaged.
template <class T, class Key> const T& MedianOf(std::vector<T>& items, Key key) {
    std::sort(items.begin(), items.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
    return items[(items.size() - 1) / 2];
}

std::vector<const SimRunResult*> RunsOf(const std::vector<SimRunResult>& results, const std::string& label) {
    std::vector<const SimRunResult*> runs;
    for (const auto& r : results)
        if (r.request.label == label) runs.push_back(&r);
    return runs;
}

} // namespace

double SimPacing::StartSecondsOfDay() {
    const std::string clock = SimBot::kStartClock; // "2027-01-04T09:00:00"
    return std::stod(clock.substr(11, 2)) * 3600 + std::stod(clock.substr(14, 2)) * 60;
}

std::vector<SimMapPacing> SimPacing::PerMap(const std::vector<SimRunResult>& results, const std::string& label) {
    std::vector<SimMapPacing> rows;
    const auto runs = RunsOf(results, label);
    for (int map = 0;; ++map) {
        std::vector<RunMap> each;
        for (const SimRunResult* r : runs)
            if (RunMap m = OneRunOnMap(*r, map); m.entered) each.push_back(m);
        if (each.empty()) break;
        SimMapPacing row;
        row.map = map;
        row.runs = static_cast<int>(each.size());
        std::vector<double> entered, top, wait;
        for (const auto& m : each) {
            entered.push_back(m.enteredAt);
            if (m.allTop) top.push_back(*m.allTop);
            if (m.waitForNext) wait.push_back(*m.waitForNext);
            row.ads += m.ads / static_cast<double>(each.size());
            row.adSeconds += m.adSeconds / static_cast<double>(each.size());
            row.playSeconds += m.played / static_cast<double>(each.size());
        }
        row.entered = Median(entered);
        row.allTop = Median(top);
        row.waitForNext = Median(wait);
        const RunMap& gap = MedianOf(each, [](const RunMap& m) { return m.gap; });
        row.longestGap = gap.gap;
        row.longestGapAt = gap.gapAt;
        rows.push_back(row);
    }
    return rows;
}

std::vector<SimDayReach> SimPacing::ByDay(const std::vector<SimRunResult>& results, const std::string& label) {
    std::vector<SimDayReach> days;
    const auto runs = RunsOf(results, label);
    if (runs.empty() || runs.front()->request.sessions.empty()) return days;
    double end = 0;
    for (const SimRunResult* r : runs) end = std::max(end, r->deviceSeconds);
    const double start = StartSecondsOfDay();
    const int lastDay = static_cast<int>(std::ceil((start + end) / kDay - 1e-9));
    for (int day = 1; day <= lastDay; ++day) {
        const double until = day * kDay - start;
        std::vector<const SimSample*> samples;
        for (const SimRunResult* r : runs) {
            const SimSample* last = nullptr;
            for (const auto& t : r->timeline)
                if (t.deviceSeconds <= until) last = &t;
            if (last) samples.push_back(last);
        }
        if (samples.empty()) continue;
        const SimSample* median = MedianOf(samples, [](const SimSample* s) { return s->map * 1e9 + s->playerSeconds; });
        days.push_back({day, until > end + 1, median->map, median->countLevel, median->speedLevel, median->incomeLevel,
                        median->playerSeconds});
    }
    return days;
}

std::string SimPacing::DeviceCell(const std::vector<SimRunResult>& results, const std::string& label,
                                  const std::string& what) {
    struct Reached {
        double device;
        const SimRunResult* run;
        int session;
    };
    std::vector<Reached> reached;
    for (const SimRunResult* r : RunsOf(results, label))
        for (const auto& m : r->milestones)
            if (m.what == what) reached.push_back({m.deviceSeconds, r, m.session});
    if (reached.empty()) return "-";
    const Reached& median = MedianOf(reached, [](const Reached& x) { return x.device; });
    const double clock = StartSecondsOfDay() + median.device;
    const int day = static_cast<int>(clock / kDay) + 1;
    // Sessions of that day up to this one, counted from 1.
    int session = 0;
    const auto& sessions = median.run->sessions;
    for (int i = 0; i <= median.session && i < static_cast<int>(sessions.size()); ++i)
        if (static_cast<int>((StartSecondsOfDay() + sessions[static_cast<std::size_t>(i)].deviceSeconds) / kDay) + 1 == day)
            ++session;
    const long ofDay = static_cast<long>(std::fmod(clock, kDay));
    char text[64];
    std::snprintf(text, sizeof text, "day %d, session %d (%02ld:%02ld)", day, session, ofDay / 3600, ofDay / 60 % 60);
    return text;
}

} // namespace app
