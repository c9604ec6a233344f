#pragma once
// A scene object: a name, an active flag, a Transform, its components and its children. Objects
// are owned by their parent, or by their scene when they are roots; create them through
// Scene::CreateObject, GameObject::CreateChild or Engine::Instantiate, and remove them with
// Engine::Destroy (deferred to the end of the frame, so walks over children are never disturbed).

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scene;
template <class T> T* ComponentCast(Component* c);

class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (!g->activeSelf_) return false;
        return true;
    }
    // Activation runs Awake/OnEnable below; deactivation runs OnDisable and ends frame tasks.
    // Asking for the state it already has (what most per-frame calls do) costs no call.
    void SetActive(bool active) {
        if (activeSelf_ != active) ChangeActive(active);
    }

    // The physics layer, 0 to kLayerCount - 1: the world's matrix says which layers meet (see
    // PhysicsWorld::IgnoreLayerCollision). A number out of range is refused with a logged error.
    static constexpr int kLayerCount = 32;
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // The identity of the template this object was copied from, or 0.
    std::uint64_t templateId() const { return templateId_; }
    bool destroyRequested() const { return destroyQueued_; }

    GameObject& CreateChild(std::string name);
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    // Moves on whenever any object gains or loses a component or a parent, so what is looked up
    // through the hierarchy every frame (a collider's body) can be kept until it does.
    static std::uint64_t StructureVersion() { return structureVersion_; }
    static void NoteStructureChange() { ++structureVersion_; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    // Depth-first visit of this object and every descendant.
    template <class F> void Visit(F&& f) {
        f(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(f);
    }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    void ChangeActive(bool active);
    void Attach(std::unique_ptr<Component> c);
    void PropagateActivation(bool nowActive);
    void ActivateComponent(Component& c);
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(Scene* s);

    std::string name_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    int layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool unborn_ = false; // built inside a scene/template build; lifecycle waits for the build's end
    bool destroyQueued_ = false;
    std::uint64_t templateId_ = 0;
    static inline std::uint64_t structureVersion_ = 1;
};

// Here, where GameObject is complete: the physics step asks it of every moving piece.
inline Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

} // namespace engine
