#pragma once
// The board's cut counter, on the same scene object as its pasta manager: how many pieces have
// been cut today on boards of its kind, and how many of them were golden. Both counts go to the
// preference store after every cut, under the keys of its two key assets, which the daily
// missions read. Created on a later day than the player was last seen, it clears both keys.

#include "services/IProgressController.h"
#include "services/MissionProgressKeyData.h"
#include "platform/core/Component.h"

#include <memory>

class PastaCounter : public engine::Component, public IProgressController {
public:
    PastaCounter() = default;
    PastaCounter(std::shared_ptr<const MissionProgressKeyData> key, std::shared_ptr<const MissionProgressKeyData> golden)
        : keyData(std::move(key)), goldenKeyData(std::move(golden)) {}

    std::shared_ptr<const MissionProgressKeyData> keyData;
    std::shared_ptr<const MissionProgressKeyData> goldenKeyData;

    void Awake() override;

    // One piece cut (and one golden piece when `isGolden`), saved at once.
    void IncreaseCount(bool isGolden);

    void LoadMissionData() override;
    void SaveMissionData() override;
    // Writes 0 under both keys; the counts in memory stay as they are.
    void ResetMissionProgress() override;

    int CurrentPastaCount() const { return currentPastaCount; }
    int GoldenPastaCount() const { return goldenPastaCount; }

private:
    int currentPastaCount = 0;
    int goldenPastaCount = 0;
    IProgressController* progressController = nullptr;
};
