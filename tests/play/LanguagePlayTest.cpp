// One language at a time, through the real binary: every screen a player meets (the start
// screen, the board, the missions board, the settings and its messages, the first-time offers,
// the pop-up offer, the rewarded screen, the offline earnings, a finished board) shows texts of
// the chosen language only, and the interface font holds every glyph of them.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace {

// The screens, as state lines: rich enough to buy the caps that open the four first-time offers.
std::string Walk(const std::string& language) {
    std::string s = "language " + language + "\nadvance 1\nstate\ntap\nadvance 2\nstate\n";
    s += "press Missions.Open\nstate\npress Missions.Close\n";
    s += "press Settings.Open\nstate\npress Settings.Import\nstate\npress Settings.Export\npress Settings.Import\nstate\n";
    s += "press ImportConfirm.Cancel\npress Settings.Close\n";
    s += "pref coinM float 9\npref coinEXP int 60\nrestart\nadvance 1\ntap\nadvance 1\n";
    for (int cap = 0; cap < 16; ++cap) {
        s += "press Upgrade.Count\nadvance 1\nstate\n";
        s += "press FirstTime.AutoClick.Close\npress FirstTime.ColoredPasta.Close\npress FirstTime.DoubleKnife.Close\n";
        s += "press FirstTime.DoubleIncome.Close\nadvance 1\n";
    }
    s += "press Upgrade.Speed\npress Upgrade.Income\nadvance 70\nstate\npress Missions.Close\nadvance 1\nstate\n";
    s += "ads screens on\npress Popup.Combo.Get\nadvance 1\nstate\nadvance 6\nstate\npress Ad.Skip\nads screens off\n";
    s += "restart\nclock +8h\nadvance 12\nstate\npress Offline.GetOnly\n";
    s += "pref unlockedMapCountKey int 7\npref mapKey int 6\npref unlockKey6 int 29\npref speedKey6 int 29\n";
    s += "pref incomeKey6 int 29\nrestart\nadvance 1\ntap\nadvance 2\nstate\nquit\n";
    return s;
}

void Collect(const nlohmann::json& state, std::set<std::string>& texts) {
    for (const auto& [name, text] : state["labels"].items()) texts.insert(name + "\t" + text.get<std::string>());
}

std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

bool IsHan(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// What may stay Latin on a Chinese screen: money in the game's notation ("2.93B", "1.28AC"),
// "x2" and "2x", the close button's "X", and a file's path (the runner's clipboard).
std::string WithoutNotation(std::string text) {
    static const std::regex allowed(R"([^\s]*/[^\s]*|\d[\d.,:]*[A-Z]{0,2}|x\d+|\d+x|^X$)");
    return std::regex_replace(text, allowed, "");
}

// Code point ranges the interface font holds, from fontconfig ("20-7e a0-103 ..."); empty when
// no font is found.
std::vector<std::pair<char32_t, char32_t>> FontCharset() {
    std::vector<std::pair<char32_t, char32_t>> ranges;
    FILE* pipe = popen("fc-query --format '%{charset}' \"$(fc-match -f '%{file}' 'Noto Sans CJK SC')\" 2>/dev/null", "r");
    if (!pipe) return ranges;
    std::string out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    std::istringstream in(out);
    for (std::string range; in >> range;) {
        const std::size_t dash = range.find('-');
        const auto lo = static_cast<char32_t>(std::stoul(range.substr(0, dash), nullptr, 16));
        const auto hi = dash == std::string::npos ? lo : static_cast<char32_t>(std::stoul(range.substr(dash + 1), nullptr, 16));
        ranges.emplace_back(lo, hi);
    }
    return ranges;
}

TEST(PlayLanguage, EveryScreenShowsOneLanguageInGlyphsTheFontHolds) {
    const auto charset = FontCharset();
    for (const std::string language : {"en", "zh"}) {
        PlayRun run;
        ASSERT_EQ(run.Run(Walk(language)), 0) << run.Errors();
        std::set<std::string> texts;
        std::set<std::string> panels;
        for (const auto& state : run.Lines()) {
            EXPECT_EQ(state["language"], language);
            Collect(state, texts);
            for (const auto& [name, open] : state["panels"].items())
                if (open.get<bool>()) panels.insert(name);
        }
        for (const char* seen : {"StartCanvas", "Missions", "Settings", "ImportConfirm", "FirstTime.AutoClick",
                                 "FirstTime.DoubleIncome", "Popup.Combo", "FakeRewarded", "Offline", "UpgradePanel.Complete"})
            EXPECT_TRUE(panels.contains(seen)) << language << ": the walk never showed " << seen;
        for (const std::string& entry : texts) {
            const std::string text = entry.substr(entry.find('\t') + 1);
            for (char32_t c : CodePoints(text)) {
                if (language == "en") {
                    EXPECT_FALSE(IsHan(c)) << "a Chinese text on an English screen: " << entry;
                }
                bool held = charset.empty() || c == '\n';
                for (const auto& [lo, hi] : charset) held = held || (c >= lo && c <= hi);
                EXPECT_TRUE(held) << language << ": U+" << std::hex << static_cast<unsigned>(c) << " of " << entry
                                  << " is not in the interface font";
            }
            if (language == "zh") {
                EXPECT_FALSE(std::regex_search(WithoutNotation(text), std::regex("[A-Za-z]")))
                    << "an English text on a Chinese screen: " << entry;
            }
        }
    }
}

TEST(PlayLanguage, TheChoiceIsStoredAndABadOneIsRefused) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 1\nstate\nlanguage zh\nadvance 1\nstate\nrestart\nadvance 1\nstate\nlanguage fr\nprefs\n"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u) << run.Output();
    EXPECT_EQ(lines[0]["language"], "en") << "C.UTF-8 reads as English";
    EXPECT_EQ(lines[0]["labels"]["LevelCounter"], "Map 1");
    EXPECT_EQ(lines[1]["language"], "zh");
    EXPECT_EQ(lines[1]["labels"]["LevelCounter"], "关卡 1");
    EXPECT_EQ(lines[2]["labels"]["Upgrade.Count.Level"], "等级 1");
    EXPECT_EQ(lines[3]["language"], "zh");
    EXPECT_NE(run.Errors().find("the language must be zh or en, not \"fr\""), std::string::npos) << run.Errors();
}

TEST(PlayLanguage, TheSettingsButtonChangesToTheOtherLanguageAndBack) {
    PlayRun run;
    const std::string swap = "press Settings.Open\npress Settings.Language\nadvance 1\nstate\n";
    ASSERT_EQ(run.Run("advance 1\ntap\nadvance 1\n" + swap + swap + "prefs\n"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u) << run.Output();
    EXPECT_EQ(lines[0]["language"], "zh");
    EXPECT_EQ(lines[0]["labels"]["Upgrade.Speed.Title"], "刀速提升");
    EXPECT_FALSE(lines[0]["started"].get<bool>()) << "the game started again";
    EXPECT_EQ(lines[1]["language"], "en");
    EXPECT_EQ(lines[1]["labels"]["Upgrade.Speed.Title"], "Faster knife");
    EXPECT_EQ(lines[2]["language"], "en");
}

} // namespace
