#pragma once
// What the game asks of the sound device: play a named effect once at a pitch (1 = as made,
// 2 = an octave up) and a volume (0..1), and keep the music loop on or off at a volume. The names
// are the game's own; a device that has no sound for a name plays nothing. Pacing, the player's
// volume and the on/off switches are the game's business (SoundManager): a call here always plays.
// Frame thread. Owned by the front end.

#include <string_view>

namespace engine {

class IAudio {
public:
    virtual ~IAudio() = default;
    virtual void PlayEffect(std::string_view name, float pitch, float volume) = 0;
    // volume 0..1; off stops the loop (it starts again from its beginning).
    virtual void SetMusic(bool on, float volume) = 0;
};

} // namespace engine
