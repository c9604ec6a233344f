#include "boosts/DoubleIncome.h"

#include "core/RemoteData.h"
#include "frame/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

using Mirel::Managers::GameManager;

int DoubleIncome::GetUnlockIndex() const { return RemoteData::DoubleIncomeUnlockIndex; }
float DoubleIncome::GetButtonDuration() const { return RemoteData::DoubleIncomeDuration; }

void DoubleIncome::OnEnable() {
    RewardedBehaviours::OnEnable();
    levelStartSubscription = GameManager::onLevelStart.Subscribe([this] { FirstActivation(); });
}

void DoubleIncome::OnDisable() {
    levelStartSubscription.Reset();
    RewardedBehaviours::OnDisable();
}

void DoubleIncome::CustomStart() {
    RewardedBehaviours::CustomStart();
    reactivationTime = RemoteData::DoubleIncomeReactivationTime;
    temporaryTime = RemoteData::DoubleIncomeTemporaryTime;
    fixTimeForRadial = RemoteData::DoubleIncomeTemporaryTime;
}

void DoubleIncome::UnlockRewardableParent(bool isUnlock) {
    // The base stores the unlock; the row is hidden again below whatever it is.
    RewardedBehaviours::UnlockRewardableParent(isUnlock);
    // Already running (its introduction granted it at once, ads off in debug mode): the run keeps
    // its row, and its end starts the offer cycle. Offering it during the run would let it be
    // taken twice and its double income never come off.
    if (isUnlock && IsRewardActive()) return;
    if (GameManager::isGameStarted) FirstActivation();
    if (auto* parent = buttonsParent.Get()) parent->SetActive(false);
}

void DoubleIncome::FirstActivation() {
    if (IsUnlocked()) currentTimerAction = &DoubleIncome::ReactivationCount;
}

void DoubleIncome::GiveReward(float duration) {
    RewardedBehaviours::GiveReward(duration);
    // Shows the row in the running look, also when the window closed during the advertisement.
    RewardedBehaviours::UnlockRewardableParent(true);
    currentTimerAction = nullptr;
    ShowRadial(false);
    if (auto* picture = image.Get()) {
        picture->SetEnabled(true);
        picture->sprite = inactiveSprite;
    }
    if (PastaManager* board = effect.SwitchOn(pastaManager)) board->IncomeFactor *= 2;
}

void DoubleIncome::EndReward() {
    RewardedBehaviours::EndReward();
    DisableButton();
    temporaryTime = RemoteData::DoubleIncomeTemporaryTime;
    // reactivationTime still holds the full wait it was given when the button was last shown.
    currentTimerAction = &DoubleIncome::ReactivationCount;
    if (PastaManager* board = effect.SwitchOff()) board->IncomeFactor /= 2;
}

void DoubleIncome::Update() {
    RewardedBehaviours::Update();
    if (currentTimerAction) (this->*currentTimerAction)();
}

void DoubleIncome::ReactivationCount() {
    reactivationTime -= static_cast<double>(engine::Time::deltaTime());
    if (reactivationTime >= 0.0) return;
    ActivateButton();
    ShowRadial(true);
    reactivationTime = RemoteData::DoubleIncomeReactivationTime;
    currentTimerAction = &DoubleIncome::WindowCount;
}

void DoubleIncome::WindowCount() {
    temporaryTime -= static_cast<double>(engine::Time::deltaTime());
    // A window of no length (a remote value of 0) shows an empty fill rather than no number.
    lerpValue = fixTimeForRadial > 0.0f ? static_cast<float>(temporaryTime / fixTimeForRadial) : 0.0f;
    if (auto* radial = tempRadial.Get()) radial->SetFillAmount(std::clamp(lerpValue, 0.0f, 1.0f));
    if (temporaryTime >= 0.0) return;
    DisableButton();
    temporaryTime = RemoteData::DoubleIncomeTemporaryTime;
    ShowRadial(false);
    currentTimerAction = &DoubleIncome::ReactivationCount;
}

void DoubleIncome::ShowRadial(bool shown) {
    if (auto* radial = tempRadial.Get()) radial->gameObject().SetActive(shown);
}
