#include "services/ControllerAppAnalytics.h"

#include "platform/services/AnalyticsParameters.h"
#include "platform/core/Engine.h"
#include "platform/services/IAdService.h"
#include "platform/services/IAppAnalytics.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Version.h"

#include <string>

namespace {
[[maybe_unused]] const bool registered = engine::StaticResets::Add(&ControllerAppAnalytics::ResetStatics);
}

void ControllerAppAnalytics::Awake() {
    if (Instance) {
        gameObject().SetActive(false);
        engine::Engine::Current().Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::Engine::Current().DontDestroyOnLoad(gameObject());

    StartAppAnalytics();
    // Subscribed whatever the check's outcome.
    if (engine::IAdService* ads = engine::Services::ads)
        impressionSubscription =
            ads->ImpressionData().Subscribe([this](const engine::AdImpression& i) { OnImpressionTrackedEvent(i); });
}

void ControllerAppAnalytics::StartAppAnalytics() {
    engine::IAppAnalytics* service = engine::Services::appAnalytics;
    if (!service) return;
    // Runs on the service's worker thread: only the service and the log, nothing of the game.
    service->CheckAndFixDependencies([service](int status) {
        service->SetCollectionEnabled(true);
        if (status == 0)
            service->StartDefaultApp();
        else
            engine::Log::Error("Could not resolve all app analytics dependencies: " + std::to_string(status));
    });
}

void ControllerAppAnalytics::OnImpressionTrackedEvent(const engine::AdImpression& impression) {
    engine::IAppAnalytics* service = engine::Services::appAnalytics;
    if (!service || !impression.revenue) return;
    engine::AnalyticsParameters& parameters = impression_;
    parameters.Clear();
    parameters.AddString("ad_platform", engine::kAdPlatform)
        .AddString("ad_source", impression.adNetwork)
        .AddString("ad_unit_name", impression.instanceName)
        .AddString("ad_format", impression.adUnit)
        .AddDouble("value", *impression.revenue)
        .AddString("currency", "USD");
    service->LogEvent("ad_impression", parameters);
    service->LogEvent("custom_ad_impression", parameters);
}

void ControllerAppAnalytics::ResetStatics() { Instance.Reset(); }
