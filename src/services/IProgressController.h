#pragma once
// The protocol of a component that keeps one of the day's counts (cuts, upgrades bought, boosts
// watched) in the preference store for the daily missions to read. Each implementer calls
// DateControl() on itself once, when it is created: counts stored on an earlier calendar day
// are cleared, today's are loaded. A day that changes while the game runs clears nothing until
// the next start.

class IProgressController {
public:
    virtual ~IProgressController() = default;

    // Reads the day's counts from the store into the component.
    virtual void LoadMissionData() = 0;
    // Writes the component's counts to the store.
    virtual void SaveMissionData() = 0;
    // Writes 0 under the component's keys.
    virtual void ResetMissionProgress() = 0;

    // One body for every implementer: reset when today's midnight (the debug date in debug mode)
    // is later than the moment the player was last seen, otherwise load. A last-seen moment in
    // the future (a device clock set back) therefore loads.
    void DateControl();
};
