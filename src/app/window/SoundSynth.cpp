// Synthesis of the game's effects and music loop (see SoundSynth.h).
#include "app/window/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Equal-tempered note: 0 is A4 (440 Hz).
float Note(int semitonesFromA4) { return 440.0f * std::exp2(static_cast<float>(semitonesFromA4) / 12.0f); }

// Semitones from A4 of some notes the sounds use.
constexpr int C5 = 3, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, B6 = 26, C7 = 27, E7 = 31;
} // namespace

// One tone: a start, a length, a frequency that may glide, partials and an envelope.
struct SoundSynth::Voice {
    float start = 0;
    float length = 0.2f;
    float freq = 440;
    float endFreq = 0; // 0: no glide
    float amp = 1;
    float attack = 0.005f;
    float decay = 0.1f;     // time constant of the exponential fall
    float bright = 0.3f;    // level of the 2nd and 3rd partials
    float vibrato = 0;      // depth as a fraction of the frequency
    float noise = 0;        // a short breath of noise at the start (a blade's swish)
};

std::vector<float> SoundSynth::Render(const std::vector<Voice>& voices, float seconds) const {
    const auto count = static_cast<std::size_t>(seconds * static_cast<float>(rate_));
    std::vector<float> out(count, 0.0f);
    const float dt = 1.0f / static_cast<float>(rate_);
    std::uint32_t seed = 0x9e3779b9u; // fixed: the same sound every time
    for (const Voice& v : voices) {
        float phase = 0;
        const auto first = static_cast<std::size_t>(v.start * static_cast<float>(rate_));
        const auto last = std::min(count, first + static_cast<std::size_t>(v.length * static_cast<float>(rate_)));
        for (std::size_t i = first; i < last; ++i) {
            const float t = static_cast<float>(i - first) * dt;
            const float along = t / v.length;
            float f = v.endFreq > 0 ? v.freq * std::pow(v.endFreq / v.freq, along) : v.freq;
            f *= 1.0f + v.vibrato * std::sin(kTwoPi * 6.0f * t);
            phase += kTwoPi * f * dt;
            if (phase > kTwoPi) phase -= kTwoPi;
            // Soft in, exponential out, and a short fade at the very end so nothing clicks.
            const float env = std::min(1.0f, t / v.attack) * std::exp(-t / v.decay) * std::min(1.0f, (1.0f - along) * 20.0f);
            float s = std::sin(phase) + v.bright * (0.6f * std::sin(2 * phase) + 0.3f * std::sin(3 * phase));
            s /= 1.0f + 0.9f * v.bright;
            if (v.noise > 0 && t < 0.03f) {
                seed = seed * 1664525u + 1013904223u;
                s += v.noise * (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f) * (1.0f - t / 0.03f);
            }
            out[i] += v.amp * env * s;
        }
    }
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float& s : out) s *= kPeak / peak;
    return out;
}

