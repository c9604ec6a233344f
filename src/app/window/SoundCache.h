#pragma once
// The sounds a mixer has made, one per effect name and pitch (to the hundredth, so the game's
// random pitch spread makes a handful of variants, not one per play): each is made the first time
// it is asked for and kept for the mixer's life. What is kept is the mixer's own (SDL_mixer's
// chunk, VoiceMixer's samples); std::map keeps each where it was made. Frame thread.

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace app {

template <class Sound>
class SoundCache {
public:
    // `make(name, pitch)` makes the sound at the rounded pitch when it is not kept yet.
    template <class Make>
    const Sound& Get(std::string_view name, float pitch, Make&& make) {
        const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
        auto key = std::make_pair(std::string(name), hundredths);
        if (auto it = sounds_.find(key); it != sounds_.end()) return it->second;
        Sound made = make(name, static_cast<float>(hundredths) / 100.0f);
        return sounds_.emplace(std::move(key), std::move(made)).first->second;
    }
    std::size_t size() const { return sounds_.size(); }

private:
    std::map<std::pair<std::string, int>, Sound> sounds_;
};

} // namespace app
