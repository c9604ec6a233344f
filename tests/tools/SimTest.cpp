// The economy simulator through the real `extruder sim`: short runs at a coarse step.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

std::vector<std::vector<std::string>> Csv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::string field;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) fields.push_back(std::exchange(field, {}));
            else field += c;
        }
        fields.push_back(field);
        rows.push_back(fields);
    }
    if (!rows.empty()) rows.erase(rows.begin()); // the header
    return rows;
}

// Well-formed XML: every tag closed in order, attributes quoted; the prolog and comments skipped.
bool WellFormedXml(const std::string& text, std::string& why) {
    std::vector<std::string> open;
    std::size_t i = 0;
    bool root = false;
    while ((i = text.find('<', i)) != std::string::npos) {
        if (text.compare(i, 4, "<!--") == 0) {
            i = text.find("-->", i);
            if (i == std::string::npos) return why = "an unclosed comment", false;
            continue;
        }
        const std::size_t end = text.find('>', i);
        if (end == std::string::npos) return why = "an unclosed tag", false;
        const std::string tag = text.substr(i + 1, end - i - 1);
        i = end + 1;
        if (tag.starts_with('?') || tag.starts_with('!')) continue;
        if (std::count(tag.begin(), tag.end(), '"') % 2) return why = "an unbalanced quote in <" + tag + ">", false;
        if (tag.starts_with('/')) {
            if (open.empty() || open.back() != tag.substr(1)) return why = "</" + tag.substr(1) + "> closes nothing open", false;
            open.pop_back();
            continue;
        }
        if (open.empty() && root) return why = "a second root element", false;
        root = true;
        const std::string name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (!tag.ends_with('/')) open.push_back(name);
    }
    if (!open.empty()) return why = "<" + open.back() + "> is never closed", false;
    return root || (why = "no element", false);
}

// The text an SVG shows, with PLplot's character references ("&#x35;") read back.
std::string SvgText(const std::string& svg) {
    std::string text;
    for (std::size_t i = 0; i < svg.size(); ++i) {
        if (svg.compare(i, 3, "&#x") == 0) {
            const std::size_t end = svg.find(';', i);
            text += static_cast<char>(std::stoi(svg.substr(i + 3, end - i - 3), nullptr, 16));
            i = end;
        } else {
            text += svg[i];
        }
    }
    return text;
}

// Curves are told apart by colour: the distinct strokes of the polylines not drawn in the axes'
// black or the session marks' grey (a curve broken where it has no value, or its legend sample,
// is still one curve).
int Curves(const std::string& svg) {
    std::set<std::string> colours;
    for (std::size_t i = 0; (i = svg.find("<polyline", i)) != std::string::npos; ++i) {
        const std::string line = svg.substr(i, svg.find("/>", i) - i);
        const std::size_t stroke = line.find("stroke=\"#");
        if (stroke == std::string::npos) continue;
        const std::string colour = line.substr(stroke + 8, 7);
        if (colour != "#000000" && colour != "#999999") colours.insert(colour);
    }
    return static_cast<int>(colours.size());
}

TEST(Sim, OneSeedRepeatsByteForByteWhateverTheJobs) {
    ToolRun run;
    const std::string common = "sim --bot cheapest --bot ads --runs 2 --hours 0.06 --step 0.1 --seed 7 ";
    ASSERT_EQ(run.Run(common + "--jobs 1 --report a"), 0) << run.Err();
    const std::string table = run.Out();
    ASSERT_EQ(run.Run(common + "--jobs 4 --report b"), 0) << run.Err();
    const std::string first = run.ReadFile("a/milestones.csv");
    EXPECT_GE(Csv(first).size(), 4u) << first;
    EXPECT_EQ(first, run.ReadFile("b/milestones.csv"));
    EXPECT_EQ(run.ReadFile("a/timeline.csv"), run.ReadFile("b/timeline.csv"));
    EXPECT_EQ(table, run.Out());
    // The progress line went to standard error, the table to standard output.
    EXPECT_NE(run.Err().find("4/4 runs done"), std::string::npos) << run.Err();
    EXPECT_NE(table.find("boost AutoClick"), std::string::npos) << table;
}

