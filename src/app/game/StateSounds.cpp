/*
 * Reports how often each sound effect was played, with one key for each listed name, whatever its
 * count.
 */
#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "platform/services/CountingAudio.h"
#include "services/SoundEffect.h"

namespace app {

void WriteSoundsState(GameApp& app, StateJson& state) {
    const engine::CountingAudio& audio = app.Audio();
    StateJson sounds = StateJson::object();
    for (std::string_view name : kSoundEffectNames) sounds[std::string(name)] = audio.PlayedCount(name);
    state["sounds"] = std::move(sounds);
}

} // namespace app
