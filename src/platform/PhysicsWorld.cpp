#include "platform/PhysicsWorld.h"

#include "platform/BladeSweep.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/SweptBlade.h"
#include "platform/Time.h"

#include <stdexcept>

namespace engine {

namespace {
PhysicsWorld* current = nullptr;

bool IsBlade(const Collider& c) { return dynamic_cast<const SweptBlade*>(&c) != nullptr; }

// Two colliders of one object, or of one body, move together and never leave each other.
bool SameBody(const Collider& a, const Collider& b) {
    if (&a.gameObject() == &b.gameObject()) return true;
    Rigidbody* ra = a.attachedRigidbody();
    return ra && ra == b.attachedRigidbody();
}
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), previous_(current) {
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
    FindDiscreteExits();
    FindBladeExits();
    // Handlers may change the lists of colliders; the events hold checked handles only.
    std::vector<Exit> exits;
    exits.swap(exits_);
    for (const Exit& e : exits) Deliver(e);
}

void PhysicsWorld::FindDiscreteExits() {
    const std::vector<Collider*>& all = Collider::Enabled();
    bounds_.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) bounds_[i] = all[i]->Bounds();

    for (std::size_t i = 0; i < all.size(); ++i) {
        Collider& t = *all[i];
        if (!t.isTrigger || IsBlade(t)) continue;
        for (std::size_t j = 0; j < all.size(); ++j) {
            Collider& o = *all[j];
            if (j == i || IsBlade(o) || (o.isTrigger && j < i)) continue; // trigger pairs once
            float reach = bounds_[i].radius + bounds_[j].radius;
            Vector3 d = bounds_[i].center - bounds_[j].center;
            if (Vector3::Dot(d, d) > reach * reach || SameBody(t, o)) continue;
            if (!Overlaps(t.Shape(), o.Shape())) continue;
            PairState& s = pairs_[PairKey{&t, &o}];
            if (s.trigger.Get() != &t || s.other.Get() != &o) s = {&t, &o, 0}; // new, or a reused address
            s.seen = stepCount_;
        }
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairState& s = it->second;
        if (s.seen == stepCount_) {
            ++it;
            continue;
        }
        // Gone apart while both are still live: that is an exit. Switched off: nothing.
        if (s.trigger && s.other && s.trigger->IsLive() && s.other->IsLive()) exits_.push_back({s.trigger, s.other});
        it = pairs_.erase(it);
    }
}

void PhysicsWorld::FindBladeExits() {
    // Copy: TakeSweep calls no game code, but keep the walk independent of the list anyway.
    std::vector<SweptBlade*> blades;
    for (Collider* c : Collider::Enabled())
        if (auto* b = dynamic_cast<SweptBlade*>(c)) blades.push_back(b);
    for (SweptBlade* b : blades) FindBladeExits(*b);
}

void PhysicsWorld::FindBladeExits(SweptBlade& blade) {
    SweptBlade::Sweep sweep = blade.TakeSweep();
    if (!sweep.valid || sweep.to == sweep.from) return;
    Vector3 axis = blade.pivotAxis();
    Vector3 pivot = blade.pivotPoint();
    Vector3 u, v;
    BladeSweep::Basis(axis, u, v);
    double level = Vector3::Dot(blade.transform().position() - pivot, axis);
    double inner = std::max(blade.innerRadius, 0.0f), outer = std::max(blade.outerRadius, blade.innerRadius);

    for (Collider* c : Collider::Enabled()) {
        Collider& o = *c;
        if (IsBlade(o) || (!blade.isTrigger && !o.isTrigger) || SameBody(blade, o)) continue;
        BoundingSphere bs = o.Bounds();
        Vector3 rel = bs.center - pivot;
        double z = Vector3::Dot(rel, axis) - level;
        double reach2 = double(bs.radius + blade.radius) * double(bs.radius + blade.radius) - z * z;
        if (reach2 < 0) continue;
        double x = Vector3::Dot(rel, u), y = Vector3::Dot(rel, v);
        double rho = std::sqrt(x * x + y * y), reach = std::sqrt(reach2);
        if (rho - reach > outer) continue; // beyond the tip
        double h = BladeSweep::HalfAngle(rho, inner, outer, reach);
        int n = BladeSweep::CountExits(std::atan2(y, x), sweep.from, sweep.to, h);
        for (int k = 0; k < n; ++k) exits_.push_back({&o, &blade});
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
    std::vector<Ref<Component>> listeners;
    for (auto& c : self.gameObject().components()) listeners.emplace_back(c.get());
    ++exitsDelivered_;
    for (Ref<Component>& c : listeners) {
        if (!otherRef || !owner) return;
        if (!owner->activeInHierarchy()) return;
        if (Component* target = c.Get())
            engine_.CallHook(*target, "OnTriggerExit", [target, &otherRef] { target->OnTriggerExit(*otherRef); });
    }
}

} // namespace engine
