#pragma once
// Plays the game's sound effects and music through the sound device and paces them, as the
// haptics are paced: each effect has a gate (after it plays, further requests for the same
// effect are dropped for a moment), and the busy effects (cuts, golden cuts, taps, refused
// presses) also give way when too many voices are still sounding. Cuts thus keep to the board's
// own rhythm: a slow board plays every cut, a top-speed board about one in each gate's span,
// each a little higher or lower than the last so that a busy board does not drone. Answers to
// the player's own choices (a purchase, a claim) always play.
//
// The player's settings (sound and music on/off and their volumes) are read from the store on
// first use and written back only when changed, so a game never touched keeps its store as it
// was. Pitches come from a sequence of their own, never from the game's random numbers, so
// sound never changes what the game draws. Class-level state for the whole run; frame thread.

#include "platform/core/Event.h"
#include "services/SoundEffect.h"

#include <array>
#include <string_view>

class SoundManager {
public:
    SoundManager() = delete;

    static constexpr std::string_view soundOnKey = "soundOn";
    static constexpr std::string_view soundVolumeKey = "soundVolume"; // int percent
    static constexpr std::string_view musicOnKey = "musicOn";
    static constexpr std::string_view musicVolumeKey = "musicVolume"; // int percent
    static constexpr int defaultSoundVolume = 60;
    static constexpr int defaultMusicVolume = 35;
    // Voices the busy effects leave room for; a purchase or a claim plays over them anyway.
    static constexpr int maxVoices = 6;

    // Plays `effect` unless its gate is shut, the voices are full (busy effects) or sound is off.
    // Returns whether it played.
    static bool Play(SoundEffect effect);
    // Every request, before the pacing and whether sound is on or not: the interface answers the
    // same moments with movement (coins flying to the balance, the new map's celebration).
    static inline engine::Event<SoundEffect> requested;
    // Sets the music as the settings say (the main scene calls it when it starts).
    static void StartMusic();

    static bool SoundOn();
    static float SoundVolume();
    static bool MusicOn();
    static float MusicVolume();
    static void SetSoundOn(bool on);
    static void SetSoundVolume(float volume);
    static void SetMusicOn(bool on);
    static void SetMusicVolume(float volume);

    static void ResetStatics();

    struct Pacing {
        float gateSeconds;
        float lengthSeconds; // how long a voice of it sounds
        float volume;
        bool busy;           // gives way when the voices are full
        float pitchSpread;   // 0: always at pitch 1
    };
    static const Pacing& PacingOf(SoundEffect effect);

private:
    static void Load();
    static void ApplyMusic();
    static bool GateOpen(SoundEffect effect, double now);
    static int VoicesAt(double now);
    static float NextPitch(float spread);

    static inline bool loaded = false;
    static inline bool soundOn = true;
    static inline int soundVolume = defaultSoundVolume;
    static inline bool musicOn = true;
    static inline int musicVolume = defaultMusicVolume;
    static inline std::array<double, kSoundEffectCount> reopenAt{};
    // When each voice still sounding ends (a small ring: old voices have ended long ago).
    static inline std::array<double, maxVoices> voiceEnds{};
    static inline int nextVoice = 0;
    static inline unsigned pitchStep = 0;
};
