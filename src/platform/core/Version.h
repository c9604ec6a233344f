#pragma once
// The build's version string and settings that the build bakes in (set in CMakeLists.txt).

namespace engine {
inline constexpr const char* kAppVersion = EXTRUDER_VERSION_STRING;
inline constexpr const char* kAdPlatform = EXTRUDER_AD_PLATFORM;
} // namespace engine
