#pragma once
// The review prompt: once per installation, after the player has played RateUsTime seconds of
// game time in one run, asks the platform's in-app review service for its rating dialog. Whether
// the dialog really shows is the service's business; the game asks once and never again, even
// when the request fails, since "rateUsKey" is stored the moment the countdown runs out.
//
// The countdown starts afresh in every run and follows the game's time scale (it stands still
// at 0). Once the prompt has been asked for, the component disables itself; its two frame tasks
// (the request, then the launch) keep running. Lives among the main scene's managers.

#include "platform/core/Component.h"
#include "platform/services/IReviewService.h"
#include "platform/core/Task.h"

#include <optional>
#include <string_view>

class RateUs : public engine::Component {
public:
    static constexpr std::string_view rateUsKey = "rateUsKey";

    double RateUsCD() const { return rateUsCD; }
    bool ShowedRateUs() const { return showedRateUs; }

    void Awake() override;
    void Update() override;

private:
    engine::Task RequestRateUs();
    engine::Task LaunchRateUs();

    // Double: a float countdown of days stops moving at 60 frames a second.
    double rateUsCD = 0;
    bool showedRateUs = false;
    engine::IReviewService* _reviewManager = nullptr;
    std::optional<engine::ReviewTicket> _playReviewInfo;
};
