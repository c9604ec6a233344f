#pragma once
// A boost of the tests' own on top of the rewarded base: data key "TB", two minutes, and an
// effect that switches the board's automatic tapping; like the simple boosts it is ready again
// as soon as it ends. BuildTestBoost makes its button row, countdown label and decoration.

#include "board/PastaManager.h"
#include "boosts/BuffEffect.h"
#include "boosts/RewardedBehaviours.h"
#include "boosts/Timer.h"
#include "services/MissionProgressKeyData.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

class TestBoost : public RewardedBehaviours {
public:
    static constexpr float kDuration = 120.0f;
    int gaveRewards = 0;

    std::string GetClassDataKey() const override { return "TB"; }
    int GetUnlockIndex() const override { return 6; }
    float GetButtonDuration() const override { return kDuration; }
    void GiveReward(float duration) override {
        RewardedBehaviours::GiveReward(duration);
        ++gaveRewards;
        if (auto* board = pastaManager.Get()) board->AutoClicker = true;
    }
    void EndReward() override {
        RewardedBehaviours::EndReward();
        if (auto* board = pastaManager.Get()) board->AutoClicker = false;
        ActivateButton();
    }
    PastaManager* Board() const { return pastaManager.Get(); }
    engine::Button* BoostButton() const { return button.Get(); }
    Timer* Countdown() const { return timer.Get(); }
};

// Made inactive, wired, then enabled, as a scene build would make it.
inline TestBoost& BuildTestBoost(engine::GameObject& parent, const std::string& progressKey = "BoostCount") {
    engine::GameObject& holder = parent.CreateChild("TestBoost");
    holder.SetActive(false);
    engine::GameObject& row = holder.CreateChild("Row");
    engine::GameObject& face = row.CreateChild("Button");
    auto& picture = face.AddComponent<engine::Image>();
    face.AddComponent<engine::Button>();
    auto& label = holder.CreateChild("Countdown").AddComponent<engine::Text>();
    label.SetEnabled(false);
    engine::GameObject& decoration = holder.CreateChild("Effect");
    auto& effect = decoration.AddComponent<BuffEffect>();
    decoration.SetActive(false);

    holder.AddComponent<Timer>();
    auto& boost = holder.AddComponent<TestBoost>();
    boost.buttonsParent = &row;
    boost.image = &picture;
    boost.popupSprite = "tb-popup";
    boost.activeSprite = "tb-active";
    boost.inactiveSprite = "tb-inactive";
    boost.timerText = &label;
    boost.backgroundEffect = &effect;
    boost.rewardedType = RewardedType::AutoClick;
    auto key = std::make_shared<MissionProgressKeyData>();
    key->progressKey = progressKey;
    boost.keyData = key;
    holder.SetActive(true);
    return boost;
}
