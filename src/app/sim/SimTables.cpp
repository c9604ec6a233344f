#include "app/sim/SimTables.h"

#include "app/sim/SimPacing.h"
#include "app/sim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace app {
namespace {

std::string Clock(const std::optional<double>& s) { return s ? SimReport::ClockText(*s) : "-"; }

std::string Percent(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f %%", v);
    return text;
}

std::string Change(double value, double base) {
    if (base <= 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, " (%+.1f %%)", 100 * (value - base) / base);
    return text;
}

bool IsMap(const std::string& what) { return what.starts_with("map ") && what.find(' ', 4) == std::string::npos; }

std::string Escaped(const std::string& s) { return SimTables::HtmlText(s); }

double AdsPerRun(const std::vector<SimRunResult>& results, const std::string& label) {
    int ads = 0, runs = 0;
    for (const auto& r : results)
        if (r.request.label == label) ads += r.adsWatched, ++runs;
    return runs ? static_cast<double>(ads) / runs : 0;
}

SimTable Milestones(const std::vector<SimRunResult>& results, const std::vector<std::string>& labels) {
    SimTable t{"Milestones in play time", "median h:mm:ss of play; with several runs, the 10th to 90th percentile",
               {"milestone"}, {}};
    for (const auto& l : labels) t.header.push_back(l);
    for (const auto& what : SimReport::MilestoneOrder(results)) {
        std::vector<std::string> row{what};
        for (const auto& l : labels) row.push_back(SimReport::MilestoneCell(results, l, what));
        t.rows.push_back(row);
    }
    std::vector<std::string> ads{"ads watched"};
    for (const auto& l : labels) ads.push_back(std::to_string(static_cast<int>(AdsPerRun(results, l) + 0.5)));
    t.rows.push_back(ads);
    return t;
}

SimTable DeviceMilestones(const std::vector<SimRunResult>& results, const std::vector<std::string>& labels) {
    SimTable t{"Milestones in device time", "the device clock from day 1, 09:00: the day, the session of that day, the time",
               {"milestone"}, {}};
    for (const auto& l : labels) t.header.push_back(l);
    for (const auto& what : SimReport::MilestoneOrder(results)) {
        std::vector<std::string> row{what};
        for (const auto& l : labels) row.push_back(SimPacing::DeviceCell(results, l, what));
        t.rows.push_back(row);
    }
    return t;
}

SimTable PerMap(const std::vector<SimRunResult>& results, const std::string& label) {
    SimTable t{"Pacing per map: " + label,
               "entered, every upgrade at its top and the wait from then to the next map (median); the longest wait "
               "between two purchases and when it began; advertisements per run and their share of the time played there",
               {"map", "entered", "all at top", "wait for next map", "longest wait", "at", "ads", "ad time / played"},
               {}};
    for (const auto& m : SimPacing::PerMap(results, label)) {
        const std::string played = SimReport::ClockText(m.adSeconds) + " / " + SimReport::ClockText(m.playSeconds) +
                                   (m.playSeconds > 0 ? " (" + Percent(100 * m.adSeconds / m.playSeconds) + ")" : "");
        char ads[32];
        std::snprintf(ads, sizeof ads, "%.1f", m.ads);
        t.rows.push_back({std::to_string(m.map), Clock(m.entered), Clock(m.allTop), Clock(m.waitForNext),
                          SimReport::ClockText(m.longestGap), SimReport::ClockText(m.longestGapAt), ads, played});
    }
    return t;
}

SimTable ByDay(const std::vector<SimRunResult>& results, const std::vector<std::string>& labels) {
    SimTable t{"Reached by the end of each day", "the map and its Count / Speed / Income levels, and the play time so far",
               {"end of"}, {}};
    for (const auto& l : labels) t.header.push_back(l);
    std::vector<std::vector<SimDayReach>> each;
    std::size_t days = 0;
    for (const auto& l : labels) {
        each.push_back(SimPacing::ByDay(results, l));
        days = std::max(days, each.back().size());
    }
    for (std::size_t d = 0; d < days; ++d) {
        const bool partial = std::any_of(each.begin(), each.end(), [&](const auto& e) { return d < e.size() && e[d].partial; });
        std::vector<std::string> row{"day " + std::to_string(d + 1) + (partial ? " (the runs end first)" : "")};
        for (const auto& days_ : each) {
            if (d >= days_.size()) {
                row.push_back("-");
                continue;
            }
            const SimDayReach& r = days_[d];
            row.push_back("map " + std::to_string(r.map) + " " + std::to_string(r.countLevel) + "/" +
                          std::to_string(r.speedLevel) + "/" + std::to_string(r.incomeLevel) + ", " +
                          SimReport::ClockText(r.playedSeconds) + " played");
        }
        t.rows.push_back(row);
    }
    return t;
}

// One row per label of a sweep, the maps as columns, each time with its change against the same
// bot on the base values.
SimTable Variants(const std::vector<SimRunResult>& results) {
    std::vector<std::string> maps;
    for (const auto& what : SimReport::MilestoneOrder(results))
        if (IsMap(what)) maps.push_back(what);
    SimTable t{"Variants against the base values", "median play time to each map, and the change against the same bot "
                                                   "on the base values in per cent",
               {"bot", "variant"}, {}};
    for (const auto& m : maps) t.header.push_back(m);
    t.header.push_back("ads watched");
    for (const auto& label : SimReport::Labels(results)) {
        const auto it = std::find_if(results.begin(), results.end(), [&](const auto& r) { return r.request.label == label; });
        const std::string& bot = it->request.bot;
        std::vector<std::string> row{bot, label.size() > bot.size() ? label.substr(bot.size() + 1) : "base"};
        for (const auto& m : maps) {
            const auto v = SimReport::MedianSeconds(results, label, m);
            const auto base = SimReport::MedianSeconds(results, bot, m);
            row.push_back(v ? SimReport::ClockText(*v) + (base && label != bot ? Change(*v, *base) : "") : "-");
        }
        const double ads = AdsPerRun(results, label), baseAds = AdsPerRun(results, bot);
        row.push_back(std::to_string(static_cast<int>(ads + 0.5)) + (label != bot ? Change(ads, baseAds) : ""));
        t.rows.push_back(row);
    }
    return t;
}

} // namespace

