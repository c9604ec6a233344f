#include "app/sim/SimPlots.h"

#include "app/sim/Plplot.h"
#include "app/sim/SimReport.h"
#include "core/CalcUtils.h"


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

namespace app {
namespace fs = std::filesystem;
namespace {

// y is log10 of the value on a logarithmic axis; NaN breaks a line (nothing to draw there).
struct Curve {
    std::string name;
    std::vector<PLFLT> x, y;
    bool operator==(const Curve&) const = default;
};

enum class Axis { Linear, Money, Seconds };

struct Chart {
    std::string title, xLabel, yLabel;
    Axis yAxis = Axis::Linear;
    bool points = false;     // dots instead of lines
    std::vector<PLFLT> marks; // x of the session starts
};

// Tableau's ten colours: distinct from each other and dark enough on white. Index 0 of PLplot's
// map is the background, 1 the axes, 2 the session marks.
constexpr unsigned kPalette[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                 0x8c564b, 0xe377c2, 0x17becf, 0xbcbd22, 0x7f7f7f};
constexpr PLINT kFirstCurveColour = 3;
constexpr PLINT kMarkColour = 2;

void SetPalette(const Plplot& pl) {
    pl.c_plscmap0n(kFirstCurveColour + static_cast<PLINT>(std::size(kPalette)));
    pl.c_plscol0(0, 255, 255, 255);
    pl.c_plscol0(1, 0, 0, 0);
    pl.c_plscol0(kMarkColour, 0x99, 0x99, 0x99);
    for (std::size_t i = 0; i < std::size(kPalette); ++i)
        pl.c_plscol0(kFirstCurveColour + static_cast<PLINT>(i), static_cast<PLINT>(kPalette[i] >> 16),
                static_cast<PLINT>(kPalette[i] >> 8 & 0xff), static_cast<PLINT>(kPalette[i] & 0xff));
}

PLINT Colour(std::size_t i) { return kFirstCurveColour + static_cast<PLINT>(i % std::size(kPalette)); }

std::string SecondsText(double s) {
    char text[32];
    if (s < 100) std::snprintf(text, sizeof text, "%g s", s);
    else if (s < 6000) std::snprintf(text, sizeof text, "%.3g min", s / 60);
    else std::snprintf(text, sizeof text, "%.3g h", s / 3600);
    return text;
}

// The y axis's labels: money as the game writes it, durations in their unit.
void LabelY(PLINT axis, PLFLT value, char* label, PLINT length, PLPointer data) {
    const Axis kind = *static_cast<const Axis*>(data);
    std::string text;
    if (axis != PL_Y_AXIS || kind == Axis::Linear) {
        char plain[32];
        std::snprintf(plain, sizeof plain, "%g", value);
        text = plain;
    } else if (kind == Axis::Money) {
        text = CalcUtils::FormatNumber(LargeNumber(std::pow(10.0, value - std::floor(value)), static_cast<std::int64_t>(std::floor(value))));
    } else {
        text = SecondsText(std::pow(10.0, value));
    }
    std::snprintf(label, static_cast<std::size_t>(length), "%s", text.c_str());
}

void Bounds(const std::vector<Curve>& curves, PLFLT& xmin, PLFLT& xmax, PLFLT& ymin, PLFLT& ymax) {
    xmin = ymin = std::numeric_limits<PLFLT>::infinity();
    xmax = ymax = -xmin;
    for (const auto& c : curves)
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            if (!std::isfinite(c.y[i])) continue;
            xmin = std::min(xmin, c.x[i]), xmax = std::max(xmax, c.x[i]);
            ymin = std::min(ymin, c.y[i]), ymax = std::max(ymax, c.y[i]);
        }
    if (!std::isfinite(xmin)) xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    if (xmax <= xmin) xmax = xmin + 1;
    if (ymax <= ymin) ymax = ymin + 1;
}

// A dot as a small diamond of lines: the SVG device draws no symbol glyphs that every viewer shows.
void Dot(const Plplot& pl, PLFLT x, PLFLT y, PLFLT dx, PLFLT dy) {
    const PLFLT xs[] = {x - dx, x, x + dx, x, x - dx};
    const PLFLT ys[] = {y, y + dy, y, y - dy, y};
    pl.c_plline(5, xs, ys);
}

// The stretches of a curve between its breaks, as lines or as dots.
void Draw(const Plplot& pl, const Curve& c, bool points, PLFLT dx, PLFLT dy) {
    std::size_t i = 0;
    while (i < c.x.size()) {
        while (i < c.x.size() && !std::isfinite(c.y[i])) ++i;
        std::size_t end = i;
        while (end < c.x.size() && std::isfinite(c.y[end])) ++end;
        if (points || end - i == 1) {
            for (std::size_t k = i; k < end; ++k) Dot(pl, c.x[k], c.y[k], dx, dy);
        } else if (end > i) {
            pl.c_plline(static_cast<PLINT>(end - i), c.x.data() + i, c.y.data() + i);
        }
        i = end;
    }
}

// Beside the plot, top-aligned with it: every name whole, whatever its length.
void Legend(const Plplot& pl, const std::vector<Curve>& curves) {
    if (curves.empty()) return;
    const std::size_t n = curves.size();
    std::vector<PLINT> opts(n, PL_LEGEND_LINE), colours(n), styles(n, 1);
    std::vector<PLFLT> widths(n, 3.0);
    std::vector<const char*> texts(n);
    for (std::size_t i = 0; i < n; ++i) colours[i] = Colour(i), texts[i] = curves[i].name.c_str();
    PLFLT width = 0, height = 0;
    pl.c_pllegend(&width, &height, 0, PL_POSITION_RIGHT | PL_POSITION_OUTSIDE | PL_POSITION_TOP, 0.02, -0.02 - 0.045 * static_cast<PLFLT>(n), 0.05, 0, 1,
             1, 0, 0, static_cast<PLINT>(n), opts.data(), 0.6, 0.7, 1.8, 0.0, colours.data(), texts.data(), nullptr,
             nullptr, nullptr, nullptr, colours.data(), styles.data(), widths.data(), nullptr, nullptr, nullptr, nullptr);
}

void Plot(const Plplot& pl, const fs::path& file, const Chart& chart, const std::vector<Curve>& curves) {
    PLFLT xmin, xmax, ymin, ymax;
    Bounds(curves, xmin, xmax, ymin, ymax);
    const bool log = chart.yAxis != Axis::Linear;
    if (log) ymin = std::floor(ymin), ymax = std::ceil(ymax);
    // The page grows to the right for a legend of long names (a sweep's variants); the plot
    // keeps its size.
    std::size_t longest = 0;
    for (const auto& c : curves) longest = std::max(longest, c.name.size());
    constexpr double kPlotRight = 800;
    const double width = std::max(1100.0, kPlotRight + 110 + 9.0 * static_cast<double>(longest));
    pl.c_plsdev("svg");
    pl.c_plsfnam(file.c_str());
    pl.c_plspage(0, 0, static_cast<PLINT>(width), 600, 0, 0);
    SetPalette(pl);
    pl.c_plinit();
    pl.c_pladv(0);
    // Room on the right for a legend of whole names.
    pl.c_plvpor(130 / width, kPlotRight / width, 0.13, 0.9);
    pl.c_plwind(xmin, xmax, ymin, ymax + (ymax - ymin) * 0.02);
    pl.c_plcol0(1);
    Axis kind = chart.yAxis;
    pl.c_plslabelfunc(LabelY, &kind);
    // A money axis ticks every three decades (1, 1K, 1M, ...), with one small tick per decade.
    const PLFLT ytick = chart.yAxis == Axis::Money ? 3.0 : chart.yAxis == Axis::Seconds ? 1.0 : 0.0;
    const PLINT ysub = chart.yAxis == Axis::Money ? 3 : 0;
    pl.c_plbox("bcnst", 0.0, 0, log ? "bcnstvo" : "bcnstv", ytick, ysub);
    pl.c_pllab(chart.xLabel.c_str(), "", chart.title.c_str());
    // Clear of the widest money and duration labels.
    pl.c_plmtex("l", 6.2, 0.5, 0.5, chart.yLabel.c_str());
    pl.c_plcol0(kMarkColour);
    pl.c_pllsty(3);
    for (PLFLT x : chart.marks)
        if (x > xmin && x < xmax) pl.c_pljoin(x, ymin, x, ymax);
    pl.c_pllsty(1);
    pl.c_plwidth(2.0);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        pl.c_plcol0(Colour(i));
        Draw(pl, curves[i], chart.points, (xmax - xmin) * 0.003, (ymax - ymin) * 0.006);
    }
    pl.c_plwidth(1.0);
    pl.c_plcol0(1);
    Legend(pl, curves);
    pl.c_plslabelfunc(nullptr, nullptr);
    pl.c_plend();
}

