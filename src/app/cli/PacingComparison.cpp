/*
 * Plays the same bots on two configurations, the reference and the checked one, and lines up when
 * each map is reached and what each bot earns at set times. Both sides go through one batch of
 * runs, and the lookups tell them apart by label ("reference idle", "checked idle"), so the
 * planning loop and the table loop must build the same strings. The table keeps raw numbers; the
 * text and JSON writers format them and work out the change themselves.
 */
#include "app/cli/PacingComparison.h"

#include "app/sim/SimMain.h"
#include "core/CalcUtils.h"
#include "app/sim/SimReport.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <ostream>

namespace app {
namespace {

const char* kBots[] = {"idle", "cheapest", "payback", "ads"};

// Takes the last sample at or before the asked time, which relies on the timeline being in time
// order: with samples at 3000 s and 4000 s, asking for 3600 s gives the one at 3000 s.
std::optional<double> IncomeAt(const std::vector<SimRunResult>& results, const std::string& label, double seconds) {
    for (const auto& r : results) {
        if (r.request.label != label) continue;
        const SimSample* last = nullptr;
        for (const auto& t : r.timeline)
            if (t.playerSeconds <= seconds) last = &t;
        // One second of slack lets a run that ended at 3599.5 s answer for 3600 s. A run that
        // ended at 3500 s does not count, and the search goes on to the next result with that
        // label.
        if (last && r.playerSeconds + 1 >= seconds) return last->incomePerSecond;
    }
    return std::nullopt;
}

std::string Show(const PacingComparison::Row& row, const std::optional<double>& v) {
    if (!v) return "-";
    // The unit string picks the format here and in ToJson, so it must stay the same as the one Run
    // puts in the map rows.
    if (row.unit == "h:mm:ss") return SimReport::ClockText(*v);
    return CalcUtils::FormatNumber(LargeNumber(*v));
}

std::optional<double> Change(const PacingComparison::Row& row) {
    // A zero reference has no percentage and would divide by zero. Otherwise 200 against 250 gives
    // +25; for a map time, a negative change means the checked file gets there sooner.
    if (!row.reference || !row.checked || *row.reference == 0) return std::nullopt;
    return 100.0 * (*row.checked - *row.reference) / *row.reference;
}

} // namespace

std::optional<PacingComparison::Table> PacingComparison::Run(const ConfigCheckOptions& o, std::string& error) {
    std::vector<SimRunRequest> requests;
    for (int side = 0; side < 2; ++side) {
        SimOptions sim;
        sim.bots = {std::begin(kBots), std::end(kBots)};
        sim.hours = o.pacingHours;
        sim.seed = o.seed;
        sim.step = o.step;
        // Without --against this stays empty, and the reference side plays without a remote file.
        if (side == 0) sim.remoteConfigFile = o.against;
        else sim.remoteConfigFile = o.file;
        auto planned = PlanRuns(sim, error);
        if (!planned) return std::nullopt;
        for (auto& s : *planned) {
            s.label = (side == 0 ? "reference " : "checked ") + s.bot;
            requests.push_back(std::move(s));
        }
    }
    SimOptions play;
    play.step = o.step;
    auto results = PlayRuns(requests, play, std::cerr, error);
    if (!results) return std::nullopt;
    Table table;
    for (const char* bot : kBots) {
        const std::string ref = std::string("reference ") + bot, chk = std::string("checked ") + bot;
        for (int map = 1; map < 8; ++map) {
            const std::string what = "map " + std::to_string(map);
            Row row{bot, what, SimReport::MedianSeconds(*results, ref, what), SimReport::MedianSeconds(*results, chk, what),
                    "h:mm:ss"};
            // A map that neither side reached gets no row; one that a single side reached keeps
            // its row, with the other value empty.
            if (row.reference || row.checked) table.push_back(row);
        }
        // 1 h, 6 h and 24 h, and the end of a run that is shorter or stops between them.
        std::vector<double> checkpoints;
        for (double hours : {1.0, 6.0, 24.0})
            if (hours <= o.pacingHours) checkpoints.push_back(hours);
        // For 24 hours the list is 1, 6, 24; for 10 it is 1, 6, 10; for 0.5 it is 0.5 alone.
        if (checkpoints.empty() || checkpoints.back() < o.pacingHours) checkpoints.push_back(o.pacingHours);
        for (double hours : checkpoints) {
            char what[32];
            std::snprintf(what, sizeof what, "income at %gh", hours);
            table.push_back({bot, what, IncomeAt(*results, ref, hours * 3600), IncomeAt(*results, chk, hours * 3600),
                             "per second"});
        }
    }
    return table;
}

void PacingComparison::Print(const Table& table, std::ostream& out) {
    out << "pacing (every bot, same seed)\n";
    out << std::left << std::setw(9) << "bot" << std::setw(16) << "what" << std::right << std::setw(12) << "reference"
        << std::setw(12) << "checked" << std::setw(12) << "change" << '\n';
    for (const Row& row : table) {
        const auto change = Change(row);
        char percent[32] = "-";
        // From 100000 % on, three significant digits keep the text inside its 12 columns: 250000
        // prints as +2.5e+05%.
        if (change) std::snprintf(percent, sizeof percent, std::fabs(*change) < 1e5 ? "%+.1f%%" : "%+.3g%%", *change);
        out << std::left << std::setw(9) << row.bot << std::setw(16) << row.what << std::right << std::setw(12)
            << Show(row, row.reference) << std::setw(12) << Show(row, row.checked) << std::setw(12) << percent << '\n';
    }
}

nlohmann::ordered_json PacingComparison::ToJson(const Table& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const Row& row : table) {
        nlohmann::ordered_json j = {{"bot", row.bot}, {"what", row.what}, {"unit", row.unit == "h:mm:ss" ? "seconds" : row.unit}};
        // A missing value is written as null, so the rows all have the same keys.
        j["reference"] = row.reference ? nlohmann::ordered_json(*row.reference) : nlohmann::ordered_json(nullptr);
        j["checked"] = row.checked ? nlohmann::ordered_json(*row.checked) : nlohmann::ordered_json(nullptr);
        const auto change = Change(row);
        j["changePercent"] = change ? nlohmann::ordered_json(*change) : nlohmann::ordered_json(nullptr);
        rows.push_back(std::move(j));
    }
    return rows;
}

} // namespace app
