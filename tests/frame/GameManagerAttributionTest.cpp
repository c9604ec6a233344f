#include "frame/GameManagerAttribution.h"

#include "frame/GameManager.h"
#include "frame/SceneController.h"

#include "../services/EventLogWorld.h"

#include <gtest/gtest.h>

using Mirel::Managers::GameManagerAttribution;

TEST(GameManagerAttribution, EachMilestoneStageSendsItsOwnTokenAndOthersNothing) {
    struct Case {
        int stage;
        const char* token; // nullptr: nothing sent
    };
    const Case cases[] = {
        {10, "t4qzra"}, {20, "h7lmxe"}, {30, "w2bsko"}, {40, "j8ycvn"}, {50, "f3pdul"},
        {1, nullptr},   {9, nullptr},   {11, nullptr},  {15, nullptr},  {60, nullptr}, {0, nullptr},
    };
    for (const Case& c : cases) {
        EventLogWorld world;
        GameManagerAttribution::AttributionEvents(c.stage);
        const auto lines = world.Lines("attribution");
        if (!c.token) {
            EXPECT_TRUE(lines.empty()) << "stage " << c.stage;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << "stage " << c.stage;
        EXPECT_EQ(lines[0]["kind"], "track_event");
        EXPECT_EQ(lines[0]["name"], c.token);
    }
}

TEST(GameManagerAttribution, GameManagerSendsTheMilestoneOfTheMapShown) {
    EventLogWorld world;
    Mirel::Managers::SceneController::currentLevelIndex = 29;
    Mirel::Managers::GameManager::AttributionEvents();
    Mirel::Managers::SceneController::currentLevelIndex = 14;
    Mirel::Managers::GameManager::AttributionEvents();
    const auto lines = world.Lines("attribution");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "w2bsko");
}
