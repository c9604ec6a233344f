// The browser's mixer (VoiceMixer, header-only, so this is the code the page plays): voices at
// their volumes, a full mixer giving up its oldest voice, the seamless music loop, the limiter.
// Sounds are flat runs of one value, so each frame's sum tells which voices are in it.
#include "app/window/VoiceMixer.h"

#include <gtest/gtest.h>

#include <vector>

using app::SoundLimiter;
using app::VoiceMixer;

namespace {

constexpr int kRate = 1000; // the limiter lets go from nothing to full over 50 frames

VoiceMixer::Sound Flat(float value, int frames) { return VoiceMixer::Sound(static_cast<std::size_t>(frames), value); }

// The left channel of the next `frames` frames (both channels carry the same mono mix).
std::vector<float> Next(VoiceMixer& mixer, int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(2 * frames));
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_FLOAT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
        left.push_back(stereo[2 * i]);
    }
    return left;
}

TEST(VoiceMixer, PlaysEachEffectOnceAtItsVolumeAndSumsVoices) {
    VoiceMixer mixer(kRate);
    const auto a = Flat(0.5f, 3), b = Flat(0.2f, 5), empty = VoiceMixer::Sound{};
    mixer.Play(a, 0.4f);
    mixer.Play(b, 2.0f); // above 1 plays at 1
    mixer.Play(empty, 1.0f);
    EXPECT_EQ(mixer.EffectsPlaying(), 2) << "an empty sound takes no voice";
    const auto heard = Next(mixer, 7);
    const std::vector<float> expected{0.4f, 0.4f, 0.4f, 0.2f, 0.2f, 0, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heard[i], expected[i], 1e-6f) << "frame " << i;
    EXPECT_EQ(mixer.EffectsPlaying(), 0) << "effects end after their last sample";
    mixer.Play(a, -1.0f);
    EXPECT_FLOAT_EQ(Next(mixer, 1)[0], 0.0f) << "below 0 plays silent";
    EXPECT_EQ(mixer.FramesMixed(), 8u);
    EXPECT_NEAR(mixer.Peak(), 0.4f, 1e-6f);
}

TEST(VoiceMixer, AFullMixerGivesTheOldestVoiceToTheNewEffect) {
    VoiceMixer mixer(kRate);
    // Voice i plays (i+1)/1000: a sum short of a value tells which one was given up.
    std::vector<VoiceMixer::Sound> sounds;
    for (int i = 0; i < VoiceMixer::kEffectVoices; ++i) sounds.push_back(Flat(0.001f * static_cast<float>(i + 1), 100));
    for (const auto& s : sounds) mixer.Play(s, 1.0f);
    const float all = Next(mixer, 1)[0];
    EXPECT_NEAR(all, 0.045f, 1e-6f);
    const auto newer = Flat(0.2f, 100);
    mixer.Play(newer, 1.0f);
    EXPECT_EQ(mixer.EffectsPlaying(), VoiceMixer::kEffectVoices);
    EXPECT_NEAR(Next(mixer, 1)[0], all - 0.001f + 0.2f, 1e-6f) << "the first one started makes way";
    mixer.Play(newer, 1.0f);
    EXPECT_NEAR(Next(mixer, 1)[0], all - 0.003f + 0.4f, 1e-6f) << "then the second, not the newest";
}

TEST(VoiceMixer, AFreeVoiceIsTakenBeforeAnyPlayingOneIsGivenUp) {
    VoiceMixer mixer(kRate);
    const auto shortOne = Flat(0.1f, 1), longOne = Flat(0.01f, 100);
    mixer.Play(shortOne, 1.0f);
    for (int i = 1; i < VoiceMixer::kEffectVoices; ++i) mixer.Play(longOne, 1.0f);
    Next(mixer, 1); // the short one ends
    mixer.Play(longOne, 1.0f);
    EXPECT_NEAR(Next(mixer, 1)[0], 0.01f * VoiceMixer::kEffectVoices, 1e-6f) << "no long voice was cut";
}

TEST(VoiceMixer, MusicLoopsWithoutASeamKeepsItsPlaceAndRestartsFromTheBeginning) {
    VoiceMixer mixer(kRate);
    const VoiceMixer::Sound loop{0.1f, 0.2f, 0.3f};
    mixer.SetMusic(&loop, 1.0f);
    auto heard = Next(mixer, 4);
    EXPECT_NEAR(heard[2], 0.3f, 1e-6f);
    EXPECT_NEAR(heard[3], 0.1f, 1e-6f) << "after its end the loop starts over";
    mixer.SetMusic(&loop, 0.5f);
    EXPECT_NEAR(Next(mixer, 1)[0], 0.1f, 1e-6f) << "a new volume keeps the loop's place";
    mixer.SetMusic(nullptr, 1.0f);
    EXPECT_FALSE(mixer.MusicPlaying());
    EXPECT_FLOAT_EQ(Next(mixer, 1)[0], 0.0f);
    mixer.SetMusic(&loop, 1.0f);
    EXPECT_NEAR(Next(mixer, 1)[0], 0.1f, 1e-6f) << "on again, from the beginning";
    const auto effect = Flat(0.05f, 1);
    mixer.Play(effect, 1.0f);
    EXPECT_NEAR(Next(mixer, 1)[0], 0.25f, 1e-6f) << "effects play over the music";
}

TEST(VoiceMixer, TheLimiterHoldsLoudSumsAtItsLimitAndLetsGoWithinATwentiethOfASecond) {
    VoiceMixer mixer(kRate);
    const auto loud = Flat(0.5f, 20), quiet = Flat(0.4f, 200);
    for (int i = 0; i < 4; ++i) mixer.Play(loud, 1.0f); // 2.0: over twice full scale
    mixer.Play(quiet, 1.0f);
    const auto heard = Next(mixer, 120);
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(heard[i], SoundLimiter::kLimit, 1e-6f) << "frame " << i;
    EXPECT_LT(heard[20], 0.4f) << "just after, the quiet voice is still softened";
    EXPECT_GT(heard[21], heard[20]) << "and comes back gradually";
    EXPECT_LT(heard[40], 0.4f);
    EXPECT_NEAR(heard[20 + kRate / 20], 0.4f, 1e-6f) << "within a twentieth of a second it is as loud as made";
}

TEST(SoundLimiter, LeavesQuietSamplesAloneAndBringsALoudOneDownAtOnce) {
    SoundLimiter limiter(kRate);
    EXPECT_FLOAT_EQ(limiter(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(limiter(-0.9f), -0.9f);
    EXPECT_FLOAT_EQ(limiter(-1.8f), -SoundLimiter::kLimit);
    EXPECT_NEAR(limiter.gain(), 0.5f + 1.0f / (kRate * SoundLimiter::kReleaseSeconds), 1e-6f) << "and lets go a step";
}

} // namespace
