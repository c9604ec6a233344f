#pragma once
// Makes the game's sounds from nothing but code: each effect is a few plucked, bell-like or
// swept tones with soft attacks and decays, and the music is a slow, quiet loop of pad chords
// under a plucked arpeggio. The same name, pitch and rate always give the same samples, so the
// game ships no sound files. Mono floats from -1 to 1; peaks stay near kPeak so that several
// voices together keep clear of clipping. Used by both mixers: the desktop's (MixerAudio) and the
// browser's (SdlAudio).

#include <string_view>
#include <vector>

namespace app {

class SoundSynth {
public:
    static constexpr float kPeak = 0.5f;

    explicit SoundSynth(int sampleRate) : rate_(sampleRate) {}

    // The effect `name` at `pitch` (1: as made); empty for a name the game does not have.
    std::vector<float> Effect(std::string_view name, float pitch) const;
    // One pass of the music loop; it ends where it begins, so it repeats without a seam.
    std::vector<float> MusicLoop() const;

private:
    struct Voice;
    std::vector<float> Render(const std::vector<Voice>& voices, float seconds) const;

    int rate_;
};

} // namespace app
