#include "platform/core/Engine.h"

#include "platform/core/InterfaceVersion.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() {
    if (current) Log::Warning("a second Engine was created; the newest one is current");
    current = this;
}

Engine::~Engine() {
    Shutdown();
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    if (!current) {
        Log::Error("no Engine exists; components need one");
        std::abort();
    }
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

Subscription Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return phaseHooks_[static_cast<int>(phase)].Subscribe(std::move(hook));
}

void Engine::ReportHookError(Component& c, std::string_view hook, const char* what) {
    std::string msg = "exception in ";
    msg += typeid(c).name();
    msg += "::";
    msg += hook;
    msg += " on '";
    msg += c.gameObject().name();
    msg += "': ";
    msg += what;
    Log::Error(msg);
}

void Engine::Frame(float unscaledDt) {
    Time::Advance(unscaledDt < 0 ? 0 : unscaledDt);
    tasks_.frame = Time::frameCount();
    tasks_.endOfFramePassed = false;
    RunPhase(FramePhase::Input);
    RunStarts();
    RunUpdates(false);
    RunPhase(FramePhase::AfterUpdate);
    tasks_.RunWaiting(Time::frameCount(), Time::time());
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Physics);
    RunStarts(); // components enabled since the start phase get Start before any LateUpdate
    RunUpdates(true);
    RunPhase(FramePhase::Late);
    tasks_.RunEndOfFrame(Time::frameCount());
    tasks_.endOfFramePassed = true;
    RunDestroys();
    scenes_.Process();
    RunDestroys();
    RunPhase(FramePhase::Flush);
}

// A failing hook (an ad callback, a commit) costs the rest of that phase this frame, never the game.
void Engine::RunPhase(FramePhase p) {
    const FramePhase outer = phase_;
    phase_ = p;
    try {
        phaseHooks_[static_cast<int>(p)].Invoke();
    } catch (const std::exception& ex) {
        Log::Error("frame phase " + std::to_string(static_cast<int>(p)) + " hook failed: " + ex.what());
    } catch (...) {
        Log::Error("frame phase " + std::to_string(static_cast<int>(p)) + " hook failed with an unknown error");
    }
    phase_ = outer;
}

void Engine::RunStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        pendingStart_[i] = nullptr;
        c->startQueued_ = false;
        if (c->started_ || !c->live_) continue;
        c->started_ = true;
        RefreshGates(*c);
        CallHook(*c, "Start", [c] { c->Start(); });
    }
    pendingStart_.clear();
}

// Most components have no Update or LateUpdate: the first call tells, and takes them off the list.
void Engine::RunUpdates(bool late) {
    ++walkDepth_;
    if (late) RunUpdateList<true>(updaters_[1]);
    else RunUpdateList<false>(updaters_[0]);
    --walkDepth_;
    Compact();
}

// The walk every component with an Update takes every frame, a few hundred times a frame. Most
// places are passed without a call (empty, not started, or resting), so the search for the next
// due place reads the gates alone; the lists are read afresh after each call (an Update may
// enable components, which joins them to the lists, past the walk's end).
template <bool kLate>
void Engine::RunUpdateList(std::vector<Component*>& list) {
    constexpr int k = kLate ? 1 : 0;
    const std::size_t n = list.size();
    const std::uint64_t frame = Time::frameCount();
    for (std::size_t i = 0;; ++i) {
        const std::uint64_t* gates = gates_[k].data();
        while (gates[i] > frame) ++i;
        if (i >= n) return;
        Component* c = list[i];
        if constexpr (kLate) CallHook(*c, "LateUpdate", [c] { c->LateUpdate(); });
        else CallHook(*c, "Update", [c] { c->Update(); });
    }
}

std::uint64_t Engine::GateOf(const Component& c, int k) {
    if (!c.started_) return ~std::uint64_t{0};
    return k == 0 ? c.skipUntil_ : 0;
}

void Engine::RefreshGates(Component& c) {
    for (int k = 0; k < 2; ++k) {
        const std::vector<Component*>& list = updaters_[k];
        if (c.updateIndex_[k] < list.size() && list[c.updateIndex_[k]] == &c) gates_[k][c.updateIndex_[k]] = GateOf(c, k);
    }
}

void Engine::WakeSkippedUpdates() {
    std::vector<Component*>& list = updaters_[0];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Component* c = list[i]) {
            c->skipUntil_ = 0;
            gates_[0][i] = GateOf(*c, 0);
        }
}

void Engine::DropUpdater(Component& c, int k) { Unlist(c, k); }

// After the Updates, once the empty places the components switched off leave (which every walk
// passes) come to a sixteenth of a list: pieces go back to their pools every frame. The list of
// every live component is walked only for the application's hooks: a third of it may be empty.
// The components that came alive before the first empty place keep theirs.
void Engine::Compact() {
    if (walkDepth_ > 0) return;
    for (int k = 0; k < 2; ++k)
        if (updaterHoles_[k] > 0 && updaterHoles_[k] * 16 >= updaters_[k].size()) CompactUpdaters(k);
    if (holes_ == 0 || holes_ * 2 < live_.size()) return;
    std::size_t keep = firstLiveHole_;
    for (std::size_t i = firstLiveHole_; i < live_.size(); ++i) {
        if (Component* c = live_[i]) {
            c->liveIndex_ = keep;
            live_[keep++] = c;
        }
    }
    live_.resize(keep);
    holes_ = 0;
    firstLiveHole_ = SIZE_MAX;
}

