#pragma once
// Position, rotation and scale of a scene object relative to its parent. Every GameObject owns
// exactly one Transform; the hierarchy itself (parent and children) is kept by GameObject, and the
// Transform answers through it. World values are computed on demand by walking the parents, and
// the world position, rotation and scale are kept until a local value of this transform or of a
// parent is written, or the object changes parent: the writes go through LocalValue, which tells
// the transform, and it forgets what it kept for itself and everything below it.

#include "platform/core/Math.h"
#include "platform/core/StdCompat.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

class GameObject;
class Transform;

// Which of a transform's local values was written.
enum LocalPart : unsigned { kLocalPosition = 1, kLocalRotation = 2, kLocalScale = 4 };

// A local value of a transform: reads as the value; writing it whole (=, +=, -=) tells its
// transform. Write it whole: a member written alone (`localPosition.y = 1`) would go unnoticed.
template <class T, unsigned kPart> class LocalValue : public T {
public:
    LocalValue(Transform& owner, T value) : T(value), owner_(&owner) {}
    LocalValue(const LocalValue&) = default;
    LocalValue& operator=(const LocalValue& o) { return *this = static_cast<const T&>(o); }
    LocalValue& operator=(const T& v);
    LocalValue& operator+=(const T& v) { return *this = static_cast<const T&>(*this) + v; }
    LocalValue& operator-=(const T& v) { return *this = static_cast<const T&>(*this) - v; }

private:
    Transform* owner_;
};

// The local point a parent's InverseTransformPoint gave for one world point, kept by an object
// that is set to the same world position frame after frame (the knife turns on the spot): while the
// parents stand as they were, the same world point gives the same local one.
struct LocalPointMemo {
    std::uint64_t parentVersion = 0; // the parent's worldVersion when kept; 0: nothing kept
    Vector3 world;
    Vector3 local;
};

class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    inline Transform* parent() const; // with GameObject
    std::size_t childCount() const;
    Transform& GetChild(std::size_t index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    LocalValue<Vector3, kLocalPosition> localPosition{*this, {}};
    LocalValue<Quaternion, kLocalRotation> localRotation{*this, Quaternion::Identity()};
    LocalValue<Vector3, kLocalScale> localScale{*this, Vector3::One()};

    // Both local values at once, as writing one and then the other would.
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
        static_cast<Vector3&>(localPosition) = position;
        static_cast<Quaternion&>(localRotation) = rotation;
        Written(kPosition | kRotation);
    }

    // What is kept is answered here; the rest is worked out from the parents.
    Vector3 position() const {
        // Read from one place or the other, so the value is loaded once, wherever it is.
        if (kept_ & (kPosition | kPlainParent))
            return kept_ & kPosition ? worldPosition_ : static_cast<const Vector3&>(localPosition);
        return WorkOutPosition();
    }
    void SetPosition(Vector3 world);
    // The world position and rotation at once, as SetPosition and then SetRotation would set them,
    // with one write: what is kept below is forgotten once, not twice.
    void SetPositionAndRotation(Vector3 world, Quaternion worldRotation);
    // The same, taking the local position from `memo` when it holds this world point (bit for
    // bit) under the parent as it is now, and keeping it there otherwise.
    void SetPositionAndRotation(Vector3 world, Quaternion worldRotation, LocalPointMemo& memo);
    Quaternion rotation() const {
        if (kept_ & kRotation) return worldRotation_;
        return kept_ & kPlainParent ? Quaternion(localRotation) : WorkOutRotation();
    }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { localRotation = Quaternion::Euler(deg); }
    Vector3 lossyScale() const { return kept_ & kScale ? worldScale_ : WorkOutScale(); }

    // Turns by Euler angles (degrees) about the object's own axes.
    void Rotate(Vector3 eulerDeg) { localRotation = localRotation * Quaternion::Euler(eulerDeg); }
    Vector3 TransformPoint(const Vector3& local) const {
        // A collider at the object's origin (every piece and cap) is where the object is, and the
        // world position is usually kept.
        if (IsZeroVector(local) && OriginIsPosition()) return position();
        return WalkPoint(local);
    }
    // The world point of the object's origin (what TransformPoint({0, 0, 0}) gives), written to
    // `out` when it is the world position kept or the local one; false, and nothing written, when
    // it takes more. A piece's collider asks it every step the piece moves.
    bool KeptOrigin(Vector3& out) const {
        if (!(kept_ & (kPosition | kPlainParent)) || !OriginIsPosition()) return false;
        out = kept_ & kPosition ? worldPosition_ : static_cast<const Vector3&>(localPosition);
        return true;
    }
    // There is no parent, or it is Untransformed: the world position and rotation are the local
    // ones. Known from the last time it was asked until the chain above changes.
    bool LocalIsWorld() const { return PlainParent(); }
    // The world scale when it is kept, else null.
    const Vector3* KeptLossyScale() const { return kept_ & kScale ? &worldScale_ : nullptr; }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }

    // Changes whenever a local value of this transform or of a parent is written, or the object
    // changes parent; no two states of any transforms share one. What is worked out from the
    // chain (a collider's world shape) stays good while it stays.
    std::uint64_t worldVersion() const { return worldVersion_; }

    // The world values kept for this transform and everything below it are out of date.
    void ForgetWorld();

    // This transform and every parent sit at the origin, unturned and at scale 1: world and local
    // values are one. The pools' pieces live under such a root, and the physics step moves them
    // every step, so the walks up the chain stop here.
    bool Untransformed() const {
        return kept_ & kUntransformedKnown ? (kept_ & kUntransformed) != 0 : WorkOutUntransformed();
    }

