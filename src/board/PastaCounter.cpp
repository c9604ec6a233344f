#include "board/PastaCounter.h"

#include "services/DailyCount.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

namespace {
const std::string* KeyOf(const std::shared_ptr<const MissionProgressKeyData>& data) {
    return data && !data->progressKey.empty() ? &data->progressKey : nullptr;
}
} // namespace

void PastaCounter::Awake() {
    if (!KeyOf(keyData) || !KeyOf(goldenKeyData))
        engine::Log::Error("PastaCounter on " + name() + " has no progress key; its counts are not saved");
    progressController = this;
    progressController->DateControl();
}

void PastaCounter::IncreaseCount(bool isGolden) {
    if (isGolden) DailyCount::Increment(goldenPastaCount);
    DailyCount::Increment(currentPastaCount);
    SaveMissionData();
}

void PastaCounter::LoadMissionData() {
    auto* prefs = engine::Services::prefs;
    if (!prefs) return;
    if (auto* k = KeyOf(keyData)) currentPastaCount = DailyCount::Read(*prefs, *k);
    if (auto* k = KeyOf(goldenKeyData)) goldenPastaCount = DailyCount::Read(*prefs, *k);
}

void PastaCounter::SaveMissionData() {
    auto* prefs = engine::Services::prefs;
    if (!prefs) return;
    if (auto* k = KeyOf(keyData)) prefs->SetInt(*k, currentPastaCount);
    if (auto* k = KeyOf(goldenKeyData)) prefs->SetInt(*k, goldenPastaCount);
}

void PastaCounter::ResetMissionProgress() {
    auto* prefs = engine::Services::prefs;
    if (!prefs) return;
    if (auto* k = KeyOf(keyData)) prefs->SetInt(*k, 0);
    if (auto* k = KeyOf(goldenKeyData)) prefs->SetInt(*k, 0);
}