const SimRunResult& FirstRun(const std::vector<SimRunResult>& results, const std::string& label) {
    return *std::find_if(results.begin(), results.end(), [&](const auto& r) { return r.request.label == label; });
}

PLFLT Log(double v) { return v > 0 ? std::log10(v) : std::numeric_limits<PLFLT>::quiet_NaN(); }

// One curve per bot label from its first run's samples.
std::vector<Curve> OverTime(const std::vector<SimRunResult>& results, const std::function<double(const SimSample&)>& value) {
    std::vector<Curve> curves;
    for (const std::string& label : SimReport::Labels(results)) {
        Curve c{label, {}, {}};
        for (const auto& t : FirstRun(results, label).timeline) {
            c.x.push_back(t.playerSeconds / 3600);
            c.y.push_back(Log(value(t)));
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

// One dot per purchase bought with money of each label's first run.
std::vector<Curve> PerPurchase(const std::vector<SimRunResult>& results,
                               const std::function<double(const SimPurchase&, double previous)>& value) {
    std::vector<Curve> curves;
    for (const std::string& label : SimReport::Labels(results)) {
        Curve c{label, {}, {}};
        double previous = 0;
        for (const auto& p : FirstRun(results, label).purchases) {
            c.x.push_back(p.playerSeconds / 3600);
            c.y.push_back(Log(value(p, previous)));
            previous = p.playerSeconds;
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

// The map each bot label stands on over player hours (its first run): a staircase.
std::vector<Curve> MapsOverTime(const std::vector<SimRunResult>& results) {
    std::vector<Curve> curves;
    for (const std::string& label : SimReport::Labels(results)) {
        const SimRunResult& run = FirstRun(results, label);
        Curve c{label, {0}, {0}};
        int map = 0;
        for (const auto& m : run.milestones) {
            if (m.what != "map " + std::to_string(map + 1)) continue;
            c.x.push_back(m.playerSeconds / 3600);
            c.y.push_back(map);
            c.x.push_back(m.playerSeconds / 3600);
            c.y.push_back(++map);
        }
        c.x.push_back(run.playerSeconds / 3600);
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

// Session starts in player hours of the first run shown (a session plan only).
std::vector<PLFLT> SessionMarks(const std::vector<SimRunResult>& results) {
    std::vector<PLFLT> marks;
    if (results.empty() || results.front().request.sessions.empty()) return marks;
    for (const auto& s : results.front().sessions) marks.push_back(s.playerSeconds / 3600);
    return marks;
}

} // namespace

std::optional<std::vector<std::string>> SimPlots::Write(const fs::path& folder, const std::vector<SimRunResult>& results,
                                                        const std::vector<SimPriceSet>& prices, std::string& error) {
    const Plplot* library = Plplot::Open(error);
    if (!library) return std::nullopt;
    const Plplot& pl = *library;
    std::vector<std::string> names;
    const auto marks = SessionMarks(results);
    const auto plot = [&](const std::string& name, const std::string& title, const std::string& x, const std::string& y,
                          Axis axis, const std::vector<Curve>& curves, bool points = false) {
        Chart chart{title, x, y, axis, points, x == "player hours" ? marks : std::vector<PLFLT>{}};
        Plot(pl, folder / name, chart, curves);
        names.push_back(name);
    };
    plot("maps.svg", "Map reached over time", "player hours", "map", Axis::Linear, MapsOverTime(results));
    plot("balance.svg", "Balance", "player hours", "balance", Axis::Money,
         OverTime(results, [](const SimSample& s) { return s.balance; }));
    plot("income.svg", "Income per second", "player hours", "income per second", Axis::Money,
         OverTime(results, [](const SimSample& s) { return s.incomePerSecond; }));
    plot("waits.svg", "Wait since the previous purchase", "player hours", "wait", Axis::Seconds,
         PerPurchase(results, [](const SimPurchase& p, double previous) { return p.playerSeconds - previous; }), true);
    plot("payback.svg", "Seconds of income each purchase cost", "player hours", "price / income per second", Axis::Seconds, PerPurchase(results, [](const SimPurchase& p, double) {
             return p.incomePerSecond > 0 && p.priceValue > 0 ? p.priceValue / p.incomePerSecond : 0.0;
         }), true);
    // A variant's prices of an upgrade are drawn when they differ from the first variant's.
    for (const char* upgrade : {"Count", "Speed", "Income"}) {
        for (std::size_t i = 0; i < prices.size(); ++i) {
            const auto curves = PriceCurves(prices[i].curves, upgrade);
            if (i > 0 && PriceCurves(prices[0].curves, upgrade) == curves) continue;
            const std::string suffix = i == 0 ? "" : "-" + std::to_string(i);
            const std::string of = prices[i].variant.empty() ? "" : " (" + prices[i].variant + ")";
            plot(std::string("prices-") + upgrade + suffix + ".svg", std::string(upgrade) + " upgrade prices per map" + of,
                 "level", "price", Axis::Money, curves);
        }
    }
    return names;
}

} // namespace app
