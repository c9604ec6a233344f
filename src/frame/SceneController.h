#pragma once
// Which scenes of the build are maps, which map is shown, and the load and unload steps of a map
// switch, written as frame tasks. Class-level for the whole run: AdditiveSceneController calls
// InitiateThisClass and FirstTimeLoad when the main scene is created and runs the tasks during a
// switch; the rest of the game reads CurrentMapIndex and UICurrentStageIndex.

#include "frame/SceneTransitionData.h"
#include "frame/SceneTransitionType.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <memory>
#include <vector>

namespace Mirel::Managers {

class SceneController {
public:
    // Build indexes of the map scenes, in build order; a map's position here is its map index.
    static inline std::vector<int> playableSceneIndexes;
    static constexpr const char* mapKey = "mapKey";
    static inline int currentLevelIndex = 0;
    // The map the running or last switch left: the one to unload.
    static inline int previousLevelIndex = 0;
    // Raised after each map load of a switch: once with Current, then with the direction.
    static inline engine::Event<SceneTransitionType> onSceneLoad;

    static int CurrentMapIndex() { return currentLevelIndex; }
    // The 1-based map number shown to the player and reported as the level.
    static int UICurrentStageIndex() { return currentLevelIndex + 1; }
    // Every call starts an additive load of the current map and returns its handle (null, with
    // an error line, when there is no map to load).
    static std::shared_ptr<engine::AsyncOperation> FirstTimeLoad();

    // Builds the map list from the build's scene paths, then reads the saved map index.
    static void InitiateThisClass();
    // Shows the last unlocked map instead of a stored one beyond them: a map never bought.
    static void KeepWithinUnlocked(int unlockedMapCount);
    static bool CanLoad(SceneTransitionType type);
    // The transition task is created even when it may not load; nothing moves until it runs.
    static SceneTransitionData GetSceneTransitionData(SceneTransitionType type);
    static engine::Task UnloadPreviousScene();

    static int MapCount() { return static_cast<int>(playableSceneIndexes.size()); }
    static void ResetStatics();

private:
    static engine::Task LoadNextLevel();
    static engine::Task LoadPreviousLevel();
    static engine::Task LoadCurrentScene();
    static engine::Task ReloadCurrentScene();
    static void GetCurrentPlayableScenes();
    static void GetLevelFromDisk();
    static void SaveLevelToDisk();
    static int BuildIndexOf(int mapIndex);
};

} // namespace Mirel::Managers
