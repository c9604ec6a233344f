#include "services/MotionSettings.h"

#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"

namespace {
[[maybe_unused]] const bool registered = engine::StaticResets::Add(&MotionSettings::ResetStatics);
}

bool MotionSettings::ReduceMotion() {
    if (!loaded) {
        loaded = true;
        if (const engine::Prefs* prefs = engine::Services::prefs) reduce = prefs->GetInt(reduceMotionKey, 0) != 0;
    }
    return reduce;
}

void MotionSettings::SetReduceMotion(bool on) {
    loaded = true;
    reduce = on;
    if (engine::Prefs* prefs = engine::Services::prefs) prefs->SetInt(reduceMotionKey, on ? 1 : 0);
}

void MotionSettings::ResetStatics() {
    loaded = false;
    reduce = false;
}
