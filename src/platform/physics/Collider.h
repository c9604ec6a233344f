#pragma once
// Base of the shapes the physics world tests for trigger events. A collider is either a trigger
// (`isTrigger`), which reports other colliders leaving it, or solid. When an enabled collider on an
// active object stops overlapping a trigger, both objects' components get OnTriggerExit with the
// other collider. A collider disabled, or its object deactivated, while overlapping raises
// nothing; neither does one that is enabled again elsewhere. Solid colliders do not push each
// other: the game needs the events, not contacts.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

class SweptBlade;

class Rigidbody;

// A world-space bounding sphere: what the coarse test and the blade sweep see of a shape.
struct BoundingSphere {
    Vector3 center;
    float radius = 0;
};

// The world-space form of a shape for the exact overlap test: a core (a point, a segment or a
// box) grown by `radius`.
struct WorldShape {
    enum class Core { Point, Segment, Box };
    Core core = Core::Point;
    Vector3 a;                            // point, segment start, or box centre
    Vector3 b;                            // segment end
    Vector3 axes[3];                      // box axes, unit length
    Vector3 halfExtents;                  // box, along `axes`
    float radius = 0;

    BoundingSphere Bounds() const {
        switch (core) {
        case Core::Segment: return {(a + b) * 0.5f, (b - a).Magnitude() * 0.5f + radius};
        case Core::Box: return {a, halfExtents.Magnitude() + radius};
        case Core::Point: break;
        }
        return {a, radius};
    }
};

class Collider : public Component {
public:
    bool isTrigger = false;
    // Offset of the shape's centre from the object's origin, in the object's local frame.
    Vector3 center;

    // The body on this object or the nearest parent that has one, or null.
    Rigidbody* attachedRigidbody() const {
        return bodyVersion_ == GameObject::StructureVersion() ? body_ : FindRigidbody();
    }
    // Enabled and on an object active in the hierarchy.
    bool IsLive() const { return isActiveAndEnabled(); }

    virtual WorldShape Shape() const = 0;
    // The shape now, kept in the collider so the physics step reads it in place; good until the
    // next call. The physics step asks every collider every step, and a collider that keeps its
    // shape and stands still is answered here, without a call: its transform's world version, its
    // centre and its size are what the kept shape was worked out from, bit for bit.
    const WorldShape& CurrentShape() const {
        if (KeptShapeHolds()) return shape_;
        shapeSerial_ = ++shapeSerials_;
        return WorkOutShape();
    }
    // CurrentShape answers with the kept shape, without working anything out.
    bool KeptShapeHolds() const {
        return shapeVersion_ == transform().worldVersion() && SameBits(center, shapeCenter_) &&
               SameBits(this->*size_, shapeSize_);
    }
    // The physics step asks every collider every step: a pointer kept by the blade itself costs
    // neither a cast nor a call.
    SweptBlade* AsBlade() const { return blade_; }
    // Its object's layer, kept here for the same reason.
    int layer() const { return layer_; }
    BoundingSphere Bounds() const { return Shape().Bounds(); }

    // The enabled colliders on active objects, and their layers in the same order: the physics
    // step passes over those of layers that meet nothing without touching them.
    static const std::vector<Collider*>& Enabled();
    static const std::vector<std::uint8_t>& EnabledLayers();
    // Moves whenever the lists change for a layer of `layers` (a bit each): a collider of one of
    // them enabled, disabled, moved to another place in the lists, or moved to another layer.
    static std::uint64_t EnabledVersion(std::uint32_t layers) {
        static_assert(GameObject::kLayerCount == 32, "a bit of a 32-bit mask for each layer");
        // The step asks for all layers but the one the pieces meet nothing on: the few left out
        // are taken from the sum of all (the counts wrap alike both ways).
        std::uint64_t sum = 0;
        if (std::popcount(layers) > GameObject::kLayerCount / 2) {
            sum = allLayersVersion_;
            for (std::uint32_t rest = ~layers; rest != 0; rest &= rest - 1) sum -= layerVersions_[std::countr_zero(rest)];
            return sum;
        }
        for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1) sum += layerVersions_[std::countr_zero(rest)];
        return sum;
    }

    void OnEnable() final;
    void OnDisable() final;

protected:
    // Called when the collider becomes live or stops being live.
    virtual void OnColliderEnabled() {}
    virtual void OnColliderDisabled() {}

private:
    friend class PhysicsWorld;
    friend class GameObject; // keeps the layer
    Rigidbody* FindRigidbody() const;
    void SetLayer(int layer);
    std::size_t enabledIndex_ = 0;
    // Where the physics step's sweep had this collider last, in which of its orders: the next step
    // starts from that order, which pieces moving a little keep almost sorted.
    std::uint32_t sweepRank_ = 0;
    std::uint64_t sweepOrder_ = 0;
    // The overlapping pair this collider was last found in as the first of the two, the other
    // one, and the step serial of that physics step.
    void* pairHint_ = nullptr;
    const Collider* pairHintOther_ = nullptr;
    std::uint64_t pairHintStep_ = 0;
    // The body found last, good while the hierarchy has not changed since.
    mutable Rigidbody* body_ = nullptr;
    mutable std::uint64_t bodyVersion_ = 0;

protected:
    // Works out shape_ for the values now. One that keeps its shape ends with KeepShape.
    virtual const WorldShape& WorkOutShape() const {
        shape_ = Shape();
        return shape_;
    }
    // A collider whose shape is made from its transform, its centre and one number of its own
    // (`size`, a sphere's radius) keeps it: called once, from its constructor.
    void KeepsShapeBy(float Collider::*size) { size_ = size; }
    // shape_ now holds what the transform at `version` and the centre and size now give.
    void KeepShape(std::uint64_t version) const {
        shapeVersion_ = version;
        shapeCenter_ = center;
        shapeSize_ = this->*size_;
    }

    mutable WorldShape shape_;
    SweptBlade* blade_ = nullptr; // set by a blade to itself

private:
    std::uint8_t layer_ = 0; // its object's, kept in step by the object
    template <class T> static bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
    // What the kept shape was worked out from; a version of 0 (no transform has it) keeps nothing.
    mutable std::uint64_t shapeVersion_ = 0;
    mutable Vector3 shapeCenter_;
    mutable float shapeSize_ = 0;
    // New whenever CurrentShape works the shape out again: the same number, the same shape.
    mutable std::uint64_t shapeSerial_ = 0;
    static inline std::uint64_t shapeSerials_ = 0; // of every collider, so that none is used twice
    static inline std::uint64_t layerVersions_[GameObject::kLayerCount] = {};
    static inline std::uint64_t allLayersVersion_ = 0; // their sum
    static void Bump(int layer) {
        ++layerVersions_[layer];
        ++allLayersVersion_;
    }
    float Collider::*size_ = &Collider::noSize_;
    float noSize_ = 0;
};

bool Overlaps(const WorldShape& a, const WorldShape& b);

} // namespace engine
