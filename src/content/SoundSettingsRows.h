#pragma once
// Builds the sound and motion rows of the settings card into `area` (a box the card gives them)
// and the SoundSettings that wires them, on `holder` (an object that stays active).

namespace engine {
class GameObject;
}

namespace content {

void BuildSoundSettingsRows(engine::GameObject& area, engine::GameObject& holder);

} // namespace content
