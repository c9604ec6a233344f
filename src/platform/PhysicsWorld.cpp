#include "platform/PhysicsWorld.h"

#include "platform/BladeSweep.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/SweptBlade.h"
#include "platform/Time.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {
PhysicsWorld* current = nullptr;
// Counts the steps of every world, so that what a collider keeps from one step is known for
// the next step of the same world only.
std::uint64_t stepSerials = 0;
constexpr double kPiD = 3.14159265358979323846;
constexpr std::size_t kExitsReserved = 256;
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), previous_(current) {
    // Room for the exits of a busy step (both blades over a full board at top speed), so that
    // a new peak does not allocate in the middle of play.
    exits_.reserve(kExitsReserved);
    delivering_.reserve(kExitsReserved);
    bladeHits_.reserve(kExitsReserved);
    hook_ = engine.AddPhaseHook(FramePhase::Physics, [this] { Step(Time::deltaTime()); });
    current = this;
}

PhysicsWorld::~PhysicsWorld() {
    if (current == this) current = previous_;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (!current) throw std::logic_error("no PhysicsWorld exists; the front end or the test makes one");
    return *current;
}

bool PhysicsWorld::HasCurrent() { return current != nullptr; }

void PhysicsWorld::Step(float dt) {
    ++stepCount_;
    previousSerial_ = serial_;
    serial_ = ++stepSerials;
    // Integration calls no game code, so the list cannot change under it.
    for (Rigidbody* body : Rigidbody::Enabled()) body->Integrate(dt, gravity);
    exits_.clear();
    Gather();
    FindDiscreteExits();
    for (const Entry& e : entries_)
        if (e.blade) FindBladeExits(e);
    // Handlers may change the lists of colliders; the events hold checked handles only. The two
    // lists trade places, so both keep their room and a steady frame allocates nothing.
    delivering_.swap(exits_);
    for (const Exit& e : delivering_) Deliver(e);
    delivering_.clear();
}

namespace {
// The box round every trigger's bounds: a solid collider clear of it meets no trigger.
struct TriggerBox {
    static constexpr float kFar = std::numeric_limits<float>::infinity();
    Vector3 low{kFar, kFar, kFar};
    Vector3 high{-kFar, -kFar, -kFar};
    void Grow(const BoundingSphere& b) { Include(b.center, {b.radius, b.radius, b.radius}); }
    // Everything a blade could meet over a whole turn: its disc about the pivot, as thick as the
    // blade, with a little room for rounding.
    void GrowByBlade(const SweptBlade& blade) {
        const Vector3 axis = blade.pivotAxis(), pivot = blade.pivotPoint();
        const Vector3 centre = pivot + axis * Vector3::Dot(blade.transform().position() - pivot, axis);
        const float outer = std::max(blade.outerRadius, blade.innerRadius), thick = std::max(blade.radius, 0.0f);
        const float room = 1e-3f * (outer + thick) + 1e-4f;
        auto across = [](float a) { return std::sqrt(std::max(0.0f, 1.0f - a * a)); };
        Include(centre, {outer * across(axis.x) + thick + room, outer * across(axis.y) + thick + room,
                         outer * across(axis.z) + thick + room});
    }
    void Include(Vector3 centre, Vector3 reach) {
        low = {std::min(low.x, centre.x - reach.x), std::min(low.y, centre.y - reach.y),
               std::min(low.z, centre.z - reach.z)};
        high = {std::max(high.x, centre.x + reach.x), std::max(high.y, centre.y + reach.y),
                std::max(high.z, centre.z + reach.z)};
    }
    bool Touches(const BoundingSphere& b) const {
        return b.center.x + b.radius >= low.x && b.center.x - b.radius <= high.x && b.center.y + b.radius >= low.y &&
               b.center.y - b.radius <= high.y && b.center.z + b.radius >= low.z && b.center.z - b.radius <= high.z;
    }
};
} // namespace

// The box is grown here, while each collider is at hand, and so is where the last step's sweep
// had it.
void PhysicsWorld::Gather() {
    entries_.clear();
    TriggerBox triggers;
    for (Collider* c : Collider::Enabled()) {
        SweptBlade* blade = c->AsBlade();
        const WorldShape& shape = c->CurrentShape();
        const BoundingSphere bounds = shape.Bounds();
        const bool trigger = c->isTrigger;
        if (blade) triggers.GrowByBlade(*blade);
        else if (trigger) triggers.Grow(bounds);
        const std::uint32_t rank = c->sweepStep_ + 1 == stepCount_ ? c->sweepRank_ : kNoRank;
        // Made in place rather than made aside and copied in: this runs for every collider every step.
        entries_.emplace_back(c, &c->gameObject(), blade, c->attachedRigidbody(), &shape, bounds, rank, trigger);
    }
    triggerLow_ = triggers.low;
    triggerHigh_ = triggers.high;
}

