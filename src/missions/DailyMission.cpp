#include "missions/DailyMission.h"

#include "core/CalcUtils.h"
#include "frame/Strings.h"
#include "missions/DailyProgressRequirement.h"
#include "missions/DailyRewardGiver.h"
#include "missions/UI_MissionData.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

#include <string>

namespace {
// Every " X " becomes " <number> ", the blanks around it kept.
std::string FillIn(std::string text, const std::string& number) {
    const std::string marker = " X ";
    const std::string replacement = " " + number + " ";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + replacement.size()))
        text.replace(at, marker.size(), replacement);
    return text;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
} // namespace

void DailyMission::Awake() {
    dailyProgressRequirement = GetComponent<DailyProgressRequirement>();
    dailyRewardGiver = GetComponent<DailyRewardGiver>();
}

void DailyMission::OnEnable() {
    if (engine::Button* b = claimButton.Get()) claimClick = b->onClick.Subscribe([this] { GiveRewardAndClaim(); });
}

void DailyMission::OnDisable() { claimClick.Reset(); }

void DailyMission::SetupMission() {
    const UI_MissionData* data = uiMissionData.get();
    if (!data) return;
    if (engine::Text* t = dayText.Get()) t->text = std::to_string(data->missionDayNumber);
    if (engine::Text* t = informationText.Get()) {
        DailyProgressRequirement* requirement = dailyProgressRequirement.Get();
        t->text = FillIn(Mirel::UI::Strings::Text(data->missionInformation), requirement ? requirement->GetRequirementText() : "");
    }
    if (engine::Image* icon = missionIcon.Get()) icon->sprite = data->rewardIcon;
    if (engine::Text* money = rewardMoneyText.Get()) {
        if (data->isMoneyReward) money->text = CalcUtils::FormatNumber(data->moneyReward);
        else money->gameObject().SetActive(false);
    }
}

void DailyMission::SetClaimStatus(bool claimed) {
    Show(progressVersion, true);
    Show(claimVersion, false);
    if (engine::Image* tick = completeTickImage.Get()) tick->gameObject().SetActive(claimed);
    if (engine::Image* fill = fillImage.Get()) fill->SetFillAmount(claimed ? 1.0f : 0.0f);
}

void DailyMission::CalculateProgress() {
    DailyProgressRequirement* requirement = dailyProgressRequirement.Get();
    if (!requirement) return;
    const float progress = requirement->GetCurrentProgress();
    if (engine::Image* fill = fillImage.Get()) fill->SetFillAmount(progress);
    if (progress >= 1.0f) {
        Show(claimVersion, true);
        Show(progressVersion, false);
        onProgressComplete.Invoke();
    }
}

void DailyMission::GiveRewardAndClaim() {
    if (DailyRewardGiver* giver = dailyRewardGiver.Get()) giver->GiveReward();
    else engine::Log::Error("DailyMission: row " + gameObject().name() + " has no reward");
    SetClaimStatus(true);
    SoundManager::Play(SoundEffect::MissionClaim);
    onClaim.Invoke();
}
