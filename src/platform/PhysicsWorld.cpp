#include "platform/PhysicsWorld.h"

#include "platform/BladeSweep.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/SweptBlade.h"
#include "platform/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
PhysicsWorld* current = nullptr;
constexpr double kPiD = 3.14159265358979323846;
constexpr std::size_t kExitsReserved = 256;
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), previous_(current) {
    // Room for the exits of a busy step (both blades over a full board at top speed), so that
    // a new peak does not allocate in the middle of play.
    exits_.reserve(kExitsReserved);
    delivering_.reserve(kExitsReserved);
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

void PhysicsWorld::Gather() {
    entries_.clear();
    for (Collider* c : Collider::Enabled()) {
        SweptBlade* blade = c->AsBlade();
        WorldShape shape = c->Shape();
        entries_.push_back({c, &c->gameObject(), blade, c->attachedRigidbody(), shape, shape.Bounds(), c->isTrigger});
    }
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
    if (SameBody(p, q) || !Overlaps(p.shape, q.shape)) return;
    // In address order, so a pair keeps its key when a trigger flag changes (a cut piece).
    Collider* t = std::min(p.collider, q.collider, std::less<>());
    Collider* o = std::max(p.collider, q.collider, std::less<>());
    PairState& s = pairs_[PairKey{t, o}];
    if (s.first.Get() != t || s.second.Get() != o) s = {t, o, 0}; // new, or a reused address
    s.seen = stepCount_;
}

void PhysicsWorld::FindDiscreteExits() {
    // Sort and sweep along x: only colliders whose extents overlap in x are looked at closely.
    // The low ends are sorted with their entries' indexes, so the sort never touches the entries.
    order_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].blade)
            order_.push_back({entries_[i].bounds.center.x - entries_[i].bounds.radius, i, entries_[i].trigger});
    std::sort(order_.begin(), order_.end(), [](const SweepKey& a, const SweepKey& b) { return a.low < b.low; });
    const std::size_t count = order_.size();
    nextTrigger_.resize(count + 1);
    nextTrigger_[count] = count;
    for (std::size_t n = count; n-- > 0;) nextTrigger_[n] = order_[n].trigger ? n : nextTrigger_[n + 1];
    for (std::size_t n = 0; n < count; ++n) {
        const Entry& p = entries_[order_[n].index];
        const bool solid = !order_[n].trigger;
        float high = p.bounds.center.x + p.bounds.radius;
        for (std::size_t m = solid ? nextTrigger_[n + 1] : n + 1; m < count && order_[m].low <= high;
             m = solid ? nextTrigger_[m + 1] : m + 1) {
            const Entry& q = entries_[order_[m].index];
            if (!BoundsApart(p.bounds, q.bounds)) CheckPair(p, q);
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

    for (const Entry& o : entries_) {
        if (o.blade || (!blade.isTrigger && !o.trigger)) continue;
        Vector3 rel = o.bounds.center - pivot;
        double z = Vector3::Dot(rel, axis) - level;
        double grown = double(o.bounds.radius) + blade.radius;
        double reach2 = grown * grown - z * z;
        if (reach2 < 0) continue;
        double x = Vector3::Dot(rel, u), y = Vector3::Dot(rel, v);
        double rho = std::sqrt(x * x + y * y), reach = std::sqrt(reach2);
        if (rho - reach > outer) continue; // beyond the tip
        // A ball clear of the pivot is met within asin(reach / rho) of the blade, which is at most
        // (reach / rho) pi / 2: enough to turn most balls away before the exact half-width.
        if (reach < rho && !BladeSweep::MayExit(cone, x, y, rho, reach / rho * (kPiD / 2))) continue;
        if (SameBody(be, o)) continue;
        double h = BladeSweep::HalfAngle(rho, inner, outer, reach);
        if (h < 0 || h >= kPiD) continue; // never meets, or never leaves: no exit either way
        if (!BladeSweep::MayExit(cone, x, y, rho, h)) continue;
        int n = BladeSweep::CountExits(std::atan2(y, x), sweep.from, sweep.to, h);
        for (int k = 0; k < n; ++k) exits_.push_back({o.collider, &blade});
    }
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
