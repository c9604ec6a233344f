#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BladeSweep.h"
#include "platform/physics/LonelyBytes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SweptBlade.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
PhysicsWorld* current = nullptr;
// Counts the steps of every world, so that what a collider keeps from one step is known for
// the next step of the same world only.
std::uint64_t stepSerials = 0;
// Numbers the sweep orders of every world, so that a collider's rank is read only in the order
// it was given in.
std::uint64_t sweepOrders = 0;
constexpr double kPiD = 3.14159265358979323846;
constexpr std::size_t kExitsReserved = 256;
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), previous_(current) {
    meets_.fill(~std::uint32_t{0});
    // Room for the exits of a busy step (both blades over a full board at top speed), so that
    // a new peak does not allocate in the middle of play.
    exits_.reserve(kExitsReserved);
    delivering_.reserve(kExitsReserved);
    bladeHits_.reserve(kExitsReserved);
    passable_.reserve(kExitsReserved);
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

namespace {
bool IsLayer(int layer, const char* ask) {
    if (layer >= 0 && layer < GameObject::kLayerCount) return true;
    Log::Error(std::string(ask) + ": there is no layer " + std::to_string(layer) + "; layers are 0 to " +
               std::to_string(GameObject::kLayerCount - 1));
    return false;
}
} // namespace

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!IsLayer(a, "IgnoreLayerCollision") || !IsLayer(b, "IgnoreLayerCollision")) return;
    auto set = [ignore](std::uint32_t& mask, int bit) {
        mask = ignore ? mask & ~(1u << bit) : mask | (1u << bit);
    };
    set(meets_[a], b);
    set(meets_[b], a);
    ++meetsVersion_;
    lonelyLayers_ = 0;
    for (int layer = 0; layer < GameObject::kLayerCount; ++layer)
        if (meets_[layer] == 0) lonelyLayers_ |= 1u << layer;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (!IsLayer(a, "GetIgnoreLayerCollision") || !IsLayer(b, "GetIgnoreLayerCollision")) return false;
    return !Meets(a, b);
}

void PhysicsWorld::Step(float dt) {
    previousSerial_ = serial_;
    serial_ = ++stepSerials;
    // Integration calls no game code, so the list cannot change under it.
    // Whoever skips its Updates on what a fall worked out looks again when the steps change.
    if (Rigidbody::IntegrateAll(dt, gravity, turnsUnseen ? lonelyLayers_ : 0, turnsUnseen)) engine_.WakeSkippedUpdates();
    exits_.clear();
    // The board's caps stand still step after step, with the pieces on a layer of their own: the
    // same entries make the same sweep and the same pairs as last step, and nothing parts. The
    // pairs' marks stay as they are: the next step that sweeps checks every pair again.
    if (!Gather()) FindDiscreteExits();
    for (std::size_t k = 0; k < blades_.size(); ++k) FindBladeExits(*blades_[k], bladeWindows_[k]);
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
    // Below first: that is where the pieces that fall are left.
    bool Touches(const BoundingSphere& b) const {
        return b.center.y + b.radius >= low.y && b.center.x + b.radius >= low.x && b.center.x - b.radius <= high.x &&
               b.center.y - b.radius <= high.y && b.center.z + b.radius >= low.z && b.center.z - b.radius <= high.z;
    }
};
} // namespace

