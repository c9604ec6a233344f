#include "app/sim/SimPlots.h"

#include "app/sim/SimReport.h"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace app {
namespace fs = std::filesystem;
namespace {

struct Curve {
    std::string name;
    std::vector<PLFLT> x, y; // y already log10 when the plot is logarithmic
    bool operator==(const Curve&) const = default;
};

// Colours of the curves, from PLplot's map 0 (index 0 is the background, 1 the axes).
constexpr PLINT kColours[] = {3, 9, 2, 8, 10, 11, 12, 13, 14, 4, 5, 6, 7};

void Plot(const fs::path& file, const std::string& title, const std::string& xLabel, const std::string& yLabel,
          const std::vector<Curve>& curves, bool logY) {
    PLFLT xmin = std::numeric_limits<PLFLT>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (const auto& c : curves) {
        for (PLFLT v : c.x) xmin = std::min(xmin, v), xmax = std::max(xmax, v);
        for (PLFLT v : c.y) ymin = std::min(ymin, v), ymax = std::max(ymax, v);
    }
    if (!std::isfinite(xmin)) xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    if (xmax <= xmin) xmax = xmin + 1;
    if (ymax <= ymin) ymax = ymin + 1;
    plsdev("svg");
    plsfnam(file.c_str());
    plspage(0, 0, 900, 600, 0, 0);
    plscolbg(255, 255, 255);
    plscol0(1, 0, 0, 0);
    plinit();
    plenv(xmin, xmax, ymin, ymax + (ymax - ymin) * 0.02, 0, logY ? 20 : 0);
    pllab(xLabel.c_str(), yLabel.c_str(), title.c_str());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Curve& c = curves[i];
        plcol0(kColours[i % std::size(kColours)]);
        if (!c.x.empty()) plline(static_cast<PLINT>(c.x.size()), c.x.data(), c.y.data());
        // The curve's name, in its colour, down the right margin.
        plmtex("rv", 1.0, 1.0 - 0.05 * static_cast<PLFLT>(i), 0.0, c.name.c_str());
    }
    plend();
}

// The first run of each bot label: one curve per bot.
std::vector<Curve> OverTime(const std::vector<SimRunResult>& results, const std::function<double(const SimSample&)>& value) {
    std::vector<Curve> curves;
    for (const std::string& label : SimReport::Labels(results)) {
        const auto it = std::find_if(results.begin(), results.end(), [&](const auto& r) { return r.request.label == label; });
        Curve c{label, {}, {}};
        for (const auto& t : it->timeline) {
            c.x.push_back(t.playerSeconds / 3600);
            // Nothing below a hundredth: the log scale has no zero.
            c.y.push_back(std::log10(std::max(value(t), 0.01)));
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

// The map each bot label stands on over player hours (its first run): a staircase from map 0
// at the start to the last map reached at the end of the run.
std::vector<Curve> MapsOverTime(const std::vector<SimRunResult>& results) {
    std::vector<Curve> curves;
    for (const std::string& label : SimReport::Labels(results)) {
        const auto it = std::find_if(results.begin(), results.end(), [&](const auto& r) { return r.request.label == label; });
        Curve c{label, {0}, {0}};
        int map = 0;
        for (const auto& m : it->milestones) {
            if (m.what != "map " + std::to_string(map + 1)) continue;
            c.x.push_back(m.playerSeconds / 3600);
            c.y.push_back(map);
            c.x.push_back(m.playerSeconds / 3600);
            c.y.push_back(++map);
        }
        c.x.push_back(it->playerSeconds / 3600);
        c.y.push_back(map);
        curves.push_back(std::move(c));
    }
    return curves;
}

std::vector<Curve> PriceCurves(const std::vector<SimPriceCurve>& prices, const std::string& upgrade) {
    std::vector<Curve> curves;
    for (const auto& p : prices) {
        if (p.upgrade != upgrade) continue;
        Curve c{"map " + std::to_string(p.map), {}, {}};
        for (std::size_t level = 0; level < p.prices.size(); ++level) {
            c.x.push_back(static_cast<PLFLT>(level));
            c.y.push_back(p.prices[level].Log(10));
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

} // namespace

std::vector<std::string> SimPlots::Write(const fs::path& folder, const std::vector<SimRunResult>& results,
                                         const std::vector<SimPriceSet>& prices) {
    std::vector<std::string> names;
    const auto plot = [&](const std::string& name, const std::string& title, const std::string& x, const std::string& y,
                          const std::vector<Curve>& curves, bool logY) {
        Plot(folder / name, title, x, y, curves, logY);
        names.push_back(name);
    };
    plot("balance.svg", "Balance", "player hours", "balance", OverTime(results, [](const SimSample& s) { return s.balance; }), true);
    plot("income.svg", "Income per second", "player hours", "income per second",
         OverTime(results, [](const SimSample& s) { return s.incomePerSecond; }), true);
    plot("maps.svg", "Map reached over time", "player hours", "map", MapsOverTime(results), false);
    // A variant's prices of an upgrade are drawn when they differ from the first variant's.
    for (const char* upgrade : {"Count", "Speed", "Income"}) {
        for (std::size_t i = 0; i < prices.size(); ++i) {
            const auto curves = PriceCurves(prices[i].curves, upgrade);
            if (i > 0 && PriceCurves(prices[0].curves, upgrade) == curves) continue;
            const std::string suffix = i == 0 ? "" : "-" + std::to_string(i);
            const std::string of = prices[i].variant.empty() ? "" : " (" + prices[i].variant + ")";
            plot(std::string("prices-") + upgrade + suffix + ".svg", std::string(upgrade) + " upgrade prices per map" + of,
                 "level", "price", curves, true);
        }
    }
    return names;
}

} // namespace app
