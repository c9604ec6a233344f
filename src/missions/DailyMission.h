#pragma once
// One row of the mission board: its day number, task text, progress bar, reward and claim
// button, with the requirement and the reward giver of the row as components on the same
// object. The board (DailyMissionManager) drives it: it sets the texts once when it starts, the
// claim status of every row each frame and, for the open mission while it is due, the progress.
// A row without uiMissionData keeps its authored texts.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class DailyProgressRequirement;
class DailyRewardGiver;
class UI_MissionData;

class DailyMission : public engine::Component {
public:
    // --- authored ---
    std::shared_ptr<const UI_MissionData> uiMissionData;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> informationText;
    engine::Ref<engine::Text> rewardMoneyText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> missionIcon;
    engine::Ref<engine::Image> completeTickImage;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::GameObject> claimVersion;
    engine::Ref<engine::GameObject> progressVersion;

    // Raised after the reward has been given.
    engine::Event<> onClaim;
    // Raised by every progress computation that finds the mission done.
    engine::Event<> onProgressComplete;

    // Found when created, on this row's object.
    engine::Ref<DailyProgressRequirement> dailyProgressRequirement;
    engine::Ref<DailyRewardGiver> dailyRewardGiver;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Day number, task text with the requirement's number, reward picture and amount.
    void SetupMission();
    // The progress look (claimed: tick and a full bar; otherwise an empty bar, no tick).
    void SetClaimStatus(bool claimed);
    // Fills the bar from the requirement; at 1 or more shows the claim look and raises
    // onProgressComplete.
    void CalculateProgress();

private:
    // The claim button: the reward, the claimed look, then onClaim.
    void GiveRewardAndClaim();

    engine::Subscription claimClick;
};