namespace {
// Two colliders of one object, or of one body, move together and never leave each other.
template <class E> bool SameBody(const E& a, const E& b) {
    return a.owner == b.owner || (a.body && a.body == b.body);
}
} // namespace

namespace {
// The coarse test, in the sweep's loop: most pairs the sweep meets are far apart in y or z.
inline bool BoundsApart(const BoundingSphere& a, const BoundingSphere& b) {
    const float reach = a.radius + b.radius;
    const Vector3 d = a.center - b.center;
    return Vector3::Dot(d, d) > reach * reach;
}
} // namespace

void PhysicsWorld::CheckPair(const Entry& p, const Entry& q) {
    if (SameBody(p, q) || !Overlaps(*p.shape, *q.shape)) return;
    // In address order, so a pair keeps its key when a trigger flag changes (a cut piece).
    Collider* t = std::min(p.collider, q.collider, std::less<>());
    Collider* o = std::max(p.collider, q.collider, std::less<>());
    // A piece sits in its cap for many steps: the pair found last step is reached without a lookup.
    // It is still in the map, as only pairs not seen in a step are erased.
    PairState& s = t->pairHintStep_ == previousSerial_ && t->pairHintOther_ == o
                       ? *static_cast<PairState*>(t->pairHint_)
                       : pairs_[PairKey{t, o}];
    if (s.first.Get() != t || s.second.Get() != o) s = {t, o, 0}; // new, or a reused address
    s.seen = stepCount_;
    t->pairHint_ = &s;
    t->pairHintOther_ = o;
    t->pairHintStep_ = serial_;
}


// The sweep's keys in the order of their low ends. Falling pieces left far below the board pair
// with nothing (no trigger, no blade) and are left out. The keys start in the last step's order,
// with the newcomers after them, so the insertion sort has little to do.
void PhysicsWorld::SortSweep() {
    const TriggerBox triggers{triggerLow_, triggerHigh_};
    auto keyOf = [this](std::uint32_t i) {
        const BoundingSphere& b = entries_[i].bounds;
        return SweepKey{b.center.x - b.radius, b.center.x + b.radius, b, i, entries_[i].trigger};
    };
    // Each key goes back to its place of the last step; the places left empty close up after.
    const std::size_t places = order_.size();
    for (SweepKey& k : order_) k.index = kNoRank;
    unranked_.clear();
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.blade || (!e.trigger && !triggers.Touches(e.bounds))) continue;
        // A rank from another world's step (tests run several) may meet a taken place.
        if (e.rank < places && order_[e.rank].index == kNoRank) order_[e.rank] = keyOf(i);
        else unranked_.push_back(i);
    }
    std::size_t kept = 0;
    for (std::size_t n = 0; n < places; ++n) {
        if (order_[n].index == kNoRank) continue;
        if (kept != n) order_[kept] = order_[n];
        ++kept;
    }
    order_.resize(kept);
    for (std::uint32_t i : unranked_) order_.push_back(keyOf(i));
    for (std::size_t n = 1; n < order_.size(); ++n) {
        if (!(order_[n].low < order_[n - 1].low)) continue;
        const SweepKey key = order_[n];
        std::size_t m = n;
        for (; m > 0 && key.low < order_[m - 1].low; --m) order_[m] = order_[m - 1];
        order_[m] = key;
    }
    for (std::size_t n = 0; n < order_.size(); ++n) {
        Collider& c = *entries_[order_[n].index].collider;
        c.sweepRank_ = static_cast<std::uint32_t>(n);
        c.sweepStep_ = stepCount_;
    }
}

void PhysicsWorld::FindDiscreteExits() {
    // Sort and sweep along x: only colliders whose extents overlap in x are looked at closely.
    SortSweep();
    const std::size_t count = order_.size();
    nextTrigger_.resize(count + 1);
    nextTrigger_[count] = count;
    for (std::size_t n = count; n-- > 0;) nextTrigger_[n] = order_[n].trigger ? n : nextTrigger_[n + 1];
    for (std::size_t n = 0; n < count; ++n) {
        const SweepKey& p = order_[n];
        const bool solid = !p.trigger;
        for (std::size_t m = solid ? nextTrigger_[n + 1] : n + 1; m < count && order_[m].low <= p.high;
             m = solid ? nextTrigger_[m + 1] : m + 1) {
            const SweepKey& q = order_[m];
            if (!BoundsApart(p.bounds, q.bounds)) CheckPair(entries_[p.index], entries_[q.index]);
        }
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairState& s = it->second;
        if (s.seen == stepCount_) {
            ++it;
            continue;
        }
        // Gone apart while both are still live: that is an exit. Switched off: nothing.
        if (s.first && s.second && s.first->IsLive() && s.second->IsLive()) {
            bool swap = s.second->isTrigger && !s.first->isTrigger; // the trigger hears first
            exits_.push_back(swap ? Exit{s.second, s.first} : Exit{s.first, s.second});
        }
        it = pairs_.erase(it);
    }
}

