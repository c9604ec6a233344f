#include "frame/LevelManager.h"

#include "platform/core/Log.h"

#include <string>

namespace Mirel::Managers {

void LevelManager::LoadLevel(int index) {
    const int chosen = testMode ? 0 : index;
    if (chosen < 0 || chosen >= static_cast<int>(levels.size())) {
        engine::Log::Error("LevelManager: no level " + std::to_string(chosen) + " among " +
                           std::to_string(levels.size()) + " levels");
        return;
    }
    for (auto& data : levels[static_cast<std::size_t>(chosen)].levelDatas)
        if (data) data->Load();
}

} // namespace Mirel::Managers
