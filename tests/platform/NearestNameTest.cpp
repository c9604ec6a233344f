// The nearest known name to a mistyped one: case does not count, a name typed short of a long
// one is measured against its start, and a guess far from what was typed is not offered.
#include "platform/core/NearestName.h"

#include <gtest/gtest.h>

TEST(NearestName, FindsWhatWasMeantAndGuessesNothingFar) {
    const std::vector<std::string> names = {"Upgrade.Count", "Upgrade.Count.Ad", "Upgrade.Speed", "Missions.Open",
                                            "KnifeRotationPerSecond", "IsHapticOn", "advance"};
    struct Case {
        const char* typed;
        const char* nearest; // Of
        const char* likely;  // Likely: "" when nothing is near enough
    } cases[] = {
        {"Upgrade.Cuont", "Upgrade.Count", "Upgrade.Count"},
        {"upgrade.count", "Upgrade.Count", "Upgrade.Count"},
        {"Upgrade.Count.Ad", "Upgrade.Count.Ad", "Upgrade.Count.Ad"},
        {"KnifeRotaton", "KnifeRotationPerSecond", "KnifeRotationPerSecond"},
        {"adance", "advance", "advance"},
        {"Zebra", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.nearest) {
            EXPECT_EQ(engine::NearestName::Of(c.typed, names), c.nearest);
        }
        EXPECT_EQ(engine::NearestName::Likely(c.typed, names), c.likely);
    }
    EXPECT_EQ(engine::NearestName::Of("anything", {}), "");
    EXPECT_EQ(engine::NearestName::Distance("Count", "cuont"), 2u);
}