void PhysicsWorld::FindBladeExits(const Entry& be) {
    SweptBlade& blade = *be.blade;
    SweptBlade::Sweep sweep = blade.TakeSweep();
    if (!sweep.valid || sweep.to == sweep.from) return;
    Vector3 axis = blade.pivotAxis();
    Vector3 pivot = blade.pivotPoint();
    Vector3 u, v;
    BladeSweep::Basis(axis, u, v);
    double level = Vector3::Dot(blade.transform().position() - pivot, axis);
    double inner = std::max(blade.innerRadius, 0.0f), outer = std::max(blade.outerRadius, blade.innerRadius);
    // Most balls are nowhere near this step's turn; the cone tells without an arc tangent.
    const BladeSweep::Cone cone = BladeSweep::ConeOf(sweep.from, sweep.to, 0.6);

    // Everything the blade could meet is in the sweep's keys; the exits go out in the colliders'
    // order all the same.
    bladeHits_.clear();
    for (const SweepKey& key : order_) {
        if (!blade.isTrigger && !key.trigger) continue;
        const BoundingSphere& bounds = key.bounds;
        Vector3 rel = bounds.center - pivot;
        double z = Vector3::Dot(rel, axis) - level;
        double grown = double(bounds.radius) + blade.radius;
        double reach2 = grown * grown - z * z;
        if (reach2 < 0) continue;
        double x = Vector3::Dot(rel, u), y = Vector3::Dot(rel, v);
        double rho = std::sqrt(x * x + y * y), reach = std::sqrt(reach2);
        if (rho - reach > outer) continue; // beyond the tip
        // A ball clear of the pivot is met within asin(reach / rho) of the blade, which is at most
        // (reach / rho) pi / 2: enough to turn most balls away before the exact half-width.
        if (reach < rho && !BladeSweep::MayExit(cone, x, y, rho, reach / rho * (kPiD / 2))) continue;
        if (SameBody(be, entries_[key.index])) continue;
        double h = BladeSweep::HalfAngle(rho, inner, outer, reach);
        if (h < 0 || h >= kPiD) continue; // never meets, or never leaves: no exit either way
        if (!BladeSweep::MayExit(cone, x, y, rho, h)) continue;
        int n = BladeSweep::CountExits(std::atan2(y, x), sweep.from, sweep.to, h);
        if (n > 0) bladeHits_.push_back({key.index, n});
    }
    std::sort(bladeHits_.begin(), bladeHits_.end(), [](const BladeHit& a, const BladeHit& b) { return a.index < b.index; });
    for (const BladeHit& hit : bladeHits_)
        for (int k = 0; k < hit.exits; ++k) exits_.push_back({entries_[hit.index].collider, &blade});
}

void PhysicsWorld::Deliver(const Exit& e) {
    if (!e.a || !e.b || !e.a->IsLive() || !e.b->IsLive()) return;
    DeliverTo(*e.a, *e.b);
    if (!e.a || !e.b || !e.b->IsLive()) return;
    DeliverTo(*e.b, *e.a);
}

// Every component of the object hears it, enabled or not, as in the engine the game was made for.
void PhysicsWorld::DeliverTo(Collider& self, Collider& other) {
    Ref<Collider> otherRef(&other);
    Ref<GameObject> owner(&self.gameObject());
    // Handlers run no physics, so one list serves every delivery.
    std::vector<Ref<Component>>& listeners = listeners_;
    listeners.clear();
    for (auto& c : self.gameObject().components()) listeners.emplace_back(c.get());
    ++exitsDelivered_;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        Ref<Component>& c = listeners[i];
        if (!otherRef || !owner) return;
        if (!owner->activeInHierarchy()) return;
        if (Component* target = c.Get())
            engine_.CallHook(*target, "OnTriggerExit", [target, &otherRef] { target->OnTriggerExit(*otherRef); });
    }
}

} // namespace engine
