#include "platform/services/DebugConsole.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Stands in for the game's options object: fields behind properties that notify.
class SampleOptions : public DebugPropertySet {
public:
    SampleOptions() {
        AddBool("IsAdsOn", "Ads", [this] { return adsOn; }, [this](bool v) { adsOn = v; NotifyPropertyChanged("IsAdsOn"); });
        AddInt("CurrentDate", "Clock", [this] { return day; }, [this](int v) { day = v; NotifyPropertyChanged("CurrentDate"); }, 1, 31);
    }
    bool adsOn = true;
    int day = 1;
};

} // namespace

TEST(DebugConsole, OptionsRegisterBeforeInitialiseAndChangesAreNoted) {
    DebugConsole console;
    auto options = std::make_shared<SampleOptions>();
    console.RegisterOptions(options);
    console.RegisterOptions(options);
    EXPECT_FALSE(console.IsInitialized());
    console.Initialize();
    EXPECT_TRUE(console.IsInitialized());
    ASSERT_EQ(console.Options().size(), 1u);

    std::string error;
    EXPECT_TRUE(console.SetFromText("IsAdsOn", "off", error));
    EXPECT_TRUE(console.SetFromText("CurrentDate", "40", error));
    EXPECT_FALSE(options->adsOn);
    EXPECT_EQ(options->day, 31);
    EXPECT_EQ(console.TakeChanges(), (std::vector<std::string>{"IsAdsOn", "CurrentDate"}));
    EXPECT_TRUE(console.TakeChanges().empty());
}

TEST(DebugConsole, BadCommandValuesNameWhatIsWrongAndChangeNothing) {
    DebugConsole console;
    auto options = std::make_shared<SampleOptions>();
    console.RegisterOptions(options);
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"IsAdsOn", "maybe", "\"IsAdsOn\" cannot take the value \"maybe\""},
        {"CurrentDate", "5x", "\"CurrentDate\" cannot take the value \"5x\""},
        {"CurrentDate", "", "\"CurrentDate\" cannot take the value \"\""},
        {"TimeWarp", "1", "no debug option named \"TimeWarp\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(console.SetFromText(c.name, c.text, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_TRUE(options->adsOn);
    EXPECT_EQ(options->day, 1);
    EXPECT_TRUE(console.TakeChanges().empty());
    EXPECT_FALSE(options->SetValue("IsAdsOn", 3));
}