// Where the last step's sweep had each collider is taken while it is at hand. The blades are
// swept on their own and need no entry. True when the step can keep the last step's sweep and
// pairs: the same triggers in the same order with the same shapes, no solid collider (which
// the blades' moving box lets into the sweep or not), under the same hierarchy and layers.
bool PhysicsWorld::Gather() {
    bool same = sweepOrder_ != 0 && pairsStructure_ == GameObject::StructureVersion() &&
                pairsMeetsVersion_ == meetsVersion_;
    // The colliders of layers that meet nothing are never read: their comings and goings leave
    // the entries as they were.
    const std::uint64_t list = Collider::EnabledVersion(~lonelyLayers_);
    if (gatheredList_ == list && gatheredMeets_ == meetsVersion_) return GatherAgain(same);
    gatheredList_ = list;
    gatheredMeets_ = meetsVersion_;
    const std::vector<Collider*>& enabled = Collider::Enabled();
    const std::uint8_t* const layers = Collider::EnabledLayers().data();
    // Written through a pointer into room made first: a push for every collider every step
    // checks the room each time. The room is never given back, as making it again would clear
    // all of it every step.
    if (entries_.size() < enabled.size()) entries_.resize(enabled.size());
    Entry* out = entries_.data();
    blades_.clear();
    auto take = [&](std::size_t i, std::uint8_t layer) {
        Collider* c = enabled[i];
        if (SweptBlade* blade = c->AsBlade()) {
            blades_.push_back(blade);
            return;
        }
        const WorldShape& shape = c->CurrentShape();
        // Past last step's count the slot holds an older step's entry: the count tells apart.
        same = same && c->isTrigger && out->trigger && out->collider == c &&
               out->shapeSerial == c->shapeSerial_ && out->layer == layer;
        out->collider = c;
        out->shape = &shape;
        out->shapeSerial = c->shapeSerial_;
        out->bounds = shape.Bounds();
        out->trigger = c->isTrigger;
        out->layer = layer;
        ++out;
    };
    // A collider that meets nothing is not read at all; the pieces, on such a layer, come in
    // long runs, which are passed over sixteen at a time.
    const std::uint32_t* const meets = meets_.data();
    const LonelyBytes lonely(lonelyLayers_);
    const std::size_t n = enabled.size();
    std::size_t i = 0;
    for (; lonely.usable && i + 16 <= n; i += 16)
        for (std::uint32_t rest = lonely.OthersAmong(layers + i); rest != 0; rest &= rest - 1) {
            const std::size_t k = i + static_cast<std::size_t>(std::countr_zero(rest));
            take(k, layers[k]);
        }
    for (; i < n; ++i)
        if (meets[layers[i]] != 0) take(i, layers[i]);
    const auto count = static_cast<std::uint32_t>(out - entries_.data());
    same = same && count == entryCount_;
    if (bladeWindows_.size() < blades_.size()) bladeWindows_.resize(blades_.size());
    entryCount_ = count;
    pairsStructure_ = GameObject::StructureVersion();
    pairsMeetsVersion_ = meetsVersion_;
    return same;
}

// The entries name the colliders of this step already, in order, with their layers; the blades
// are those of the last step too.
bool PhysicsWorld::GatherAgain(bool same) {
    Entry* const entries = entries_.data();
    // A cap that stands as it stood passes with a few loads: its kept shape answers, with the
    // same serial, and the entry holds what it held. The shape is always the one kept in the
    // collider, so the entry's pointer to it stays good.
    bool triggers = true;
    for (Entry *e = entries, *const end = entries + entryCount_; e != end; ++e) {
        const Collider* c = e->collider;
        if (c->KeptShapeHolds() && e->shapeSerial == c->shapeSerial_ && e->trigger == c->isTrigger) [[likely]] {
            triggers = triggers & e->trigger;
            continue;
        }
        same = TakeAgain(*e, same);
    }
    same = same && triggers;
    pairsStructure_ = GameObject::StructureVersion();
    pairsMeetsVersion_ = meetsVersion_;
    return same;
}

// An entry whose collider changed since it was taken.
bool PhysicsWorld::TakeAgain(Entry& e, bool same) {
    const Collider* c = e.collider;
    const WorldShape& shape = c->CurrentShape();
    if (e.shapeSerial != c->shapeSerial_ || e.trigger != c->isTrigger) {
        same = same && e.trigger && c->isTrigger && e.shapeSerial == c->shapeSerial_;
        e.shapeSerial = c->shapeSerial_;
        e.shape = &shape;
        e.bounds = shape.Bounds();
        e.trigger = c->isTrigger;
    }
    return same && e.trigger;
}

namespace {
// Two colliders of one object, or of one body, move together and never leave each other.
// Asked of the few pairs that come close, so it is not worked out for every collider.
inline bool SameBody(const Collider& a, const Collider& b) {
    if (&a.gameObject() == &b.gameObject()) return true;
    const Rigidbody* body = a.attachedRigidbody();
    return body && body == b.attachedRigidbody();
}

// Nearly every pair is two balls: tested here as Overlaps tests them, without the call.
inline bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.core == WorldShape::Core::Point && b.core == WorldShape::Core::Point)
        return (a.a - b.a).Magnitude() <= a.radius + b.radius;
    return Overlaps(a, b);
}
} // namespace

