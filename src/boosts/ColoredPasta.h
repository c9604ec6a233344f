#pragma once
// The golden-pasta boost: while it runs every cap of the board spawns golden pasta and each cut
// pays double. Caps opened during a run take golden pasta from the board itself. Ready again as
// soon as a run ends.

#include "boosts/BoostedBoard.h"
#include "boosts/RewardedBehaviours.h"

class ColoredPasta : public RewardedBehaviours {
public:
    std::string GetClassDataKey() const override { return "Colored"; }
    int GetUnlockIndex() const override;
    float GetButtonDuration() const override;
    void GiveReward(float duration) override;
    void EndReward() override;

private:
    static void SetGolden(PastaManager& board, bool golden);

    BoostedBoard effect;
};