void Engine::CompactUpdaters(int k) {
    std::vector<Component*>& list = updaters_[k];
    std::vector<std::uint64_t>& gates = gates_[k];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Component* c = list[i]) {
            c->updateIndex_[k] = kept;
            gates[kept] = gates[i];
            list[kept++] = c;
        }
    list.resize(kept);
    gates.resize(kept);
    gates.push_back(0);
    updaterHoles_[k] = 0;
}

void Engine::Unlist(Component& c) {
    if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) {
        live_[c.liveIndex_] = nullptr;
        ++holes_;
        firstLiveHole_ = std::min(firstLiveHole_, c.liveIndex_);
    }
    for (int k = 0; k < 2; ++k) Unlist(c, k);
}

void Engine::Unlist(Component& c, int k) {
    std::vector<Component*>& list = updaters_[k];
    if (c.updateIndex_[k] < list.size() && list[c.updateIndex_[k]] == &c) {
        list[c.updateIndex_[k]] = nullptr;
        gates_[k][c.updateIndex_[k]] = ~std::uint64_t{0};
        ++updaterHoles_[k];
    }
}

void Engine::EnableComponent(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    c.skipUntil_ = 0;
    InterfaceVersion::NoteLiveChange(c);
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    for (int k = 0; k < 2; ++k) {
        if (k == 0 ? c.quietUpdate_ : c.quietLateUpdate_) continue;
        c.updateIndex_[k] = updaters_[k].size();
        updaters_[k].push_back(&c);
        gates_[k].back() = GateOf(c, k);
        gates_[k].push_back(0);
    }
    ++liveCount_;
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
    CallHook(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Engine::DisableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    InterfaceVersion::NoteLiveChange(c);
    Unlist(c);
    --liveCount_;
    CallHook(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::Forget(Component& c) {
    if (c.live_) {
        c.live_ = false;
        InterfaceVersion::NoteChange(); // from a destructor: what it was can no longer be asked
        Unlist(c);
        --liveCount_;
    }
    if (c.startQueued_)
        for (auto& p : pendingStart_)
            if (p == &c) p = nullptr;
    tasks_.StopAllOf(&c);
}

void Engine::Destroy(GameObject* go) {
    if (!go || go->destroyQueued_) return;
    go->destroyQueued_ = true;
    destroyObjects_.emplace_back(go);
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    destroyComponents_.emplace_back(c);
}

void Engine::DestroyNow(GameObject& go) {
    if (go.activeInHierarchy() && !go.unborn_) {
        // Inactive first: the walk stops early when it finds the object's state differs from the
        // one it is bringing about, so it must see the object already off.
        go.activeSelf_ = false;
        go.PropagateActivation(false);
    }
    // OnDestroy for every component that woke, children before parents.
    auto destroyHooks = [this](auto&& self, GameObject& g) -> void {
        for (std::size_t i = 0; i < g.children_.size(); ++i) self(self, *g.children_[i]);
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            tasks_.StopAllOf(&c);
            if (c.awoken_) CallHook(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
    };
    destroyHooks(destroyHooks, go);
    std::unique_ptr<GameObject> owned = go.Detach();
    owned.reset();
}

void Engine::RunDestroys() {
    // Destroying may ask for more destroys (OnDestroy hooks), so loop until none are left.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c) continue;
            DisableComponent(*c);
            tasks_.StopAllOf(c);
            if (c->awoken_) CallHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
            auto& list = c->owner_->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    list.erase(it);
                    GameObject::NoteStructureChange();
                    break;
                }
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& r : objs)
            if (GameObject* go = r.Get()) DestroyNow(*go);
    }
}

GameObject& Engine::Instantiate(const Template& t, Transform* parent) {
    if (parent) return BuildFromTemplate(t, [&]() -> GameObject& { return parent->gameObject().CreateChild(t.name()); });
    Scene* scene = scenes_.GetActiveScene();
    return Instantiate(t, scene ? *scene : scenes_.PersistentScene());
}

GameObject& Engine::Instantiate(const Template& t, Scene& scene) {
    return BuildFromTemplate(t, [&]() -> GameObject& { return scene.CreateObject(t.name()); });
}

// A template that throws leaves its object half built but in the scene, as a failed build in
// the editor's engine would: logged, and the frame goes on.
GameObject& Engine::BuildFromTemplate(const Template& t, const std::function<GameObject&()>& create) {
    BeginBuild();
    GameObject& go = create();
    go.templateId_ = t.id();
    try {
        t.Build(go);
    } catch (const std::exception& ex) {
        Log::Error("template '" + t.name() + "' failed to build: " + ex.what());
    }
    EndBuild();
    return go;
}

void Engine::DontDestroyOnLoad(GameObject& go) {
    GameObject* root = &go;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &scenes_.PersistentScene()) return;
    std::unique_ptr<GameObject> owned = root->Detach();
    if (!owned) return;
    owned->SetSceneRecursive(&scenes_.PersistentScene());
    scenes_.PersistentScene().roots_.push_back(std::move(owned));
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::OnObjectCreated(GameObject& go) {
    if (buildDepth_ == 0) return;
    go.unborn_ = true;
    if (!go.parent_ || !go.parent_->unborn_) bornRoots_.emplace_back(&go);
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    auto roots = std::move(bornRoots_);
    bornRoots_.clear();
    for (auto& r : roots)
        if (GameObject* go = r.Get()) go->Visit([](GameObject& g) { g.unborn_ = false; });
    for (auto& r : roots) {
        GameObject* go = r.Get();
        if (go && go->activeInHierarchy()) go->PropagateActivation(true);
    }
}

void Engine::SendApplicationFocus(bool focused) {
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]) CallHook(*c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]) CallHook(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void Engine::Shutdown() {
    RunDestroys();
    scenes_.UnloadAll();
    tasks_.StopAll();
}

} // namespace engine
