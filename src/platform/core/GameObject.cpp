/*
 * Keeps the object tree consistent and decides when the hooks of components run. SetActive, Attach
 * and SetParent each compare or test the state of the whole parent chain, and PropagateActivation
 * then walks down, with ActivateComponent running Awake once before enabling. Objects still marked
 * unborn_ are passed over, so their hooks wait. Ownership sits in the parent's child list or the
 * scene's roots, and Detach is the step that lifts an object out of either.
 */
#include "platform/core/GameObject.h"

#include "platform/physics/Collider.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, each without hooks: hooks ran in Engine::DestroyNow.
    NoteStructureChange();
    children_.clear();
    components_.clear();
}

// Colliders already attached are told here; Attach gives the layer to later ones, so either order
// of calls works.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("object " + name_ + " cannot be put in layer " + std::to_string(layer) + ": layers are 0 to " +
                   std::to_string(kLayerCount - 1));
        return;
    }
    layer_ = layer;
    for (auto& c : components_)
        if (auto* collider = ComponentCast<Collider>(c.get())) collider->SetLayer(layer);
}

// Hooks depend on the whole chain, not the flag alone: under an inactive parent the flag changes,
// was and now are both false, and nothing runs.
void GameObject::ChangeActive(bool active) {
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now && !unborn_) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    Engine& e = Engine::Current();
    // Walked by index because a hook may add a component or child, and a growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive) {
            ActivateComponent(c);
        } else {
            e.DisableComponent(c);
            e.tasks().StopAllOf(&c);
        }
        // A hook may have changed this object's state; stop walking if it flipped back.
        if (activeInHierarchy() != nowActive) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& ch = *children_[i];
        if (ch.activeSelf_ && !ch.unborn_) ch.PropagateActivation(nowActive);
        if (activeInHierarchy() != nowActive) return;
    }
}

void GameObject::ActivateComponent(Component& c) {
    Engine& e = Engine::Current();
    if (!c.awoken_) {
        // Set before the hook, so that a nested activation from inside Awake does not run it
        // again.
        c.awoken_ = true;
        e.CallHook(c, "Awake", [&] { c.Awake(); });
    }
    // Read after Awake, which may itself have disabled the component or deactivated the object.
    if (c.enabled_ && !c.live_ && activeInHierarchy() && !c.destroyQueued_) e.EnableComponent(c);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    if (auto* collider = ComponentCast<Collider>(c.get())) collider->SetLayer(layer_);
    NoteStructureChange();
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (!unborn_ && activeInHierarchy()) ActivateComponent(ref);
}

GameObject& GameObject::CreateChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(std::move(name), scene_));
    GameObject& ch = *children_.back();
    // Linked before the engine is told, so the new object already sees its parent.
    ch.parent_ = this;
    Engine::Current().OnObjectCreated(ch);
    return ch;
}

// The caller receives ownership and must keep it, or this object dies; null means the owning list
// did not hold it.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    transform_.ForgetWorld();
    NoteStructureChange();
    return self;
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    // The world pose must be read while the old parent still counts.
    Vector3 pos = transform_.position();
    Quaternion rot = transform_.rotation();
    bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    if (parent) {
        parent_ = parent;
        transform_.ForgetWorld();
        NoteStructureChange();
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        SetSceneRecursive(scene_);
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
    bool now = activeInHierarchy();
    if (was != now && !unborn_) PropagateActivation(now);
}

} // namespace engine