std::vector<float> SoundSynth::Effect(std::string_view name, float pitch) const {
    const float p = pitch > 0 ? pitch : 1.0f;
    auto pluck = [p](float start, int note, float decay, float amp = 1.0f) {
        Voice v;
        v.start = start;
        v.freq = Note(note) * p;
        v.decay = decay;
        v.length = std::min(2.0f, decay * 5.0f);
        v.amp = amp;
        return v;
    };
    if (name == "cut") {
        Voice v = pluck(0, E6, 0.03f);
        v.length = 0.12f;
        v.noise = 0.5f;
        v.bright = 0.15f;
        return Render({v}, 0.12f);
    }
    if (name == "golden") {
        Voice a = pluck(0, E6, 0.12f), b = pluck(0, B6, 0.10f, 0.6f), c = pluck(0.06f, E7, 0.08f, 0.5f);
        return Render({a, b, c}, 0.35f);
    }
    if (name == "tap") {
        Voice v = pluck(0, -12, 0.03f);
        v.freq = 240 * p;
        v.endFreq = 150 * p;
        v.length = 0.1f;
        v.bright = 0.1f;
        return Render({v}, 0.1f);
    }
    if (name == "purchase") return Render({pluck(0, C6, 0.06f), pluck(0.07f, G6, 0.09f)}, 0.35f);
    if (name == "max")
        return Render({pluck(0, C6, 0.08f), pluck(0.08f, E6, 0.08f), pluck(0.16f, G6, 0.08f), pluck(0.24f, C7, 0.18f)}, 0.7f);
    if (name == "boostStart" || name == "boostEnd") {
        const bool up = name == "boostStart";
        Voice v;
        v.freq = (up ? 330.0f : 700.0f) * p;
        v.endFreq = (up ? 880.0f : 300.0f) * p;
        v.length = 0.5f;
        v.decay = 0.35f;
        v.attack = 0.03f;
        v.vibrato = 0.01f;
        v.bright = 0.4f;
        return Render({v}, 0.5f);
    }
    if (name == "adReward")
        return Render({pluck(0, E6, 0.05f), pluck(0.08f, B6, 0.05f), pluck(0.16f, E7, 0.12f), pluck(0.3f, B6, 0.1f, 0.5f)}, 0.8f);
    if (name == "offer") return Render({pluck(0, A5, 0.12f), pluck(0.15f, E6, 0.15f)}, 0.5f);
    if (name == "mission")
        return Render({pluck(0, C5, 0.1f), pluck(0.1f, E5, 0.1f), pluck(0.2f, G5, 0.1f), pluck(0.3f, C6, 0.25f),
                       pluck(0.3f, G5, 0.25f, 0.5f)},
                      0.8f);
    if (name == "offline") {
        std::vector<Voice> coins;
        constexpr int kCoins[] = {E6, G6, B6, E7, C7, G6, E7, B6, C7, E7};
        for (int i = 0; i < 10; ++i) coins.push_back(pluck(0.07f * static_cast<float>(i), kCoins[i], 0.05f, 0.7f));
        return Render(coins, 1.0f);
    }
    if (name == "newMap")
        return Render({pluck(0, C5, 0.15f), pluck(0.15f, E5, 0.15f), pluck(0.3f, G5, 0.15f), pluck(0.45f, C6, 0.35f),
                       pluck(0.45f, E6, 0.35f, 0.6f), pluck(0.45f, G5, 0.35f, 0.6f)},
                      1.6f);
    if (name == "refused") {
        Voice a = pluck(0, -18, 0.04f, 1.0f), b = pluck(0.07f, -20, 0.04f, 1.0f);
        a.bright = b.bright = 0.8f;
        return Render({a, b}, 0.15f);
    }
    return {};
}

std::vector<float> SoundSynth::MusicLoop() const {
    // Four bars of four beats at 84 beats a minute: C, A minor, F, G, each a soft pad under a
    // slow arpeggio. Notes end inside the loop, so it repeats cleanly.
    constexpr float kBeat = 60.0f / 84.0f;
    constexpr int kChords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    std::vector<Voice> voices;
    for (int bar = 0; bar < 4; ++bar) {
        const float barStart = static_cast<float>(bar) * 4 * kBeat;
        for (int n = 0; n < 3; ++n) {
            Voice pad;
            pad.start = barStart;
            pad.freq = Note(kChords[bar][n]);
            pad.length = 4 * kBeat - 0.02f;
            pad.attack = 0.6f;
            pad.decay = 6.0f;
            pad.bright = 0.05f;
            pad.amp = 0.35f;
            voices.push_back(pad);
        }
        for (int beat = 0; beat < 8; ++beat) {
            Voice pl;
            pl.start = barStart + static_cast<float>(beat) * kBeat / 2;
            pl.freq = Note(kChords[bar][beat % 3] + 12 + (beat >= 4 ? 12 : 0) * (beat % 2));
            pl.decay = 0.25f;
            pl.length = std::min(1.0f, 4 * kBeat * 4 - pl.start - 0.01f);
            pl.amp = 0.25f;
            voices.push_back(pl);
        }
    }
    return Render(voices, 16 * kBeat);
}

} // namespace app
