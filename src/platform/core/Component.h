#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks below; their
// timing is the contract the game is written against:
// - Awake, then OnEnable, when the component is created on an object that is active in the
//   hierarchy, or when its object first becomes active. Components made while a scene or a
//   template is being built wait until the whole tree exists, so Awake may look up siblings.
// - Start once, before the component's first Update (in the next frame's start phase).
// - Update once per frame while enabled and active; LateUpdate after tweens and physics.
// - OnDisable when its object is deactivated, when it is disabled, and before OnDestroy.
// - OnDestroy when it is destroyed (deferred to the end of the frame) or its scene is unloaded.
// Frame tasks started here belong to this component: they are destroyed, never resumed, when its
// object is deactivated or destroyed, or when they are stopped.

#include "platform/core/Object.h"
#include "platform/core/Task.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Canvas;
class Graphic;
class RectTransform;
class Selectable;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    inline Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // Turning a component off calls OnDisable (its frame tasks keep their place, as in the engine
    // the game was made for); turning it on calls OnEnable and, the first time, schedules Start.
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine's own versions note that this kind of component has none and take it off the
    // frame's list at once, so the frame stops calling it (and its walk asks nothing after each
    // call); a component that has one never reaches them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerExit(Collider&) { quietTriggerExit_ = true; }
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // What the interface's walks ask of every component they pass: a virtual call is much
    // cheaper than a cast. The classes answer for themselves and everything derived from them.
    virtual Canvas* AsCanvas() { return nullptr; }
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual Selectable* AsSelectable() { return nullptr; }
    virtual RectTransform* AsRectTransform() { return nullptr; }

    // Leaves out this component's Update for the next `frames` frames (it keeps its place in the
    // walk), for a component that knows it has nothing to do until then; the engine's
    // WakeSkippedUpdates ends every such wait at once, for when what it was worked out from changes.
    void SkipUpdates(std::uint64_t frames);
    // Leaves out its Updates until WakeUpdates (or WakeSkippedUpdates), for a component that is
    // told when it has something to do again.
    void SkipUpdatesUntilWoken() { SkipUntil(~std::uint64_t{0}); }
    void WakeUpdates() { SkipUntil(0); }

    // Starts a frame task owned by this component and runs it up to its first wait.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

private:
    void SkipUntil(std::uint64_t frame) {
        if (skipUntil_ != frame) ChangeSkipUntil(frame);
    }
    void ChangeSkipUntil(std::uint64_t frame);

    friend class GameObject;
    friend class Engine;
    friend class PhysicsWorld;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;       // OnEnable called and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool quietUpdate_ = false;     // has no Update of its own
    bool quietLateUpdate_ = false; // has no LateUpdate of its own
    bool quietTriggerExit_ = false; // has no OnTriggerExit of its own
    std::uint64_t skipUntil_ = 0; // the first frame (Time::frameCount) whose Update runs again
    std::size_t liveIndex_ = 0;
    std::size_t updateIndex_[2] = {0, 0}; // places in the engine's Update and LateUpdate lists
};

} // namespace engine

#include "platform/core/CastMemo.h"
#include "platform/core/GameObject.h"

#include <type_traits>

namespace engine {
// dynamic_cast<T*>, through the virtual answers above for the kinds that have one, and through
// the remembered answers of CastMemo for the other components.
template <class T> T* ComponentCast(Component* c) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_same_v<U, Canvas>) return c->AsCanvas();
    else if constexpr (std::is_same_v<U, Graphic>) return c->AsGraphic();
    else if constexpr (std::is_same_v<U, Selectable>) return c->AsSelectable();
    else if constexpr (std::is_same_v<U, RectTransform>) return c->AsRectTransform();
    else if constexpr (std::is_base_of_v<Component, U> && requires { static_cast<T*>(c); })
        return CastMemo<T, Component>::Cast(c);
    else return dynamic_cast<T*>(c);
}

inline Transform& Component::transform() const { return owner_->transform(); }

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
} // namespace engine
