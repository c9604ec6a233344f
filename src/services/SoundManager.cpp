#include "services/SoundManager.h"

#include "platform/services/IAudio.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {
[[maybe_unused]] const bool registered = engine::StaticResets::Add(&SoundManager::ResetStatics);

// Indexed by SoundEffect. The cut's gate is what makes a top-speed board sound busy, not
// harsh: a few cuts a tenth of a second at most, each short and soft.
constexpr std::array<SoundManager::Pacing, kSoundEffectCount> kPacing{{
    {0.07f, 0.12f, 0.40f, true, 1.0f},  // cut
    {0.12f, 0.35f, 0.60f, true, 0.5f},  // golden cut
    {0.09f, 0.10f, 0.35f, true, 0.5f},  // tap
    {0.00f, 0.35f, 0.80f, false, 0.0f}, // purchase
    {0.00f, 0.70f, 0.85f, false, 0.0f}, // level at its top
    {0.25f, 0.50f, 0.70f, false, 0.0f}, // boost starts
    {0.25f, 0.50f, 0.55f, false, 0.0f}, // boost ends
    {0.50f, 0.80f, 0.80f, false, 0.0f}, // advertisement's reward
    {0.50f, 0.50f, 0.60f, false, 0.0f}, // offer opens
    {0.00f, 0.80f, 0.85f, false, 0.0f}, // mission claimed
    {0.00f, 1.00f, 0.85f, false, 0.0f}, // offline claim
    {1.00f, 1.60f, 0.90f, false, 0.0f}, // new map
    {0.15f, 0.15f, 0.45f, true, 0.0f},  // refused press
}};

// Steps of a pentatonic scale in semitones: any two of them sound well together.
constexpr std::array<int, 6> kScale{-5, -3, 0, 2, 4, 7};

int Percent(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100.0f)); }
} // namespace

const SoundManager::Pacing& SoundManager::PacingOf(SoundEffect effect) { return kPacing[static_cast<int>(effect)]; }

void SoundManager::Load() {
    if (loaded) return;
    loaded = true;
    const engine::Prefs* prefs = engine::Services::prefs;
    if (!prefs) return;
    soundOn = prefs->GetInt(soundOnKey, 1) != 0;
    soundVolume = std::clamp(prefs->GetInt(soundVolumeKey, defaultSoundVolume), 0, 100);
    musicOn = prefs->GetInt(musicOnKey, 1) != 0;
    musicVolume = std::clamp(prefs->GetInt(musicVolumeKey, defaultMusicVolume), 0, 100);
}

bool SoundManager::GateOpen(SoundEffect effect, double now) {
    const double reopen = reopenAt[static_cast<int>(effect)];
    // Unscaled time only runs backwards when a new run restarted it; never stay shut across that.
    return now >= reopen || reopen - now > 2.0;
}

int SoundManager::VoicesAt(double now) {
    return static_cast<int>(std::count_if(voiceEnds.begin(), voiceEnds.end(), [now](double end) {
        return end > now && end - now < 5.0;
    }));
}

float SoundManager::NextPitch(float spread) {
    if (spread <= 0) return 1.0f;
    // A fixed walk over the scale that rarely repeats a step twice in a row.
    const unsigned step = pitchStep++;
    const int semitones = kScale[(step * 5u + step / 6u * 2u) % kScale.size()];
    return std::exp2(static_cast<float>(semitones) * spread / 12.0f);
}

bool SoundManager::Play(SoundEffect effect) {
    requested.Invoke(effect);
    Load();
    engine::IAudio* audio = engine::Services::audio;
    if (!audio || !soundOn || soundVolume == 0) return false;
    const double now = engine::Time::unscaledTime();
    const Pacing& pacing = PacingOf(effect);
    if (!GateOpen(effect, now)) return false;
    if (pacing.busy && VoicesAt(now) >= maxVoices) return false;
    reopenAt[static_cast<int>(effect)] = now + pacing.gateSeconds;
    voiceEnds[static_cast<std::size_t>(nextVoice)] = now + pacing.lengthSeconds;
    nextVoice = (nextVoice + 1) % maxVoices;
    audio->PlayEffect(SoundEffectName(effect), NextPitch(pacing.pitchSpread),
                      pacing.volume * static_cast<float>(soundVolume) / 100.0f);
    return true;
}

void SoundManager::StartMusic() {
    Load();
    ApplyMusic();
}

void SoundManager::ApplyMusic() {
    if (engine::IAudio* audio = engine::Services::audio)
        audio->SetMusic(musicOn && musicVolume > 0, static_cast<float>(musicVolume) / 100.0f);
}

bool SoundManager::SoundOn() { return Load(), soundOn; }
float SoundManager::SoundVolume() { return Load(), static_cast<float>(soundVolume) / 100.0f; }
bool SoundManager::MusicOn() { return Load(), musicOn; }
float SoundManager::MusicVolume() { return Load(), static_cast<float>(musicVolume) / 100.0f; }

void SoundManager::SetSoundOn(bool on) {
    Load();
    soundOn = on;
    if (engine::Prefs* prefs = engine::Services::prefs) prefs->SetInt(soundOnKey, on ? 1 : 0);
}

void SoundManager::SetSoundVolume(float volume) {
    Load();
    soundVolume = Percent(volume);
    if (engine::Prefs* prefs = engine::Services::prefs) prefs->SetInt(soundVolumeKey, soundVolume);
}

void SoundManager::SetMusicOn(bool on) {
    Load();
    musicOn = on;
    if (engine::Prefs* prefs = engine::Services::prefs) prefs->SetInt(musicOnKey, on ? 1 : 0);
    ApplyMusic();
}

void SoundManager::SetMusicVolume(float volume) {
    Load();
    musicVolume = Percent(volume);
    if (engine::Prefs* prefs = engine::Services::prefs) prefs->SetInt(musicVolumeKey, musicVolume);
    ApplyMusic();
}

void SoundManager::ResetStatics() {
    requested.Clear();
    loaded = false;
    soundOn = true;
    soundVolume = defaultSoundVolume;
    musicOn = true;
    musicVolume = defaultMusicVolume;
    reopenAt.fill(0.0);
    voiceEnds.fill(0.0);
    nextVoice = 0;
    pitchStep = 0;
}
