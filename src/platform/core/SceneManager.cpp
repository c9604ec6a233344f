/*
 * Queues scene loads and unloads and works them off in Process, at most one finished per call;
 * LoadSceneNow goes past the queue. Both ways of loading end in Activate, which creates the Scene,
 * settles which scene is active and runs the entry's build function between the engine's
 * BeginBuild and EndBuild. Loaded scenes leave through Unload, which destroys their objects before
 * freeing the scene. The manager owns the scenes, so a Scene* dangles once its scene is unloaded.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace engine {

// The persistent scene is kept out of loaded_, so single loads and IsLoaded pass it by. Its handle
// 0 cannot clash, as nextHandle_ starts at 1.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, 0)) {}
SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneEntry> entries) { buildList_ = std::move(entries); }

const std::string& SceneManager::GetScenePathByBuildIndex(int index) const {
    // Returned by reference, so it has to outlive the call.
    static const std::string empty;
    if (index < 0 || index >= sceneCountInBuildSettings()) return empty;
    return buildList_[index].path;
}

int SceneManager::GetBuildIndexByPath(const std::string& path) const {
    for (int i = 0; i < sceneCountInBuildSettings(); ++i)
        if (buildList_[i].path == path) return i;
    return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("scene load refused: build index " + std::to_string(buildIndex) + " is not in the build list of " +
                   std::to_string(sceneCountInBuildSettings()) + " scenes");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    queue_.push_back({op, buildIndex, mode, nullptr});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!IsLoaded(scene)) {
        Log::Error("scene unload refused: the scene is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene = scene;
    // A non-null last field is what marks the entry as an unload; the index and mode are then
    // unused.
    queue_.push_back({op, -1, LoadSceneMode::Additive, scene});
    return op;
}

Scene* SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("scene load refused: build index " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    return Activate(buildIndex, mode);
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    // Searches in load order, so if one entry was loaded twice the older scene is found.
    for (auto& s : loaded_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

bool SceneManager::IsLoaded(const Scene* s) const {
    return s && std::any_of(loaded_.begin(), loaded_.end(), [s](auto& p) { return p.get() == s; });
}

void SceneManager::Process() {
    if (queue_.empty()) return;
    Pending& head = queue_.front();
    AsyncOperation& op = *head.op;
    if (head.unload) {
        // Checked again because a single load served earlier may have removed the scene since the
        // request. The operation still completes.
        if (IsLoaded(head.unload)) Unload(head.unload);
        op.progress = 1;
        op.isDone = true;
        queue_.pop_front();
        return;
    }
    // With loadFrames 2, progress goes 0.45, then 0.9. The test below is no else branch, so the
    // call that reaches 0.9 can also activate.
    if (op.progress < 0.9f) op.progress = std::min(0.9f, op.progress + 0.9f / std::max(1, loadFrames));
    if (op.progress >= 0.9f && op.allowSceneActivation) {
        // Take the entry off the queue first: the scene's Awake may ask for more loads.
        auto pending = std::move(head);
        queue_.pop_front();
        pending.op->scene = Activate(pending.buildIndex, pending.mode);
        pending.op->progress = 1;
        pending.op->isDone = true;
    }
}

Scene* SceneManager::Activate(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!loaded_.empty()) Unload(loaded_.back().get());
    }
    loaded_.push_back(std::make_unique<Scene>(buildList_[buildIndex].path, buildIndex, nextHandle_++));
    Scene* s = loaded_.back().get();
    // Set before the build function runs, so code called from there already sees the new scene as
    // active after a single load.
    if (!active_ || mode == LoadSceneMode::Single) active_ = s;
    Engine& e = Engine::Current();
    e.BeginBuild();
    // A build that throws a std::exception leaves the scene loaded with the objects made so far,
    // and it is still returned.
    try {
        if (buildList_[buildIndex].build) buildList_[buildIndex].build(*s);
    } catch (const std::exception& ex) {
        Log::Error("scene '" + s->path() + "' failed to build: " + ex.what());
    }
    e.EndBuild();
    return s;
}

void SceneManager::Unload(Scene* s) {
    Engine& e = Engine::Current();
    // Objects go in reverse order of creation, each with OnDisable and OnDestroy.
    while (!s->roots_.empty()) e.DestroyNow(*s->roots_.back());
    s->loaded_ = false;
    // Looked up only now: destroying objects runs their callbacks, and an iterator taken earlier
    // would not survive a change to loaded_.
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [s](auto& p) { return p.get() == s; });
    if (active_ == s) active_ = nullptr;
    if (it != loaded_.end()) loaded_.erase(it);
    // Unloading the active scene hands its role to the oldest one left: with A, B, C loaded and B
    // active, A takes over.
    if (!active_ && !loaded_.empty()) active_ = loaded_.front().get();
}

void SceneManager::UnloadAll() {
    // Dropped operations are never marked done.
    queue_.clear();
    while (!loaded_.empty()) Unload(loaded_.back().get());
    Engine& e = Engine::Current();
    while (!persistent_->roots_.empty()) e.DestroyNow(*persistent_->roots_.back());
}

} // namespace engine