TEST(Sim, TheCheapestBotPaysThePriceTableAndReachesTheThirdMap) {
    ToolRun run;
    ASSERT_EQ(run.Run("sim --bot cheapest --hours 0.9 --step 0.1 --report r"), 0) << run.Err();
    std::set<std::string> reached;
    for (const auto& row : Csv(run.ReadFile("r/milestones.csv"))) reached.insert(row[2]);
    EXPECT_TRUE(reached.count("map 2")) << run.ReadFile("r/milestones.csv");
    // Prices of map 0 with the built-in values, by levels already bought.
    const std::map<std::string, std::map<int, std::string>> table = {
        {"Speed", {{0, "20"}, {1, "26.6"}, {2, "35.38"}, {3, "47.05"}, {5, "83.23"}, {10, "346.38"}, {15, "1.44K"},
                   {20, "6K"}, {25, "24.96K"}, {26, "33.2K"}, {27, "44.16K"}}},
        {"Count", {{0, "20"}, {1, "27"}, {2, "36.45"}, {3, "49.21"}, {5, "89.68"}, {10, "402.13"}, {15, "1.8K"},
                   {20, "8.09K"}, {25, "36.26K"}, {26, "48.94K"}}},
        {"Income", {{0, "20"}, {1, "26.2"}, {2, "34.32"}, {3, "44.96"}, {5, "77.16"}, {10, "297.68"}, {15, "1.15K"},
                    {20, "4.43K"}, {25, "17.09K"}, {26, "22.39K"}, {27, "29.33K"}, {28, "38.43K"}}},
    };
    const auto purchases = Csv(run.ReadFile("r/purchases.csv"));
    ASSERT_GE(purchases.size(), 9u);
    // The first nine: one of each at 20, then the cheapest of the three, each time.
    const std::vector<std::string> order = {"Count", "Speed", "Income", "Income", "Speed", "Count", "Income", "Speed", "Count"};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(purchases[i][4], order[i]) << i;
    int checked = 0;
    for (const auto& p : purchases) {
        if (p[3] != "0" || p[4] == "NextMap") continue;
        const int bought = std::stoi(p[5]) - 1; // the button shows the next level
        const auto& prices = table.at(p[4]);
        if (auto it = prices.find(bought); it != prices.end()) {
            EXPECT_EQ(p[6], it->second) << p[4] << " after " << bought << " levels";
            ++checked;
        }
    }
    EXPECT_GE(checked, 25);
}

TEST(Sim, EveryAdvertisementTakesItsSecondsOfPlayerTime) {
    ToolRun run;
    ASSERT_EQ(run.Run("sim --bot ads --hours 0.3 --step 0.1 --ad-seconds 30 --report slow"), 0) << run.Err();
    const auto purchases = Csv(run.ReadFile("slow/purchases.csv"));
    const auto milestones = Csv(run.ReadFile("slow/milestones.csv"));
    ASSERT_FALSE(milestones.empty());
    int checked = 0;
    for (const auto& m : milestones) {
        const double player = std::stod(m[3]), game = std::stod(m[4]);
        int adsBefore = 0;
        for (const auto& p : purchases)
            if (p[7] == "1" && std::stod(p[2]) < player) ++adsBefore;
        EXPECT_GE(player - game, 30.0 * adsBefore - 0.5) << m[2];
        checked += adsBefore > 0;
    }
    EXPECT_GT(checked, 0);
    // Without the delay the player's time is the game's own.
    ASSERT_EQ(run.Run("sim --bot ads --hours 0.05 --step 0.1 --ad-seconds 0 --report fast"), 0) << run.Err();
    for (const auto& m : Csv(run.ReadFile("fast/milestones.csv")))
        EXPECT_LT(std::stod(m[3]) - std::stod(m[4]), 2.0) << m[2];
}

