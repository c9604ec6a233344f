#include "services/HapticManager.h"

#include "platform/services/IHaptics.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

namespace {
[[maybe_unused]] const bool registered = engine::StaticResets::Add(&HapticManager::ResetStatics);
}

bool HapticManager::CanCall() {
    if (canCall) return true;
    const double now = engine::Time::time();
    // Game time only runs backwards when a new run restarted it; never stay shut across that.
    if (now >= reopenTime || reopenTime - now > successWaitTime) canCall = true;
    return canCall;
}

engine::Task HapticManager::CallHaptic(VibrationType type) {
    if (!CanCall()) {
        co_await engine::NextFrame{};
        co_return;
    }
    const float wait = type == VibrationType::Success ? successWaitTime : lightWaitTime;
    canCall = false;
    reopenTime = engine::Time::time() + wait;
    if (engine::IHaptics* haptics = engine::Services::haptics) {
        if (type == VibrationType::Success)
            haptics->SuccessPattern();
        else
            haptics->LightImpact();
    }
    co_await HapticLoop(wait);
}

engine::Task HapticManager::HapticLoop(float wait) {
    co_await engine::Seconds{wait};
    // The gate may already have reopened by time; this only ends the caller's wait.
    CanCall();
}

bool HapticManager::IsHapticOn() {
    return engine::Services::haptics && engine::Services::haptics->IsEnabled();
}

void HapticManager::SetIsHapticOn(bool on) {
    if (engine::Services::haptics) engine::Services::haptics->SetEnabled(on);
}

void HapticManager::ResetStatics() {
    reopenTime = 0.0;
    canCall = true;
}
