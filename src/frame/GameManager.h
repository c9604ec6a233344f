#pragma once
// The game-state events, class-level for the whole run. The start screen raises GameStart; the
// next-map purchase raises NextLevelUnlocked; analytics, the income meter, the knife, the boosts
// and the panels listen. Events without listeners are skipped.

#include "platform/core/Event.h"

namespace Mirel::Managers {

class GameManager {
public:
    static inline engine::Event<> onLevelStart;
    static inline engine::Event<> onLevelOver;
    static inline engine::Event<> onLevelSuccess;
    static inline engine::Event<> onLevelFail;
    // Set by the first GameStart and never cleared during a run.
    static inline bool isGameStarted = false;

    static void GameStart();
    static void GameFail();
    static void NextLevelUnlocked();
    // The attribution milestones; nothing in the game calls it.
    static void AttributionEvents();

    // Drops every listener and clears isGameStarted (tests, in-process restart).
    static void ResetStatics();
};

} // namespace Mirel::Managers
