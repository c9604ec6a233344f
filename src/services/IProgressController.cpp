#include "services/IProgressController.h"

#include "services/DateManager.h"

void IProgressController::DateControl() {
    // Both sides are local times; the comparison is of the moments, not of the calendar days.
    if (DateManager::GetToday() > DateManager::GetLastSeenDate())
        ResetMissionProgress();
    else
        LoadMissionData();
}
