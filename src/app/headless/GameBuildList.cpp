#include "app/headless/GameBuildList.h"

#if __has_include("content/GameScenes.h")
#include "content/GameScenes.h"
#define EXTRUDER_HAS_GAME_SCENES 1
#endif

namespace app {

std::vector<engine::SceneEntry> GameBuildList() {
#ifdef EXTRUDER_HAS_GAME_SCENES
    return content::GameScenes();
#else
    return {};
#endif
}

} // namespace app