private:
    template <class T, unsigned kPart> friend class LocalValue;
    enum : unsigned {
        kPosition = kLocalPosition,
        kRotation = kLocalRotation,
        kScale = kLocalScale,
        kUntransformedKnown = 8,
        kUntransformed = 16,
        // The parent is Untransformed, or there is none: the world position and rotation are the
        // local ones. Only a change above or of the parent ends it, not a write here.
        kPlainParent = 32,
        kAll = 63,
    };
    // A written position moves this object and everything below; a rotation or a scale changes
    // its own rotation or scale, and everything about the objects below.
    void Written(unsigned part) { Forget(part, part | kPosition | kPlainParent); }
    void Forget(unsigned own, unsigned below);
    [[gnu::noinline]] void ForgetBelow(unsigned below);

    // This transform's own turn and scale take the origin exactly to its local position: both are
    // finite (so the turned zero is a zero), and the position has no -0 a zero could flip to +0.
    bool OriginIsPosition() const {
        const Vector3& p = localPosition;
        const Vector3& s = localScale;
        const Quaternion& q = localRotation;
#if defined(__SSE2__)
        // The same test four values at a time: q + s + p lane by lane (the fourth lanes are w, 0
        // and 0), a lane minus itself, and the positions' bits against those of -0.
        const __m128 pv = LoadLanes(p);
        const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_loadu_ps(&q.x), LoadLanes(s)), pv);
        const __m128 diff = _mm_sub_ps(sum, sum);
        const __m128 negativeZero =
            _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_castps_si128(pv), _mm_set1_epi32(std::int32_t(0x80000000u))));
        return _mm_movemask_ps(_mm_or_ps(_mm_cmpunord_ps(diff, diff), negativeZero)) == 0;
#else
        // Finite values give a finite sum, and x - x of a finite x is 0; an infinity or a NaN
        // anywhere gives NaN (a sum too large to be finite only takes the long way).
        const float probe = q.x + q.y + q.z + q.w + s.x + s.y + s.z + p.x + p.y + p.z;
        if (!(probe - probe == 0)) return false;
        return !(NegativeZero(p.x) || NegativeZero(p.y) || NegativeZero(p.z));
#endif
    }
    static bool NegativeZero(float f) { return std::bit_cast<std::uint32_t>(f) == 0x80000000u; }
    // TransformPoint worked out level by level up the parents.
    Vector3 WalkPoint(Vector3 local) const;

    Vector3 WorkOutPosition() const;
    Quaternion WorkOutRotation() const;
    Vector3 WorkOutScale() const;
    bool WorkOutUntransformed() const;
    bool PlainParent() const { return kept_ & kPlainParent ? true : WorkOutPlainParent(); }
    bool WorkOutPlainParent() const;

    // Undoes this transform's own position, rotation and scale (a zero scale gives 0).
    Vector3 InverseLocal(Vector3 v) const;

    GameObject* owner_;
    std::uint64_t worldVersion_;
    mutable unsigned kept_ = 0; // which of the world values below are good
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
};

template <class T, unsigned kPart> LocalValue<T, kPart>& LocalValue<T, kPart>::operator=(const T& v) {
    static_cast<T&>(*this) = v;
    owner_->Written(kPart);
    return *this;
}

} // namespace engine
