#pragma once
// The board a boost switched its effect on. Effects come off that same board, so a board is
// never halved or switched off by a boost that did not double or switch it on (a reward granted
// while the boards change, a second end of a run), and a grant on a boost whose effect is on
// already restarts only its count instead of doubling the board twice.

#include "board/PastaManager.h"
#include "platform/core/Object.h"

class BoostedBoard {
public:
    // The board to switch the effect on now, or null when the effect is on a loaded board already
    // or there is no board.
    PastaManager* SwitchOn(const engine::Ref<PastaManager>& board) {
        if (boosted) return nullptr;
        boosted = board;
        return boosted.Get();
    }
    // The board to switch the effect off, or null when it is on none that is still loaded.
    PastaManager* SwitchOff() {
        PastaManager* board = boosted.Get();
        boosted.Reset();
        return board;
    }
    PastaManager* Board() const { return boosted.Get(); }

private:
    engine::Ref<PastaManager> boosted;
};