std::string SimTables::HtmlText(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

std::vector<std::string> SimTables::BaseLabels(const std::vector<SimRunResult>& results) {
    std::vector<std::string> labels;
    for (const auto& l : SimReport::Labels(results)) {
        const auto it = std::find_if(results.begin(), results.end(), [&](const auto& r) { return r.request.label == l; });
        if (it->request.remoteValues.empty()) labels.push_back(l);
    }
    return labels;
}

std::vector<SimTable> SimTables::All(const std::vector<SimRunResult>& results) {
    std::vector<SimTable> tables;
    const auto base = BaseLabels(results);
    const bool sweep = base.size() < SimReport::Labels(results).size();
    if (sweep) tables.push_back(Variants(results));
    const bool sessions = !results.empty() && !results.front().request.sessions.empty();
    if (sessions) tables.push_back(ByDay(results, base));
    tables.push_back(Milestones(results, base));
    if (sessions) tables.push_back(DeviceMilestones(results, base));
    for (const auto& l : base) tables.push_back(PerMap(results, l));
    return tables;
}

void SimTables::Print(const SimTable& t, std::ostream& out) {
    std::vector<std::size_t> widths(t.header.size(), 0);
    for (std::size_t c = 0; c < t.header.size(); ++c) widths[c] = t.header[c].size();
    for (const auto& row : t.rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    out << t.title << '\n';
    const auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            if (c > 0) out << "  ";
            if (c == 0) out << std::left;
            else out << std::right;
            out << std::setw(static_cast<int>(widths[c])) << cells[c];
        }
        out << '\n';
    };
    line(t.header);
    for (const auto& row : t.rows) line(row);
    out << std::left << '\n';
}

std::string SimTables::Html(const SimTable& t) {
    std::ostringstream s;
    s << "<h2>" << Escaped(t.title) << "</h2>\n";
    if (!t.note.empty()) s << "<p class=\"note\">" << Escaped(t.note) << "</p>\n";
    s << "<table><tr>";
    for (const auto& h : t.header) s << "<th>" << Escaped(h) << "</th>";
    s << "</tr>\n";
    for (const auto& row : t.rows) {
        s << "<tr>";
        for (const auto& cell : row) s << "<td>" << Escaped(cell) << "</td>";
        s << "</tr>\n";
    }
    s << "</table>\n";
    return s.str();
}

} // namespace app
