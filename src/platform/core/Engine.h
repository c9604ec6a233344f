#pragma once
// The engine substitute: owns the scenes, the frame tasks and the lists of live components, and
// runs one frame in a fixed order:
//   1. time (scaled deltaTime, timeScale, unscaled time)
//   2. Input phase hooks (pointer and touches for this frame)
//   3. pending Starts
//   4. Updates, then AfterUpdate hooks (service callbacks such as ad results)
//   5. frame tasks waiting for the next frame, seconds, a condition or a load
//   6. Tweens phase hooks
//   7. Physics phase hooks (trigger events)
//   8. LateUpdates, then Late hooks (the camera brain)
//   9. end-of-frame tasks
//  10. deferred destroys and scene activation (the only point where objects go away)
//  11. Flush hooks (preference store commit, event log flush)
// One Engine exists at a time and is reachable through Engine::Current(), the tiny locator the
// components use for finds, destroys and tasks. Hooks that throw are logged and the frame goes on.

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TaskScheduler.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
class Template;
class Transform;

enum class FramePhase { Input, AfterUpdate, Tweens, Physics, Late, Flush, Count };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    SceneManager& scenes() { return scenes_; }
    TaskScheduler& tasks() { return tasks_; }

    void Frame(float unscaledDt);

    // The phase whose hooks are running now, or FramePhase::Count outside them.
    FramePhase RunningPhase() const { return phase_; }

    // Runs `hook` at its point of every frame until the subscription goes away.
    [[nodiscard]] Subscription AddPhaseHook(FramePhase phase, std::function<void()> hook);

    // Deferred to the destroy phase of this frame; asking twice is harmless.
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Removes at once with OnDisable and OnDestroy (scene unload and shutdown).
    void DestroyNow(GameObject& go);

    // Copies a template: the tree is built, then Awake/OnEnable run, before this returns.
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& t, Scene& scene);
    // Moves a root object to the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject& go);

    template <class T> T* FindFirst(bool includeInactive = false);
    template <class T> std::vector<T*> FindAll(bool includeInactive = false);
    // The first object with that name, in the same order; active ones unless asked.
    GameObject* FindObject(std::string_view name, bool includeInactive = false);

    // Application hooks, to every live component.
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // Orderly end: quit hooks already sent by the caller; unloads every scene with its hooks.
    void Shutdown();

    std::size_t LiveComponentCount() const { return liveCount_; }

    // Every component that skips its Updates (Component::SkipUpdates) gets the next one.
    void WakeSkippedUpdates();

    // --- used by the objects, components and scene manager ---
    void BeginBuild();
    void EndBuild();
    void OnObjectCreated(GameObject& go);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void Forget(Component& c);
    // Takes a component that turned out to have no Update (k 0) or LateUpdate (k 1) of its own
    // off that list.
    void DropUpdater(Component& c, int k);
    // The component started, or its Updates' wait (Component::SkipUpdates) changed.
    void RefreshGates(Component& c);
    template <class F> void CallHook(Component& c, std::string_view hook, F&& f) {
        try {
            f();
        } catch (const std::exception& ex) {
            ReportHookError(c, hook, ex.what());
        } catch (...) {
            ReportHookError(c, hook, "unknown exception");
        }
    }

private:
    GameObject& BuildFromTemplate(const Template& t, const std::function<GameObject&()>& create);
    template <class F> void VisitAll(F&& f, bool includeInactive);
    template <class F> bool VisitUntil(F&& f, bool includeInactive);
    void ReportHookError(Component& c, std::string_view hook, const char* what);
    void RunPhase(FramePhase p);
    void RunStarts();
    void RunUpdates(bool late);
    template <bool kLate> void RunUpdateList(std::vector<Component*>& list);
    void RunDestroys();
    void Compact();
    void CompactUpdaters(int k);
    void Unlist(Component& c);
    void Unlist(Component& c, int k);
    static std::uint64_t GateOf(const Component& c, int k);

    SceneManager scenes_;
    TaskScheduler tasks_;
    std::vector<Component*> live_;
    std::size_t liveCount_ = 0;
    // Of the live components, in the order they came alive, those that have an Update (and a
    // LateUpdate) of their own: updaters_[0] (updaters_[1]).
    std::vector<Component*> updaters_[2];
    // Beside each list, the first frame each place's call runs in: never for an empty place or a
    // component not yet started, so the walk passes most places with one comparison. One more
    // place at the end, always due, ends the walk's search without a bounds check.
    std::vector<std::uint64_t> gates_[2] = {{0}, {0}};
    std::size_t updaterHoles_[2] = {0, 0};
    std::vector<Component*> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    Event<> phaseHooks_[static_cast<int>(FramePhase::Count)];
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> bornRoots_;
    int walkDepth_ = 0;
    FramePhase phase_ = FramePhase::Count;
    std::size_t holes_ = 0; // empty places in live_
    std::size_t firstLiveHole_ = SIZE_MAX;
};

} // namespace engine

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

template <class F> void Engine::VisitAll(F&& f, bool includeInactive) {
    VisitUntil([&](GameObject& go) {
        f(go);
        return false;
    }, includeInactive);
}

// The walk of VisitAll, which ends at the first object for which `f` answers true.
template <class F> bool Engine::VisitUntil(F&& f, bool includeInactive) {
    auto walk = [&](auto&& self, GameObject& go) -> bool {
        if (!includeInactive && !go.activeSelf()) return false;
        if (f(go)) return true;
        for (std::size_t k = 0; k < go.children().size(); ++k)
            if (self(self, *go.children()[k])) return true;
        return false;
    };
    auto visitScene = [&](Scene& s) {
        for (std::size_t i = 0; i < s.roots().size(); ++i)
            if (walk(walk, *s.roots()[i])) return true;
        return false;
    };
    for (int i = 0; i < scenes_.sceneCount(); ++i)
        if (visitScene(*scenes_.GetSceneAt(i))) return true;
    return visitScene(scenes_.PersistentScene());
}

inline GameObject* Engine::FindObject(std::string_view name, bool includeInactive) {
    GameObject* found = nullptr;
    VisitUntil([&](GameObject& go) {
        if (go.name() != name) return false;
        found = &go;
        return true;
    }, includeInactive);
    if (found && !includeInactive && !found->activeInHierarchy()) return nullptr;
    return found;
}

template <class T> T* Engine::FindFirst(bool includeInactive) {
    T* found = nullptr;
    VisitUntil(
        [&](GameObject& go) {
            for (auto& c : go.components())
                if (auto* t = ComponentCast<T>(c.get())) {
                    found = t;
                    return true;
                }
            return false;
        },
        includeInactive);
    return found;
}

template <class T> std::vector<T*> Engine::FindAll(bool includeInactive) {
    std::vector<T*> out;
    VisitAll(
        [&](GameObject& go) {
            for (auto& c : go.components())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        },
        includeInactive);
    return out;
}

} // namespace engine
