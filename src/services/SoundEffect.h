#pragma once
// The game's sound effects, with the name each goes by (the sound device's name for it and the
// key under the runner state's "sounds").

#include <array>
#include <string_view>

enum class SoundEffect : int {
    Cut,
    GoldenCut,
    Tap,
    Purchase,
    LevelMax,
    BoostStart,
    BoostEnd,
    AdReward,
    OfferOpen,
    MissionClaim,
    OfflineClaim,
    NewMap,
    Refused,
};

inline constexpr int kSoundEffectCount = static_cast<int>(SoundEffect::Refused) + 1;

inline constexpr std::array<std::string_view, kSoundEffectCount> kSoundEffectNames{
    "cut",   "golden",  "tap",     "purchase", "max", "boostStart", "boostEnd",
    "adReward", "offer", "mission", "offline",  "newMap", "refused"};

constexpr std::string_view SoundEffectName(SoundEffect effect) { return kSoundEffectNames[static_cast<int>(effect)]; }
