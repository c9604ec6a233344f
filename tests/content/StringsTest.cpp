// The interface's texts: both languages of the shipped table hold every key the interface asks
// for, with the numbers' places kept; a table read from elsewhere changes what the screen shows;
// a broken table shows the keys; texts kept by the labels follow every change of the language
// or the table at once.
#include "../platform/TempDir.h"
#include "../support/GameFixture.h"
#include "frame/CachedText.h"
#include "frame/Strings.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

namespace {

using Mirel::UI::Strings;

struct StringsTest : GameFixture {
    ~StringsTest() override {
        Strings::Load(Strings::DefaultPath());
        Strings::SetLanguage(Strings::kEnglish);
    }
    std::string Caption(const char* label) {
        const engine::Text* t = engine::UIRegistry::FindLabel(label, true);
        return t ? t->text : "<none>";
    }
    void Write(const std::string& text) {
        std::ofstream(folder() / "strings.json") << text;
        Strings::Load(folder() / "strings.json");
    }
};

TEST_F(StringsTest, BothLanguagesHoldEveryKeyOfTheInterface) {
    Strings::Load(Strings::DefaultPath());
    for (const char* language : {Strings::kEnglish, Strings::kChinese}) {
        Strings::SetLanguage(language);
        Boot();
        Press("Missions.Open");
        Press("Settings.Open");
        Press("Settings.Export");
        Frames(2);
        std::string missing;
        for (const std::string& m : Strings::Missing()) missing += "\n  \"" + m + "\"";
        EXPECT_TRUE(Strings::Missing().empty()) << language << ": keys missing from content/strings.json:" << missing;
        Restart();
    }
}

TEST_F(StringsTest, TheTwoTablesHaveTheSameKeysAndKeepTheNumbersPlaces) {
    Strings::Load(Strings::DefaultPath());
    ASSERT_EQ(Strings::Keys(Strings::kEnglish), Strings::Keys(Strings::kChinese));
    const std::regex mark(R"(\{\d\})");
    for (const char* language : {Strings::kEnglish, Strings::kChinese}) {
        Strings::SetLanguage(language);
        for (const std::string& key : Strings::Keys(language)) {
            const std::string text = Strings::Text(key);
            EXPECT_FALSE(text.empty()) << language << " \"" << key << "\"";
            for (auto m = std::sregex_iterator(key.begin(), key.end(), mark); m != std::sregex_iterator(); ++m)
                EXPECT_NE(text.find(m->str()), std::string::npos) << language << " \"" << key << "\" lost " << m->str();
            if (key.find(" X ") != std::string::npos) {
                EXPECT_NE(text.find(" X "), std::string::npos) << language << " \"" << key << "\" lost its count";
            }
        }
    }
}

TEST_F(StringsTest, ATableReadFromElsewhereChangesTheScreen) {
    Write(R"({"languages": {"zh": {"Tap to play": "点击开始", "+1 cap": "模孔 +1", "Map {0}": "第 {0} 关"}}})");
    Strings::SetLanguage(Strings::kChinese);
    Boot();
    EXPECT_EQ(Caption("TapToPlay.Caption"), "点击开始");
    EXPECT_EQ(Caption("Upgrade.Count.Title"), "模孔 +1");
    EXPECT_EQ(Caption("LevelCounter"), "第 1 关");
    EXPECT_EQ(Caption("Upgrade.Speed.Title"), "Faster knife") << "a key the table lacks shows as it is";
    EXPECT_TRUE(Strings::Missing().contains("Faster knife"));
}

TEST_F(StringsTest, ABrokenTableShowsTheKeys) {
    for (const char* broken : {"{\"languages\": [1, 2]}", "not json", "{\"languages\": {\"en\": {\"Tap to play\": 5}}}",
                               "{\"texts\": {\"Tap to play\": \"x\"}}"}) {
        Write(broken);
        EXPECT_EQ(Strings::Text("Tap to play"), "Tap to play") << broken;
    }
}

TEST_F(StringsTest, KeptTextsFollowALanguageSwitchATableReadAndARestartAtOnce) {
    using Mirel::UI::CachedText;
    Strings::Load(Strings::DefaultPath());
    Strings::SetLanguage(Strings::kEnglish);
    CachedText kept[] = {CachedText("Max level"), CachedText("Auto Tap"), CachedText("{0}/s"), CachedText("No such key")};
    const auto texts = [&] {
        std::vector<std::string> all;
        for (CachedText& k : kept) all.push_back(k.Get());
        return all;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(texts(), (Texts{"Max level", "Auto Tap", "{0}/s", "No such key"}));
    const std::uint64_t english = kept[0].LookedUpAt();
    EXPECT_EQ(texts(), (Texts{"Max level", "Auto Tap", "{0}/s", "No such key"}));
    EXPECT_EQ(kept[0].LookedUpAt(), english) << "nothing changed, nothing looked up again";

    Strings::SetLanguage(Strings::kChinese);
    EXPECT_EQ(texts(), (Texts{"最大等级", "自动点击", "{0}/秒", "No such key"})) << "every kept text, on the next look";
    EXPECT_NE(kept[0].LookedUpAt(), english);
    EXPECT_TRUE(Strings::Missing().contains("No such key"));

    Write(R"({"languages": {"zh": {"Max level": "满级"}}})");
    EXPECT_EQ(texts(), (Texts{"满级", "Auto Tap", "{0}/s", "No such key"}));

    Strings::ResetStatics(); // a restart: back to English, the missing keys noted anew
    EXPECT_TRUE(Strings::Missing().empty());
    EXPECT_EQ(texts(), (Texts{"Max level", "Auto Tap", "{0}/s", "No such key"}));
    EXPECT_TRUE(Strings::Missing().contains("No such key")) << "a kept key the table lacks is noted again";
}

TEST(StringsLocale, ChineseForAZhLocaleEnglishOtherwise) {
    const struct {
        const char *lcAll, *lang, *language;
    } cases[] = {{nullptr, "zh_CN.UTF-8", "zh"}, {"zh_TW", "en_US.UTF-8", "zh"}, {"", "zh", "zh"},
                 {"C.UTF-8", "zh_CN.UTF-8", "en"}, {nullptr, "en_GB.UTF-8", "en"}, {nullptr, nullptr, "en"},
                 {"", "", "en"}, {"fr_FR", nullptr, "en"}};
    for (const auto& c : cases)
        EXPECT_EQ(Strings::LanguageOfLocale(c.lcAll, c.lang), c.language)
            << (c.lcAll ? c.lcAll : "(unset)") << " / " << (c.lang ? c.lang : "(unset)");
}

TEST(StringsFormat, FillsTheMarksInOrder) {
    Strings::SetLanguage(Strings::kEnglish);
    EXPECT_EQ(Strings::Format("{0}/s", {"4.00"}), "4.00/s");
    EXPECT_EQ(Strings::Format(" × {0} s of income per hour × {1}/s", {"1", "2K"}), " × 1 s of income per hour × 2K/s");
    Strings::SetLanguage(Strings::kChinese);
    EXPECT_EQ(Strings::Format("Level {0}", {"7"}), "等级 7");
    EXPECT_EQ(Strings::Format("Map {0}", {"3"}), "关卡 3");
    Strings::SetLanguage(Strings::kEnglish);
    // Each mark once, the tenth and later marks too; a missing mark leaves its argument out.
    std::string filled = "kept room";
    Strings::FillInto("{1}-{0}-{0}-{10}", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, filled);
    EXPECT_EQ(filled, "b-a-{0}-k");
    Strings::FillInto("no marks", {"x"}, filled);
    EXPECT_EQ(filled, "no marks");
}

} // namespace
