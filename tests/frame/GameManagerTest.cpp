#include "frame/GameManager.h"
#include "frame/SceneController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Mirel::Managers::GameManager;
using Mirel::Managers::SceneController;

namespace {
struct GameManagerTest : ::testing::Test {
    std::vector<std::string> raised;
    void SetUp() override {
        GameManager::ResetStatics();
        GameManager::onLevelStart.Add([this] { raised.push_back(GameManager::isGameStarted ? "start(started)" : "start"); });
        GameManager::onLevelOver.Add([this] { raised.push_back("over"); });
        GameManager::onLevelSuccess.Add([this] { raised.push_back("success"); });
        GameManager::onLevelFail.Add([this] { raised.push_back("fail"); });
    }
    void TearDown() override { GameManager::ResetStatics(); }
};
} // namespace

TEST_F(GameManagerTest, EachCallRaisesItsEventsInOrder) {
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"GameStart", &GameManager::GameStart, {"start(started)"}},
        {"GameFail", &GameManager::GameFail, {"over", "fail"}},
        {"NextLevelUnlocked", &GameManager::NextLevelUnlocked, {"over", "success"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        c.call();
        EXPECT_EQ(raised, c.events);
    }
    EXPECT_TRUE(GameManager::isGameStarted); // never set back during a run
}

TEST(GameManagerNoListeners, EventsWithoutListenersAreSkippedAndResetClearsTheStartedFlag) {
    GameManager::ResetStatics();
    GameManager::GameStart();
    GameManager::GameFail();
    GameManager::NextLevelUnlocked();
    EXPECT_TRUE(GameManager::isGameStarted);
    GameManager::ResetStatics();
    EXPECT_FALSE(GameManager::isGameStarted);
}
