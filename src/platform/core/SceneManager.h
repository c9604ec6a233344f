#pragma once
// The build list of scenes and the loaded scenes. Loads and unloads are asynchronous and are
// served one at a time, in the order asked, in the activation phase at the end of each frame:
// a load's progress rises over `loadFrames` frames to 0.9, where it waits for
// allowSceneActivation; it then builds the scene (Awake/OnEnable of its objects), and its handle
// turns done with progress 1. A single load unloads every other scene (objects kept alive across
// loads excepted) as it activates. Owned by Engine.

#include "platform/core/AsyncOperation.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

struct SceneEntry {
    std::string path;
    std::function<void(Scene&)> build;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void SetBuildList(std::vector<SceneEntry> entries);
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    // The path of a build-list entry, or "" for an index outside the list.
    const std::string& GetScenePathByBuildIndex(int index) const;
    int GetBuildIndexByPath(const std::string& path) const;

    // An index outside the build list logs an error and returns null.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    // Loads at once, outside the frame (for starting the game). Returns null for a bad index.
    Scene* LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene* GetSceneAt(int i) const { return loaded_.at(i).get(); }
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetActiveScene() const { return active_; }
    void SetActiveScene(Scene* s) { active_ = s; }
    // The scene of objects kept alive across scene loads; searched after the loaded scenes.
    Scene& PersistentScene() { return *persistent_; }
    bool IsLoaded(const Scene* s) const;

    // The activation phase (called by Engine::Frame).
    void Process();
    // Unloads every scene at once, the persistent one too (shutting down).
    void UnloadAll();
    bool Busy() const { return !queue_.empty(); }

    int loadFrames = 2;

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        int buildIndex;
        LoadSceneMode mode;
        Scene* unload;
    };
    Scene* Activate(int buildIndex, LoadSceneMode mode);
    void Unload(Scene* s);

    std::vector<SceneEntry> buildList_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    std::deque<Pending> queue_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
};

} // namespace engine