TEST(Sim, ASweepOfTwoValuesWritesTwoRunsAndTheBaseAndPlotsOneCurvePerBot) {
    ToolRun run;
    run.Write("grid.json", R"({"KnifeRotationPerSecond": [0.05, 0.1]})");
    ASSERT_EQ(run.Run("sim sweep grid.json --bot payback --hours 0.7 --step 0.1 --report r"), 0) << run.Err();
    std::set<std::string> labels;
    for (const auto& row : Csv(run.ReadFile("r/timeline.csv"))) labels.insert(row[0]);
    EXPECT_EQ(labels, (std::set<std::string>{"payback", "payback KnifeRotationPerSecond=0.05",
                                             "payback KnifeRotationPerSecond=0.1"}));
    EXPECT_TRUE(std::filesystem::exists(run.Folder() / "r/runs/run-0002.run.json"));
    EXPECT_FALSE(std::filesystem::exists(run.Folder() / "r/runs/run-0003.run.json"));
    for (const char* plot : {"balance.svg", "income.svg", "maps.svg", "waits.svg", "payback.svg"}) {
        const std::string svg = run.ReadFile(std::string("r/plots/") + plot);
        std::string why;
        EXPECT_TRUE(WellFormedXml(svg, why)) << plot << ": " << why;
        EXPECT_EQ(Curves(svg), 3) << plot;
        // Every name of the legend whole.
        EXPECT_NE(SvgText(svg).find("payback KnifeRotationPerSecond=0.05"), std::string::npos) << plot;
    }
    // One row per variant, each against the base values, not one wide row.
    const std::string table = run.Out();
    EXPECT_NE(table.find("Variants against the base values"), std::string::npos) << table;
    for (const char* variant : {"KnifeRotationPerSecond=0.05", "KnifeRotationPerSecond=0.1"})
        EXPECT_NE(table.find(std::string(variant) + "  "), std::string::npos) << table;
    // A faster knife reaches map 1 sooner than the base values.
    const std::size_t faster = table.find("KnifeRotationPerSecond=0.1  ");
    EXPECT_NE(table.substr(faster, table.find('\n', faster) - faster).find(" (-"), std::string::npos) << table;
    for (const char* plot : {"prices-Count.svg", "prices-Speed.svg", "prices-Income.svg"}) {
        std::string why;
        EXPECT_TRUE(WellFormedXml(run.ReadFile(std::string("r/plots/") + plot), why)) << plot << ": " << why;
        EXPECT_EQ(Curves(run.ReadFile(std::string("r/plots/") + plot)), 7) << plot; // one per map
        // Money in the game's notation, a tick every three decades.
        const std::string text = SvgText(run.ReadFile(std::string("r/plots/") + plot));
        for (const char* tick : {">1K<", ">1M<", ">1B<", ">1T<", ">1AA<"}) EXPECT_NE(text.find(tick), std::string::npos) << plot << tick;
    }
    const std::string index = run.ReadFile("r/index.html");
    EXPECT_NE(index.find("plots/balance.svg"), std::string::npos);
    EXPECT_EQ(index.find("http"), std::string::npos); // nothing from the network
    const auto prices = Csv(run.ReadFile("r/prices.csv"));
    ASSERT_FALSE(prices.empty());
    EXPECT_EQ(prices[0], (std::vector<std::string>{"0", "Count", "0", "20", "20", ""}));
}

// The price table sells what each map's board and level caps sell: one cap level for every slot
// after the first, speed and income levels 0 to 28 with the built-in caps of 30. A swept price
// key gives its variant its own prices and plots.
TEST(Sim, PricesListTheLevelsEachMapSellsWithTheSweptValues) {
    ToolRun run;
    run.Write("grid.json", R"({"CountIncreasePowerCoef": [1.35, 1.5]})");
    ASSERT_EQ(run.Run("sim sweep grid.json --bot idle --hours 0.01 --step 0.1 --report r"), 0) << run.Err();
    std::map<std::string, std::map<std::string, int>> levels; // variant -> "map upgrade" -> highest level
    std::map<std::string, std::string> lastCountPrice;
    for (const auto& row : Csv(run.ReadFile("r/prices.csv"))) {
        ASSERT_EQ(row.size(), 6u);
        auto& highest = levels[row[5]][row[0] + " " + row[1]];
        highest = std::max(highest, std::stoi(row[2]));
        if (row[0] == "0" && row[1] == "Count" && row[2] == "10") lastCountPrice[row[5]] = row[4];
    }
    ASSERT_EQ(levels.size(), 3u); // the base values and the two variants
    const auto& base = levels["CountIncreasePowerCoef=1.35"];
    EXPECT_EQ(base.at("0 Count"), 26);
    EXPECT_EQ(base.at("1 Count"), 26);
    EXPECT_EQ(base.at("5 Count"), 28);
    EXPECT_EQ(base.at("6 Count"), 28);
    EXPECT_EQ(base.at("3 Speed"), 28);
    EXPECT_EQ(base.at("6 Income"), 28);
    // 20 x 1.35^10 against 20 x 1.5^10.
    EXPECT_EQ(lastCountPrice["CountIncreasePowerCoef=1.35"], "402.13");
    EXPECT_EQ(lastCountPrice["CountIncreasePowerCoef=1.5"], "1.15K");
    EXPECT_EQ(lastCountPrice[""], "402.13");
    // The base values and 1.35 price alike: drawn once; 1.5 (the third set) has its own plot.
    EXPECT_FALSE(std::filesystem::exists(run.Folder() / "r/plots/prices-Count-1.svg"));
    EXPECT_NE(SvgText(run.ReadFile("r/plots/prices-Count-2.svg")).find("CountIncreasePowerCoef=1.5"), std::string::npos);
    // The other upgrades' prices are the same in every variant: drawn once.
    EXPECT_FALSE(std::filesystem::exists(run.Folder() / "r/plots/prices-Speed-2.svg"));
}

