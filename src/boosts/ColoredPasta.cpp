#include "boosts/ColoredPasta.h"

#include "core/RemoteData.h"

int ColoredPasta::GetUnlockIndex() const { return RemoteData::ColoredPastaUnlockIndex; }
float ColoredPasta::GetButtonDuration() const { return RemoteData::ColoredPastaDuration; }

void ColoredPasta::SetGolden(PastaManager& board, bool golden) {
    board.ColoredPasta = golden;
    for (const auto& cap : board.CapList())
        if (PastaCap* c = cap.Get()) c->spawnGolden = golden;
}

void ColoredPasta::GiveReward(float duration) {
    RewardedBehaviours::GiveReward(duration);
    if (PastaManager* board = effect.SwitchOn(pastaManager)) {
        board->IncomeFactor *= 2;
        SetGolden(*board, true);
    }
}

void ColoredPasta::EndReward() {
    RewardedBehaviours::EndReward();
    if (PastaManager* board = effect.SwitchOff()) {
        board->IncomeFactor /= 2;
        SetGolden(*board, false);
    }
    ActivateButton();
}
