/*
 * Counts each effect by name, remembers the music's last state, and forwards both to the output
 * when one is set.
 */
#include "platform/services/CountingAudio.h"

namespace engine {

void CountingAudio::PlayEffect(std::string_view name, float pitch, float volume) {
    // The map's transparent ordering finds a known name without building a string.
    auto it = played_.find(name);
    if (it == played_.end()) it = played_.emplace(std::string(name), 0).first;
    ++it->second;
    if (output_) output_->PlayEffect(name, pitch, volume);
}

void CountingAudio::SetMusic(bool on, float volume) {
    musicOn_ = on;
    musicVolume_ = volume;
    if (output_) output_->SetMusic(on, volume);
}

void CountingAudio::SetOutput(IAudio* output) {
    output_ = output;
    // A late output starts from the remembered music state.
    if (output_) output_->SetMusic(musicOn_, musicVolume_);
}

int CountingAudio::PlayedCount(std::string_view name) const {
    auto it = played_.find(name);
    return it == played_.end() ? 0 : it->second;
}

} // namespace engine
