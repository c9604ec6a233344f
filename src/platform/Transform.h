#pragma once
// Position, rotation and scale of a scene object relative to its parent. Every GameObject owns
// exactly one Transform; the hierarchy itself (parent and children) is kept by GameObject, and the
// Transform answers through it. World values are computed on demand by walking the parents:
// boards are shallow, so this costs a handful of multiplications.

#include "platform/Math.h"

#include <cstddef>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    std::size_t childCount() const;
    Transform& GetChild(std::size_t index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 localPosition = {};
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale = Vector3::One();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { localRotation = Quaternion::Euler(deg); }
    Vector3 lossyScale() const;

    // Turns by Euler angles (degrees) about the object's own axes.
    void Rotate(Vector3 eulerDeg) { localRotation = localRotation * Quaternion::Euler(eulerDeg); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }

private:
    // Undoes this transform's own position, rotation and scale (a zero scale gives 0).
    Vector3 InverseLocal(Vector3 v) const;

    GameObject* owner_;
};

} // namespace engine