void PhysicsWorld::CheckPair(const Entry& p, const Entry& q) {
    if (!Meets(p.layer, q.layer) || SameBody(*p.collider, *q.collider) || !ShapesOverlap(*p.shape, *q.shape)) return;
    // In address order, so a pair keeps its key when a trigger flag changes (a cut piece).
    Collider* t = std::min(p.collider, q.collider, std::less<>());
    Collider* o = std::max(p.collider, q.collider, std::less<>());
    // A piece sits in its cap for many steps: the pair found last step is reached without a lookup.
    // It is still in the map, as only pairs not seen in a step are erased.
    PairState& s = t->pairHintStep_ == previousSerial_ && t->pairHintOther_ == o
                       ? *static_cast<PairState*>(t->pairHint_)
                       : pairs_[PairKey{t, o}];
    if (s.first.Get() != t || s.second.Get() != o) s = {t, o, 0}; // new, or a reused address
    s.seen = serial_;
    t->pairHint_ = &s;
    t->pairHintOther_ = o;
    t->pairHintStep_ = serial_;
}

// The sweep's keys in the order of their low ends. Falling pieces left far below the board pair
// with nothing (no trigger, no blade) and are left out. The keys start in the last step's order,
// with the newcomers after them, so the insertion sort has little to do.
void PhysicsWorld::SortSweep() {
    // The loops work on local pointers: a key's flag is written as a char, which for all the
    // compiler knows could change the vectors' own pointers.
    const Entry* const entries = entries_.data();
    const std::uint32_t count = entryCount_;
    // The box is grown in a loop of its own, which calls nothing and keeps it in registers.
    TriggerBox triggers;
    for (SweptBlade* blade : blades_) triggers.GrowByBlade(*blade);
    for (std::uint32_t i = 0; i < count; ++i)
        if (entries[i].trigger) triggers.Grow(entries[i].bounds);
    SweepColumns& columns = columns_;
    ++keysSorted_;
    // Each key goes back to its place of the last step; the places left empty close up after.
    const std::size_t places = columns.size();
    columns.Reserve(std::max<std::size_t>(places, count));
    columns.Free(places);
    // Room for every entry first: the loop then calls nothing, and keeps the columns' pointers
    // in registers.
    unranked_.resize(count);
    std::uint32_t* const unranked = unranked_.data();
    std::size_t newcomers = 0, placed = 0;
    const SweepColumns::Places slots = columns.places();
    const std::uint64_t order = sweepOrder_;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Entry& e = entries[i];
        if (!e.trigger && !triggers.Touches(e.bounds)) continue;
        // Where the last sweep had it, if it was in that sweep. Ranks are unique within an order;
        // the check only keeps a wrong one harmless.
        const Collider& c = *e.collider;
        const std::uint32_t rank = c.sweepOrder_ == order ? c.sweepRank_ : kNoRank;
        if (rank < places && slots.index[rank] == SweepColumns::kFree) {
            slots.Place(rank, i, e.bounds, e.trigger);
            ++placed;
        } else {
            unranked[newcomers++] = i;
        }
    }
    // Every place taken again, as on most steps: there is nothing to close up.
    std::size_t kept = placed == places ? places : columns.CloseUp(places);
    bool moved = kept != places || newcomers != 0;
    for (std::size_t k = 0; k < newcomers; ++k) {
        const std::uint32_t i = unranked[k];
        slots.Place(kept++, i, entries[i].bounds, entries[i].trigger);
    }
    if (columns.SortByLow(kept)) moved = true;
    columns.Resize(kept);
    // The same colliders in the same places as last step hold their ranks already; otherwise the
    // order gets a new number, which leaves every collider gone from it behind.
    if (!moved && sweepOrder_ != 0) return;
    sweepOrder_ = ++sweepOrders;
    for (std::size_t n = 0; n < kept; ++n) {
        Collider& c = *entries[columns.index(n)].collider;
        c.sweepRank_ = static_cast<std::uint32_t>(n);
        c.sweepOrder_ = sweepOrder_;
    }
}

