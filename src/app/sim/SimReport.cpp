#include "app/sim/SimReport.h"

#include "app/sim/SimPlots.h"
#include "app/sim/SimPrices.h"
#include "app/sim/SimSweep.h"
#include "economy/CalcUtils.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

namespace app {
namespace fs = std::filesystem;
namespace {

std::string Fixed(double v, int digits = 3) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

std::string General(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string Field(const std::string& s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string Html(const std::string& s) {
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

// Maps first, then boosts, then the last levels, each in the order first reached.
int Rank(const std::string& what) {
    if (what.starts_with("map ") && what.find(' ', 4) == std::string::npos) return 0;
    if (what.starts_with("boost ")) return 1;
    return 2;
}

bool WriteFile(const fs::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::string TimelineCsv(const std::vector<SimRunResult>& results) {
    std::ostringstream s;
    s << "bot,run,player_seconds,balance,income_per_second,count_level,speed_level,income_level,map\n";
    for (const auto& r : results)
        for (const auto& t : r.timeline)
            s << Field(r.request.label) << ',' << r.request.run << ',' << Fixed(t.playerSeconds, 0) << ',' << General(t.balance)
              << ',' << General(t.incomePerSecond) << ',' << t.countLevel << ',' << t.speedLevel << ',' << t.incomeLevel
              << ',' << t.map << '\n';
    return s.str();
}

std::string PurchasesCsv(const std::vector<SimRunResult>& results) {
    std::ostringstream s;
    s << "bot,run,player_seconds,map,what,level,price,with_ad,price_value,income_per_second\n";
    for (const auto& r : results)
        for (const auto& p : r.purchases)
            s << Field(r.request.label) << ',' << r.request.run << ',' << Fixed(p.playerSeconds) << ',' << p.map << ','
              << p.what << ',' << (p.level >= 0 ? std::to_string(p.level) : "") << ',' << Field(p.price) << ','
              << (p.withAd ? 1 : 0) << ',' << General(p.priceValue) << ',' << General(p.incomePerSecond) << '\n';
    return s.str();
}

std::string PricesCsv(const std::vector<SimPriceSet>& sets) {
    std::ostringstream s;
    s << "map,upgrade,level,price,price_text,variant\n";
    for (const auto& set : sets)
        for (const auto& c : set.curves)
            for (std::size_t level = 0; level < c.prices.size(); ++level)
                s << c.map << ',' << c.upgrade << ',' << level << ',' << General(c.prices[level].ToDouble()) << ','
                  << Field(CalcUtils::FormatNumber(c.prices[level])) << ',' << Field(set.variant) << '\n';
    return s.str();
}

// The prices each variant of the runs plays (one set without a sweep), from the configuration
// file the runs read.
std::vector<SimPriceSet> PriceSets(const std::vector<SimRunResult>& results, const std::optional<std::string>& configFile) {
    std::vector<SimPriceSet> sets;
    std::vector<SweepVariant> seen;
    for (const auto& r : results) {
        if (std::find(seen.begin(), seen.end(), r.request.remoteValues) != seen.end()) continue;
        seen.push_back(r.request.remoteValues);
        const auto& file = r.request.remoteConfigFile ? r.request.remoteConfigFile : configFile;
        sets.push_back({SimSweep::Name(r.request.remoteValues), SimPrices::Curves(file, r.request.remoteValues)});
    }
    if (sets.empty()) sets.push_back({"", SimPrices::Curves(configFile)});
    return sets;
}

std::string IndexHtml(const std::vector<SimRunResult>& results, const std::vector<std::string>& plots) {
    std::ostringstream s;
    s << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Extruder economy simulation</title>\n"
         "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
         "td,th{border:1px solid #999;padding:2px 8px;text-align:right}th:first-child,td:first-child{text-align:left}"
         "img{max-width:48%;margin:4px;border:1px solid #ccc}</style></head><body>\n"
         "<h1>Extruder economy simulation</h1>\n<p>Median player time (h:mm:ss) to each milestone; with several runs, the 10th to 90th percentile in brackets.</p>\n<table><tr><th>milestone</th>";
    const auto labels = SimReport::Labels(results);
    for (const auto& l : labels) s << "<th>" << Html(l) << "</th>";
    s << "</tr>\n";
    for (const auto& what : SimReport::MilestoneOrder(results)) {
        s << "<tr><td>" << Html(what) << "</td>";
        for (const auto& l : labels) s << "<td>" << Html(SimReport::MilestoneCell(results, l, what)) << "</td>";
        s << "</tr>\n";
    }
    s << "</table>\n";
    for (const auto& p : plots) s << "<img src=\"plots/" << Html(p) << "\" alt=\"" << Html(p) << "\">\n";
    s << "<p>Data: <a href=\"milestones.csv\">milestones.csv</a>, <a href=\"timeline.csv\">timeline.csv</a>, "
         "<a href=\"purchases.csv\">purchases.csv</a>, <a href=\"prices.csv\">prices.csv</a>.</p>\n</body></html>\n";
    return s.str();
}

} // namespace

std::string SimReport::ClockText(double seconds) {
    const long s = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::vector<std::string> SimReport::Labels(const std::vector<SimRunResult>& results) {
    std::vector<std::string> labels;
    for (const auto& r : results)
        if (std::find(labels.begin(), labels.end(), r.request.label) == labels.end()) labels.push_back(r.request.label);
    return labels;
}

std::vector<std::string> SimReport::MilestoneOrder(const std::vector<SimRunResult>& results) {
    std::vector<std::pair<std::string, double>> seen;
    for (const auto& r : results)
        for (const auto& m : r.milestones) {
            auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& p) { return p.first == m.what; });
            if (it == seen.end()) seen.emplace_back(m.what, m.playerSeconds);
            else it->second = std::min(it->second, m.playerSeconds);
        }
    std::stable_sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
        if (Rank(a.first) != Rank(b.first)) return Rank(a.first) < Rank(b.first);
        if (a.second != b.second) return a.second < b.second;
        return a.first < b.first;
    });
    std::vector<std::string> order;
    for (const auto& p : seen) order.push_back(p.first);
    return order;
}

double SimReport::Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double rank = std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

namespace {
std::vector<double> TimesTo(const std::vector<SimRunResult>& results, const std::string& label, const std::string& what,
                            int& runs) {
    std::vector<double> times;
    runs = 0;
    for (const auto& r : results) {
        if (r.request.label != label) continue;
        ++runs;
        for (const auto& m : r.milestones)
            if (m.what == what) times.push_back(m.playerSeconds);
    }
    return times;
}
} // namespace

std::optional<double> SimReport::PercentileSeconds(const std::vector<SimRunResult>& results, const std::string& label,
                                                   const std::string& what, double share) {
    int runs = 0;
    const auto times = TimesTo(results, label, what, runs);
    if (times.empty()) return std::nullopt;
    return Percentile(times, share);
}

std::optional<double> SimReport::MedianSeconds(const std::vector<SimRunResult>& results, const std::string& label,
                                               const std::string& what) {
    return PercentileSeconds(results, label, what, 0.5);
}

std::string SimReport::MilestoneCell(const std::vector<SimRunResult>& results, const std::string& label,
                                     const std::string& what) {
    int runs = 0;
    const auto times = TimesTo(results, label, what, runs);
    if (times.empty()) return "-";
    std::string cell = ClockText(Percentile(times, 0.5));
    if (runs > 1) cell += " (" + ClockText(Percentile(times, 0.1)) + "-" + ClockText(Percentile(times, 0.9)) + ")";
    if (static_cast<int>(times.size()) < runs) cell += " " + std::to_string(times.size()) + "/" + std::to_string(runs);
    return cell;
}

void SimReport::PrintTable(const std::vector<SimRunResult>& results, std::ostream& out) {
    const auto labels = Labels(results);
    const auto order = MilestoneOrder(results);
    std::size_t first = 9;
    for (const auto& w : order) first = std::max(first, w.size());
    out << std::left << std::setw(static_cast<int>(first)) << "milestone";
    std::vector<std::size_t> widths;
    for (const auto& l : labels) {
        std::size_t width = std::max<std::size_t>(l.size(), 9);
        for (const auto& w : order) width = std::max(width, MilestoneCell(results, l, w).size());
        widths.push_back(width);
        out << "  " << std::right << std::setw(static_cast<int>(widths.back())) << l;
    }
    out << '\n';
    for (const auto& what : order) {
        out << std::left << std::setw(static_cast<int>(first)) << what;
        for (std::size_t i = 0; i < labels.size(); ++i)
            out << "  " << std::right << std::setw(static_cast<int>(widths[i])) << MilestoneCell(results, labels[i], what);
        out << '\n';
    }
    out << std::left << std::setw(static_cast<int>(first)) << "ads watched";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        int ads = 0, runs = 0;
        for (const auto& r : results)
            if (r.request.label == labels[i]) ads += r.adsWatched, ++runs;
        out << "  " << std::right << std::setw(static_cast<int>(widths[i])) << (runs ? ads / runs : 0);
    }
    out << '\n';
    for (const auto& r : results)
        if (!r.error.empty()) out << r.request.label << " run " << r.request.run << " stopped early: " << r.error << '\n';
}

std::string SimReport::MilestonesCsv(const std::vector<SimRunResult>& results) {
    std::ostringstream s;
    s << "bot,run,what,player_seconds,game_seconds,balance\n";
    for (const auto& r : results)
        for (const auto& m : r.milestones)
            s << Field(r.request.label) << ',' << r.request.run << ',' << Field(m.what) << ',' << Fixed(m.playerSeconds) << ','
              << Fixed(m.gameSeconds) << ',' << Field(m.balance) << '\n';
    return s.str();
}

bool SimReport::Write(const fs::path& folder, const std::vector<SimRunResult>& results,
                      const std::optional<std::string>& configFile, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder / "plots", ec);
    if (ec) {
        error = "cannot make " + (folder / "plots").string() + ": " + ec.message();
        return false;
    }
    const auto prices = PriceSets(results, configFile);
    if (!WriteFile(folder / "milestones.csv", MilestonesCsv(results), error) ||
        !WriteFile(folder / "timeline.csv", TimelineCsv(results), error) ||
        !WriteFile(folder / "purchases.csv", PurchasesCsv(results), error) ||
        !WriteFile(folder / "prices.csv", PricesCsv(prices), error))
        return false;
    const auto plots = SimPlots::Write(folder / "plots", results, prices);
    return WriteFile(folder / "index.html", IndexHtml(results, plots), error);
}

} // namespace app
