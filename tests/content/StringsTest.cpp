// The captions' table: every caption the interface is built with has its entry in the shipped
// content/strings.json, a translated table changes what the screen shows, and a broken table
// leaves the English captions.
#include "../platform/TempDir.h"
#include "../support/GameFixture.h"
#include "content/Strings.h"
#include "platform/Text.h"
#include "platform/UIRegistry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct StringsTest : GameFixture {
    ~StringsTest() override { content::Strings::Load(content::Strings::DefaultPath()); }
    std::string Caption(const char* label) {
        const engine::Text* t = engine::UIRegistry::FindLabel(label, true);
        return t ? t->text : "<none>";
    }
    void Write(const std::string& text) {
        std::ofstream(folder() / "strings.json") << text;
        content::Strings::Load(folder() / "strings.json");
    }
};

TEST_F(StringsTest, TheShippedTableHoldsEveryCaptionOfTheInterface) {
    content::Strings::Load(content::Strings::DefaultPath());
    Boot();
    std::string missing;
    for (const std::string& m : content::Strings::Missing()) missing += "\n  \"" + m + "\"";
    EXPECT_TRUE(content::Strings::Missing().empty()) << "captions missing from content/strings.json:" << missing;
}

TEST_F(StringsTest, ATranslatedTableChangesTheScreenAndLeavesTheGamesOwnTextsAlone) {
    Write(R"({"language": "zh", "texts": {"TAP TO PLAY": "点击开始", "+1 cap": "模孔 +1"}})");
    Boot();
    EXPECT_EQ(Caption("TapToPlay.Caption"), "点击开始");
    EXPECT_EQ(Caption("Upgrade.Count.Title"), "模孔 +1");
    EXPECT_EQ(Caption("Upgrade.Speed.Title"), "Faster knife") << "a caption the table lacks shows as it is";
    EXPECT_EQ(Caption("LevelCounter"), "关卡 1");
}

TEST_F(StringsTest, ABrokenTableLeavesTheEnglishCaptions) {
    for (const char* broken : {"{\"texts\": [1, 2]}", "not json", "{\"texts\": {\"TAP TO PLAY\": 5}}"}) {
        Write(broken);
        EXPECT_EQ(content::Strings::Text("TAP TO PLAY"), "TAP TO PLAY") << broken;
    }
}

} // namespace
