#include "app/sim/SimReport.h"

#include "app/sim/SimPlots.h"
#include "app/sim/SimPrices.h"
#include "app/sim/SimRunInfo.h"
#include "app/sim/SimSweep.h"
#include "app/sim/SimTables.h"
#include "core/CalcUtils.h"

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

std::string Html(const std::string& s) { return SimTables::HtmlText(s); }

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
         "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;margin-bottom:1em}"
         "td,th{border:1px solid #999;padding:2px 8px;text-align:right}th:first-child,td:first-child{text-align:left}"
         "dl{display:grid;grid-template-columns:max-content auto;gap:2px 1em}dt{font-weight:bold}dd{margin:0}"
         ".note{color:#555;margin:0 0 4px}img{width:48%;min-width:600px;margin:4px;border:1px solid #ccc}"
         "</style></head><body>\n<h1>Extruder economy simulation</h1>\n<dl>\n";
    for (const auto& [what, value] : SimRunInfo::Describe(results))
        s << "<dt>" << Html(what) << "</dt><dd>" << Html(value) << "</dd>\n";
    s << "</dl>\n";
    for (const auto& table : SimTables::All(results)) s << SimTables::Html(table);
    for (const auto& r : results)
        if (!r.error.empty())
            s << "<p><b>" << Html(r.request.label) << " run " << r.request.run << " stopped early:</b> " << Html(r.error) << "</p>\n";
    s << "<h2>Plots</h2>\n";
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
    for (const auto& [what, value] : SimRunInfo::Describe(results)) out << what << ": " << value << '\n';
    out << '\n';
    for (const auto& table : SimTables::All(results)) SimTables::Print(table, out);
    for (const auto& r : results)
        if (!r.error.empty()) out << r.request.label << " run " << r.request.run << " stopped early: " << r.error << '\n';
}

std::string SimReport::MilestonesCsv(const std::vector<SimRunResult>& results) {
    std::ostringstream s;
    s << "bot,run,what,player_seconds,game_seconds,balance,device_seconds,session\n";
    for (const auto& r : results)
        for (const auto& m : r.milestones)
            s << Field(r.request.label) << ',' << r.request.run << ',' << Field(m.what) << ',' << Fixed(m.playerSeconds) << ','
              << Fixed(m.gameSeconds) << ',' << Field(m.balance) << ',' << Fixed(m.deviceSeconds) << ',' << m.session << '\n';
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
    const auto plots = SimPlots::Write(folder / "plots", results, prices, error);
    return plots && WriteFile(folder / "index.html", IndexHtml(results, *plots), error);
}

} // namespace app
