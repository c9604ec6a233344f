#include "missions/DailyMissionManager.h"
#include "frame/PanelQueue.h"

#include "services/DateManager.h"
#include "core/RemoteData.h"
#include "missions/DailyMission.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <string>

engine::DateTime DailyMissionManager::lastClaimedDate = engine::DateTime::MinValue();

namespace {
const bool registered = engine::StaticResets::Add(&DailyMissionManager::ResetStatics);
} // namespace

void DailyMissionManager::ResetStatics() { lastClaimedDate = engine::DateTime::MinValue(); }

bool DailyMissionManager::IsDue() { return DateManager::GetToday() > lastClaimedDate; }

bool DailyMissionManager::IsMissionDue() const { return nextIndexToClaim < MissionCount() && IsDue(); }

bool DailyMissionManager::IsOpen() const {
    const engine::Canvas* c = canvas.Get();
    return c && c->isShown();
}

void DailyMissionManager::Awake() {
    canvas = GetComponent<engine::Canvas>();
    std::vector<DailyMission*> rows;
    gameObject().GetComponentsInChildren<DailyMission>(rows, true);
    for (DailyMission* row : rows) missions.emplace_back(row);
    nextIndexToClaim = engine::Services::prefs ? engine::Services::prefs->GetInt(nextClaimIndexKey, 0) : 0;
    // A damaged store must not leave the chain with no open mission for good.
    if (nextIndexToClaim < 0) {
        engine::Log::Warning("DailyMissionManager: \"" + std::string(nextClaimIndexKey) + "\" holds " +
                             std::to_string(nextIndexToClaim) + ", no mission index; the chain starts at day 1");
        nextIndexToClaim = 0;
    }
    // Past the last day there is nothing left to claim: the furthest a player gets is every day.
    if (nextIndexToClaim > MissionCount()) {
        engine::Log::Warning("DailyMissionManager: \"" + std::string(nextClaimIndexKey) + "\" holds " +
                             std::to_string(nextIndexToClaim) + ", beyond the " + std::to_string(MissionCount()) +
                             " days of the chain; every day is read as claimed");
        nextIndexToClaim = MissionCount();
    }
    lastClaimedDate = DateManager::ReadDate(lastClaimedDateKey, engine::DateTime::MinValue());
}

void DailyMissionManager::OnEnable() {
    settledIndex_ = -1;
    for (const auto& ref : missions) {
        DailyMission* row = ref.Get();
        if (!row) continue;
        rowSubscriptions.push_back(row->onProgressComplete.Subscribe([this] { OnProgressComplete(); }));
        rowSubscriptions.push_back(row->onClaim.Subscribe([this] { OnClaim(); }));
    }
}

void DailyMissionManager::OnDisable() { rowSubscriptions.clear(); }

void DailyMissionManager::Start() {
    for (const auto& ref : missions)
        if (DailyMission* row = ref.Get()) row->SetupMission();
    if (IsMissionDue())
        waitToOpenRoutine = StartTask(WaitToOpen(static_cast<float>(RemoteData::DailyMissionUnlockTime)));
}

engine::Task DailyMissionManager::WaitToOpen(float seconds) {
    co_await engine::Seconds{seconds};
    waitToOpenRoutine = {};
    // Opened by the player meanwhile: nothing to do once the way is clear.
    PanelQueue::Open(PanelQueue::Kind::Missions, this, [self = engine::Ref<DailyMissionManager>(this)] {
        if (self && !self->IsOpen()) self->SwitchCanvasState(true);
    });
}

void DailyMissionManager::SwitchCanvasState(bool open) {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(open);
    if (open && waitToOpenRoutine) {
        StopTask(waitToOpenRoutine);
        waitToOpenRoutine = {};
    }
}

// The open row is set and filled every frame. The others only show whether they were claimed,
// which changes only with a claim: they are set again only once the open row has moved on, and
// the rows are written nowhere else but by their own claim, which moves it on.
void DailyMissionManager::Update() {
    if (completedProgress) return;
    const bool due = IsDue();
    const bool othersSet = settledIndex_ == nextIndexToClaim;
    // Once the others are set, the walk goes straight to the open row.
    const int first = othersSet ? std::max(nextIndexToClaim, 0) : 0;
    const int end = othersSet ? std::min(nextIndexToClaim + 1, MissionCount()) : MissionCount();
    for (int i = first; i < end; ++i) {
        DailyMission* row = missions[static_cast<std::size_t>(i)].Get();
        if (!row) continue;
        if (i == nextIndexToClaim) {
            row->SetClaimStatus(false);
            if (due) row->CalculateProgress();
        } else {
            row->SetClaimStatus(i < nextIndexToClaim);
        }
    }
    settledIndex_ = nextIndexToClaim;
}

void DailyMissionManager::OnProgressComplete() {
    completedProgress = true;
    isClaimAvailable.Invoke(true);
}

void DailyMissionManager::OnClaim() {
    ++nextIndexToClaim;
    lastClaimedDate = DateManager::GetToday();
    isClaimAvailable.Invoke(false);
    completedProgress = false;
    AnalyticsManager::CustomEvent("Daily Mission", nextIndexToClaim);
    DateManager::WriteDate(lastClaimedDateKey, lastClaimedDate);
    if (engine::Services::prefs) engine::Services::prefs->SetInt(nextClaimIndexKey, nextIndexToClaim);
}
