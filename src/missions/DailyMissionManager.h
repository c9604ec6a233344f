#pragma once
// The daily mission board: a fixed chain of missions, one row per day, of which only the next
// unclaimed one is open. It is workable on a calendar day after the previous claim (always before
// the first), its bar fills from the day's counts, and once full the player claims its reward;
// the next one waits for the next day. On a day a mission is due the board opens by itself
// DailyMissionUnlockTime seconds of game time after it starts, unless the player opened it first.
//
// Lives in the main scene on the board's canvas object: the board is open while that canvas is
// enabled. The rows are its children in hierarchy order. Keeps "claimIndexKey" (missions claimed)
// and "lastClaimedDate" (the day of the last claim, in the binary date form) in the store.

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"

#include <vector>

namespace engine {
class Canvas;
} // namespace engine

class DailyMission;

class DailyMissionManager : public engine::Component {
public:
    static constexpr const char* lastClaimedDateKey = "lastClaimedDate";
    static constexpr const char* nextClaimIndexKey = "claimIndexKey";

    // Raised with true when the open mission is complete, with false when it has been claimed.
    engine::Event<bool> isClaimAvailable;

    // Opens or closes the board. Opening stops the automatic opening, so a board opened by hand
    // does not open again by itself.
    void SwitchCanvasState(bool open);

    // --- read by the front ends ---
    int NextIndexToClaim() const { return nextIndexToClaim; }
    int MissionCount() const { return static_cast<int>(missions.size()); }
    // Some mission is unclaimed and today is later than the day of the last claim.
    bool IsMissionDue() const;
    // The open mission is complete and waits for its claim.
    bool CompletedProgress() const { return completedProgress; }
    bool IsOpen() const;
    const std::vector<engine::Ref<DailyMission>>& Missions() const { return missions; }
    static engine::DateTime LastClaimedDate() { return lastClaimedDate; }

    static void ResetStatics();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // Today (the clock's date at midnight) is later than the day of the last claim.
    static bool IsDue();
    engine::Task WaitToOpen(float seconds);
    void OnProgressComplete();
    void OnClaim();

    int nextIndexToClaim = 0;
    // Class-level, as the board's own record of the last claim.
    static engine::DateTime lastClaimedDate;
    std::vector<engine::Ref<DailyMission>> missions;
    engine::Ref<engine::Canvas> canvas;
    engine::TaskHandle waitToOpenRoutine;
    bool completedProgress = false;
    // The open row for which the other rows were last set, or -1 before the first Update.
    int settledIndex_ = -1;
    std::vector<engine::Subscription> rowSubscriptions;
};
