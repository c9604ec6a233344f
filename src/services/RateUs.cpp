#include "services/RateUs.h"
#include "frame/PanelQueue.h"

#include "core/RemoteData.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"

#include <memory>

void RateUs::Awake() {
    _reviewManager = engine::Services::review;
    rateUsCD = static_cast<double>(RemoteData::RateUsTime);
    const engine::Prefs* prefs = engine::Services::prefs;
    showedRateUs = prefs && prefs->GetInt(rateUsKey, 0) == 1;
}

void RateUs::Update() {
    if (showedRateUs) {
        SetEnabled(false);
        return;
    }
    rateUsCD -= static_cast<double>(engine::Time::deltaTime());
    if (rateUsCD < 0) {
        // The review sheet covers the game as a panel does: it waits its turn like one.
        PanelQueue::Open(PanelQueue::Kind::Review, this, [self = engine::Ref<RateUs>(this)] {
            if (self) self->StartTask(self->RequestRateUs());
        });
        showedRateUs = true;
        if (engine::Prefs* prefs = engine::Services::prefs) prefs->SetInt(rateUsKey, 1);
    }
}

engine::Task RateUs::RequestRateUs() {
    if (!_reviewManager) {
        engine::Log::Warning("RateUs: no review service in this run; the prompt is not shown");
        co_return;
    }
    const std::shared_ptr<const engine::ReviewOperation> request = _reviewManager->RequestReviewFlow();
    while (!request->IsDone()) co_await engine::NextFrame{};
    if (request->Error() != engine::ReviewError::None || !request->Ticket()) co_return;
    _playReviewInfo = request->Ticket();
    StartTask(LaunchRateUs());
}

engine::Task RateUs::LaunchRateUs() {
    if (!_playReviewInfo) co_return;
    const std::shared_ptr<const engine::ReviewOperation> launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    while (!launch->IsDone()) co_await engine::NextFrame{};
    _playReviewInfo.reset();
}