// Prices from 10^15 on are written "1AA", "6AB": the bots read them as numbers from `state`,
// so the late maps are bought like the first ones.
TEST(Sim, TheCheapestBotBuysAtPricesOfAaAndReachesTheLastMap) {
    ToolRun run;
    ASSERT_EQ(run.Run("sim --bot cheapest --hours 3.2 --step 0.1 --report r"), 0) << run.Err();
    std::set<std::string> reached;
    for (const auto& row : Csv(run.ReadFile("r/milestones.csv"))) reached.insert(row[2]);
    EXPECT_TRUE(reached.count("map 6")) << run.ReadFile("r/milestones.csv");
    int aa = 0;
    for (const auto& p : Csv(run.ReadFile("r/purchases.csv"))) {
        if (p[4] == "NextMap") {
            EXPECT_EQ(p[5], "") << "a next map has no level";
        }
        if (std::stod(p[8]) < 1e15) continue;
        ++aa;
        EXPECT_GT(std::stod(p[9]), 0) << "the income is read past 1aa too";
    }
    EXPECT_GE(aa, 50);
}

// Each seed is a different player: the runs differ, and the table gives the spread of the
// milestones over them; with --spread 0 every run plays the values as given.
TEST(Sim, SeedsDrawDifferentPlayersAndTheTableShowsTheirPercentiles) {
    ToolRun run;
    ASSERT_EQ(run.Run("sim --bot cheapest --runs 3 --hours 0.1 --step 0.1 --report r"), 0) << run.Err();
    std::map<std::string, std::vector<std::string>> byRun;
    for (const auto& p : Csv(run.ReadFile("r/purchases.csv"))) byRun[p[1]].push_back(p[2] + " " + p[4]);
    ASSERT_EQ(byRun.size(), 3u);
    EXPECT_NE(byRun["0"], byRun["1"]);
    EXPECT_NE(byRun["1"], byRun["2"]);
    // "0:02:21 (0:02:20-0:02:23)": the median, then the 10th to the 90th percentile.
    const std::string table = run.Out();
    const std::size_t row = table.find("boost AutoClick");
    ASSERT_NE(row, std::string::npos) << table;
    const std::string line = table.substr(row, table.find('\n', row) - row);
    EXPECT_NE(line.find('('), std::string::npos) << line;
    EXPECT_NE(line.find('-'), std::string::npos) << line;
    ASSERT_EQ(run.Run("sim --bot cheapest --runs 2 --hours 0.05 --step 0.1 --spread 0 --report s"), 0) << run.Err();
    byRun.clear();
    for (const auto& p : Csv(run.ReadFile("s/purchases.csv"))) byRun[p[1]].push_back(p[2] + " " + p[4]);
    EXPECT_EQ(byRun["0"], byRun["1"]);
}

// A configuration the game would drop or misread stops the sim before a run plays, with the
// check's own findings; so does a broken reference for `config check --against`.
TEST(Sim, ABrokenConfigurationStopsBeforeAnyRun) {
    ToolRun run;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"KnifeRotationPerSecond": 0.1,)", "not valid JSON"},
        {R"({"KnifeRotatio": 0.1})", "KnifeRotationPerSecond"},
        {R"({"KnifeRotationPerSecond": -1})", "refused"},
    };
    for (const auto& [text, finding] : cases) {
        run.Write("bad.json", text);
        EXPECT_EQ(run.Run("sim --bot idle --hours 0.01 --step 0.1 --remote-config bad.json --report r"), 2) << text;
        EXPECT_NE(run.Err().find(finding), std::string::npos) << run.Err();
        EXPECT_NE(run.Err().find("nothing was played"), std::string::npos) << run.Err();
        EXPECT_FALSE(std::filesystem::exists(run.Folder() / "r/runs")) << text;
        run.Write("good.json", "{}");
        EXPECT_EQ(run.Run("config check good.json --against bad.json --hours 0.01 --step 0.1"), 2) << text;
        EXPECT_NE(run.Err().find(finding), std::string::npos) << run.Err();
    }
    run.Write("grid.json", R"({"KnifeRotationPerSecond": [0.1, -2]})");
    EXPECT_EQ(run.Run("sim sweep grid.json --bot idle --hours 0.01 --step 0.1"), 2);
    EXPECT_NE(run.Err().find("KnifeRotationPerSecond=-2"), std::string::npos) << run.Err();
}

