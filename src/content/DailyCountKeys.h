#pragma once
// Store keys of the day's counts kept by the main scene's counters, shared by the parts that
// write them and by the mission content that reads them. The pasta counters' keys come with the
// boards (content/boards.json).

namespace content {

// Levels bought today through any of the three upgrade buttons.
inline constexpr const char* kUpgradeCountKey = "UpgradeCount";
// Boost advertisements watched today, all four boosts together.
inline constexpr const char* kBoostCountKey = "BoostCount";

} // namespace content
