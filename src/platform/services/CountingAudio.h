#pragma once
// The sound service every run has: counts each effect it is asked to play, by name, and hands
// every call on to an optional output (the window's mixer); the headless runner has none, so
// there it only counts and reports the counts in its state. Owned by the front end (GameApp).

#include "platform/services/IAudio.h"

#include <map>
#include <string>

namespace engine {

class CountingAudio final : public IAudio {
public:
    void PlayEffect(std::string_view name, float pitch, float volume) override;
    void SetMusic(bool on, float volume) override;

    // Not owned; null: counting only. Calls made before it was set are not replayed, except
    // the music's state, which it gets at once.
    void SetOutput(IAudio* output);

    int PlayedCount(std::string_view name) const;
    bool MusicOn() const { return musicOn_; }
    float MusicVolume() const { return musicVolume_; }

private:
    std::map<std::string, int, std::less<>> played_;
    bool musicOn_ = false;
    float musicVolume_ = 0;
    IAudio* output_ = nullptr;
};

} // namespace engine
