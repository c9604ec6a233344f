// The four boost buttons as the main scene builds them: their advertisement tags, one shared daily
// count, and a place in the row above the upgrade panel, clear of the board and the map arrow.
#include "../support/GameFixture.h"
#include "boosts/RewardedBehaviours.h"
#include "services/MissionProgressKeyData.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct BoostsPartTest : GameFixture {
    engine::Rect CanvasRect(const std::string& name) {
        engine::GameObject* go = FindObject(name, true);
        auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->canvasRect() : engine::Rect{};
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};
} // namespace

TEST_F(BoostsPartTest, EachBoostSendsItsOwnTagAndAllShareOneDailyCount) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    Frames(2);
    const struct {
        const char* name;
        RewardedType type;
    } cases[] = {{"Boost.AutoClick", RewardedType::AutoClick},
                 {"Boost.ColoredPasta", RewardedType::SpecialPasta},
                 {"Boost.DoubleKnife", RewardedType::DoubleKnife},
                 {"Boost.DoubleIncome", RewardedType::DoubleIncome}};
    const engine::Rect arrow = CanvasRect("Transition.Previous");
    const engine::Rect board = CanvasRect("BoardArea");
    std::vector<engine::Rect> placed{CanvasRect("NextMap")};
    ASSERT_GT(arrow.width, 0.0f);
    for (const auto& c : cases) {
        engine::GameObject* holder = FindObject(c.name, true);
        ASSERT_NE(holder, nullptr) << c.name;
        auto* boost = holder->GetComponent<RewardedBehaviours>();
        ASSERT_NE(boost, nullptr) << c.name;
        EXPECT_EQ(boost->rewardedType, c.type) << c.name;
        ASSERT_TRUE(boost->keyData);
        EXPECT_EQ(boost->keyData->progressKey, "BoostCount");
        EXPECT_NE(engine::UIRegistry::FindLabel(std::string(c.name) + ".Timer", true), nullptr) << c.name;
        const engine::Rect r = CanvasRect(c.name);
        EXPECT_GE(r.y, 460.0f) << c.name << " above the upgrade panel";
        EXPECT_LE(r.y + r.height, board.y) << c.name << " below the board";
        EXPECT_GE(r.x, 0.0f) << c.name << " on the screen";
        EXPECT_FALSE(Overlap(r, arrow)) << c.name << " clear of the map arrow";
        for (const engine::Rect& other : placed) EXPECT_FALSE(Overlap(r, other)) << c.name << " clear of the others";
        placed.push_back(r);
    }
}