void PhysicsWorld::FindDiscreteExits() {
    // Sort and sweep along one axis: only colliders whose extents overlap along it are looked at
    // closely.
    SortSweep();
    // A solid collider only pairs with triggers. The close pairs are noted first and checked
    // after, in the same order: a walk that calls nothing keeps its values in registers.
    const SweepColumns& columns = columns_;
    const std::size_t count = columns.size();
    std::size_t found = 0;
    for (std::size_t n = 0; n < count; ++n) {
        // A walk notes at most every key after its own.
        if (near_.size() < found + (count - n)) near_.resize(std::max(found + (count - n), 2 * near_.size()));
        NearPair* const out = near_.data();
        const std::uint32_t first = columns.index(n);
        columns.ForEachNear(n, !columns.trigger(n), [&](std::size_t m) {
            out[found++] = {first, columns.index(m)};
        });
    }
    const Entry* const entries = entries_.data();
    for (std::size_t k = 0; k < found; ++k) CheckPair(entries[near_[k].first], entries[near_[k].second]);
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairState& s = it->second;
        if (s.seen == serial_) {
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

BladeWindows::Frame PhysicsWorld::FrameOf(const SweptBlade& blade) const {
    BladeWindows::Frame f;
    f.blade = &blade;
    f.keys = keysSorted_;
    f.structure = GameObject::StructureVersion();
    f.meets = meetsVersion_;
    f.pivot = blade.pivotPoint();
    f.axis = blade.pivotAxis();
    f.level = Vector3::Dot(blade.transform().position() - f.pivot, f.axis);
    f.inner = std::max(blade.innerRadius, 0.0f);
    f.outer = std::max(blade.outerRadius, blade.innerRadius);
    f.thickness = blade.radius;
    f.layer = blade.layer();
    f.trigger = blade.isTrigger;
    return f;
}

// What a step works out of the ball of key m seen from the blade's pivot, as far as its reach;
// false when it is out of the blade's reach.
bool PhysicsWorld::BallNear(const SweptBlade& blade, const BladeWindows::Frame& f, std::size_t m,
                            BladeWindows::Ball& b) const {
    const SweepColumns& columns = columns_;
    const BoundingSphere bounds = columns.bounds(m);
    Vector3 rel = bounds.center - f.pivot;
    double grown = double(bounds.radius) + double(f.thickness);
    double x = Vector3::Dot(rel, blade.acrossU()), y = Vector3::Dot(rel, blade.acrossV());
    double z = Vector3::Dot(rel, f.axis) - double(f.level);
    double reach2 = grown * grown - z * z;
    if (reach2 < 0) return false;
    double rho = std::sqrt(x * x + y * y), reach = std::sqrt(reach2);
    if (rho - reach > double(f.outer)) return false; // beyond the tip
    b = {static_cast<std::uint32_t>(m), columns.index(m), x, y, rho, reach, 0, 0};
    return true;
}

// Its half-width; false when no turn makes it leave the blade.
bool PhysicsWorld::BallPassed(const SweptBlade& blade, const BladeWindows::Frame& f, BladeWindows::Ball& b) const {
    if (!Meets(f.layer, entries_[b.index].layer) || SameBody(blade, *entries_[b.index].collider)) return false;
    b.h = BladeSweep::HalfAngle(b.rho, double(f.inner), double(f.outer), b.reach);
    return !(b.h < 0 || b.h >= kPiD); // never meets, or never leaves: no exit either way
}

namespace {
// Most balls are nowhere near a step's turn; the cone tells without an arc tangent. A ball clear of
// the pivot is met within asin(reach / rho) of the blade, which is at most (reach / rho) pi / 2:
// enough to turn most balls away before the exact half-width.
bool MayEndNear(const BladeSweep::Cone& cone, const BladeWindows::Ball& b) {
    return !(b.reach < b.rho) || BladeSweep::MayExit(cone, b.x, b.y, b.rho, b.reach / b.rho * (kPiD / 2));
}
bool MayEnd(const BladeSweep::Cone& cone, const BladeWindows::Ball& b) {
    return BladeSweep::MayExit(cone, b.x, b.y, b.rho, b.h);
}
} // namespace

// Every ball the blade can pass, with its angle about the pivot.
void PhysicsWorld::TakeWindows(const SweptBlade& blade, const BladeWindows::Frame& f, BladeWindows& windows) {
    windows.Reset(f);
    BladeWindows::Ball b;
    for (std::size_t m = 0; m < columns_.size(); ++m)
        if ((f.trigger || columns_.trigger(m)) && BallNear(blade, f, m, b) && BallPassed(blade, f, b)) {
            b.angle = std::atan2(b.y, b.x);
            windows.Add(b);
        }
    windows.Sort();
}

void PhysicsWorld::FindBladeExits(SweptBlade& blade, BladeWindows& windows) {
    SweptBlade::Sweep sweep = blade.TakeSweep();
    if (!sweep.valid || sweep.to == sweep.from) return;
    const BladeWindows::Frame frame = FrameOf(blade);
    // Keys that change every step (solid colliders moving among them) are walked over every step.
    if (!windows.Holds(frame) && !windows.HeldSince(frame)) return WalkBladeExits(blade, frame, sweep);
    if (!windows.Holds(frame)) TakeWindows(blade, frame, windows);
    // Most steps no pass can end.
    passable_.clear();
    windows.Passable(sweep.from, sweep.to, passable_);
    if (!passable_.empty()) FindPasses(blade, frame, sweep);
}

// Each ball that may be passed is let through by the same tests as in the walk, so the same
// exits come out.
void PhysicsWorld::FindPasses(SweptBlade& blade, const BladeWindows::Frame& frame, const SweptBlade::Sweep& sweep) {
    const BladeSweep::Cone cone = BladeSweep::ConeOf(sweep.from, sweep.to, 0.6);
    const SweepColumns::SectorTest sector(columns_, frame.pivot, blade.acrossU(), blade.acrossV(), double(frame.thickness),
                                          BladeSweep::SectorOf(sweep.from, sweep.to, double(frame.outer), cone));
    bladeHits_.clear();
    for (const BladeWindows::Ball* ball : passable_) {
        const BladeWindows::Ball& b = *ball;
        if (!sector.MayMeet(b.key) || !MayEndNear(cone, b) || !MayEnd(cone, b)) continue;
        int n = BladeSweep::CountExits(b.angle, sweep.from, sweep.to, b.h);
        if (n > 0) bladeHits_.push_back({b.index, n});
    }
    TakeBladeHits(blade);
}

void PhysicsWorld::WalkBladeExits(SweptBlade& blade, const BladeWindows::Frame& frame, const SweptBlade::Sweep& sweep) {
    const BladeSweep::Cone cone = BladeSweep::ConeOf(sweep.from, sweep.to, 0.6);
    const BladeSweep::Sector sector = BladeSweep::SectorOf(sweep.from, sweep.to, double(frame.outer), cone);
    // Everything the blade could meet is in the sweep's keys. Most balls are outside the box of
    // this step's turn; the columns tell four at a time.
    bladeHits_.clear();
    const SweepColumns& columns = columns_;
    columns.ForEachInSector(columns.size(), frame.pivot, blade.acrossU(), blade.acrossV(), double(frame.thickness), sector,
                            !frame.trigger, [&](std::size_t m) {
                                BladeWindows::Ball b;
                                if (!BallNear(blade, frame, m, b) || !MayEndNear(cone, b) || !BallPassed(blade, frame, b) ||
                                    !MayEnd(cone, b))
                                    return;
                                int n = BladeSweep::CountExits(std::atan2(b.y, b.x), sweep.from, sweep.to, b.h);
                                if (n > 0) bladeHits_.push_back({b.index, n});
                            });
    TakeBladeHits(blade);
}

// The exits go out in the colliders' order.
void PhysicsWorld::TakeBladeHits(SweptBlade& blade) {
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
    // A component without a handler of its own has nothing to hear, and taking a checked handle
    // to it is what a delivery costs most.
    for (auto& c : self.gameObject().components())
        if (!c->quietTriggerExit_) listeners.emplace_back(c.get());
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