TEST(Sim, AReturningPlayerPlaysOnlyTheSessionsOfThePlan) {
    ToolRun run;
    ASSERT_EQ(run.Run("sim --bot payback --hours 0.1 --step 0.1 --sessions 1m,2m --report r"), 0) << run.Err();
    const auto timeline = Csv(run.ReadFile("r/timeline.csv"));
    ASSERT_FALSE(timeline.empty());
    // Six minutes of device time: two minutes of play.
    EXPECT_LE(std::stod(timeline.back()[2]), 130.0);
    EXPECT_GE(std::stod(timeline.back()[2]), 60.0);
}

// A session plan read as a designer reads it: what the run was, how far the player got by the end
// of each day, when each milestone fell on the device clock, and the pacing of each map.
TEST(Sim, ASessionPlanIsReportedByDayDeviceTimeAndMap) {
    ToolRun run;
    // Four 10-minute sessions a day, every four hours from 09:00, played exactly.
    ASSERT_EQ(run.Run("sim --bot cheapest --sessions 10m,3h50m --hours 24 --step 0.1 --spread 0 --report r"), 0)
        << run.Err();
    const std::string table = run.Out();
    for (const char* said : {"configuration: the built-in values", "hours: 24 of device time",
                             "sessions: 10m,3h50m", "bots: cheapest", "runs: 1", "seed: 1", "step: 0.1 s",
                             "ad seconds: 30", "build: "})
        EXPECT_NE(table.find(said), std::string::npos) << said << "\n" << table;
    const auto line = [&](const std::string& start, const std::string& after) {
        const std::size_t from = table.find(after);
        const std::size_t at = table.find('\n' + start, from);
        return at == std::string::npos ? std::string() : table.substr(at + 1, table.find('\n', at + 1) - at - 1);
    };
    // Map 1 comes after 20 minutes of play: in the third session, which starts at 17:00.
    EXPECT_NE(line("map 1 ", "Milestones in device time").find("day 1, session 3 (17:"), std::string::npos) << table;
    const std::string dayOne = line("day 1 ", "Reached by the end");
    EXPECT_TRUE(dayOne.find("map 1 ") != std::string::npos || dayOne.find("map 2 ") != std::string::npos)
        << "past map 0 in the four sessions of day 1\n" << table;
    EXPECT_NE(line("day 1 ", "Reached by the end").find("0:40:00 played"), std::string::npos) << table;
    // Map 0: entered at the start; every upgrade at its top, then a wait for the next map.
    const std::string map0 = line("0 ", "Pacing per map: cheapest");
    EXPECT_TRUE(map0.starts_with("0    0:00:00")) << map0;
    const std::string index = run.ReadFile("r/index.html");
    for (const char* part : {"Reached by the end of each day", "Milestones in device time", "Pacing per map: cheapest",
                             "plots/waits.svg", "plots/payback.svg", "<dt>configuration</dt>"})
        EXPECT_NE(index.find(part), std::string::npos) << part;
    // The session starts are marked on the plots over player hours.
    EXPECT_NE(run.ReadFile("r/plots/income.svg").find("#999999"), std::string::npos);
}

TEST(Sim, BadOptionsAreUsageErrorsAndEachCommandHasHelp) {
    ToolRun run;
    EXPECT_EQ(run.Run("sim --bot nobody"), 2);
    EXPECT_EQ(run.Run("sim --sessions 5x --hours 0.01"), 2);
    EXPECT_NE(run.Err().find("5x"), std::string::npos) << run.Err();
    run.Write("grid.json", R"({"KnifeRotation": [1]})");
    EXPECT_EQ(run.Run("sim sweep grid.json --hours 0.01"), 2);
    EXPECT_NE(run.Err().find("KnifeRotationPerSecond"), std::string::npos) << run.Err();
    for (const char* help : {"sim --help", "sim sweep --help", "config --help", "save --help"}) {
        EXPECT_EQ(run.Run(help), 0) << help;
        EXPECT_NE(run.Out().find("Exit codes"), std::string::npos) << help << "\n" << run.Out();
    }
}

TEST(Sim, APlanPrintsOneCommandARunAndTheReportCollectsThem) {
    ToolRun run;
    // A folder with a space and a quote: each line is one command for the shell as it stands.
    ASSERT_EQ(run.Run("sim --plan --bot idle --runs 2 --hours 0.01 --step 0.1 --report \"my p's\""), 0) << run.Err();
    std::istringstream lines(run.Out());
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) ASSERT_EQ(std::system((line + " 2>/dev/null").c_str()), 0) << line;
    EXPECT_EQ(n, 2);
    ASSERT_EQ(run.Run("sim report \"my p's\""), 0) << run.Err();
    EXPECT_NE(run.Out().find("idle"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(run.Folder() / "my p's/index.html"));
}

} // namespace
