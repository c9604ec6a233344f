#pragma once
// The physics step: once a frame, in the engine's Physics phase (after Updates and tweens), it
// moves the dynamic bodies by Time::deltaTime, then finds which colliders stopped overlapping a
// trigger and sends OnTriggerExit to the components of both objects. Knife blades (SweptBlade)
// are swept over their turn; everything else is tested where it stands at the end of the step.
//
// The events of a step are collected first and delivered after, each through a checked handle:
// a handler may destroy, deactivate or disable anything; the later events to what it turned off
// are dropped. An exception from a handler is logged and the step goes on.
//
// Whoever makes the world (the front end, a test) owns it; Current() answers the newest live one.

#include "platform/physics/Collider.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/NodePoolAllocator.h"
#include "platform/physics/BladeWindows.h"
#include "platform/physics/SweepColumns.h"
#include "platform/physics/SweptBlade.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class SweptBlade;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool HasCurrent();

    Vector3 gravity = {0, -9.81f, 0};
    // Set by a front end that draws nothing (the headless runner): a dynamic body on a layer
    // that meets none moves and falls as always but is not turned, as nothing can meet it and
    // nothing reads how it stands; after its first such step it is not even stepped, and its
    // fall is worked out when it is read (see Rigidbody::IntegrateAll). A window leaves it off.
    bool turnsUnseen = false;

    // One step of dt seconds; the phase hook calls it with Time::deltaTime.
    void Step(float dt);

    std::uint64_t exitsDelivered() const { return exitsDelivered_; }

    // Which layers of objects meet (GameObject::layer): every two do until told otherwise. The
    // colliders of a layer that meets none are left out of the step altogether. Two colliders
    // that stop meeting while they overlap part as if they had moved apart. A layer out of range
    // is refused with a logged error.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

private:
    struct PairState {
        Ref<Collider> first; // in address order
        Ref<Collider> second;
        std::uint64_t seen = 0;
    };
    struct Exit {
        Ref<Collider> a;
        Ref<Collider> b;
    };

    // What a step needs of each live collider but the blades, taken once per step.
    struct Entry {
        Collider* collider;
        const WorldShape* shape; // kept in the collider
        std::uint64_t shapeSerial; // the collider's, when the entry was taken
        BoundingSphere bounds;
        bool trigger;
        std::uint8_t layer;
    };
    static constexpr std::uint32_t kNoRank = ~std::uint32_t{0};

    bool Gather();
    // Gather for the same colliders as last step, in the same order: only what they hold is
    // looked at again.
    bool GatherAgain(bool same);
    [[gnu::noinline]] bool TakeAgain(Entry& e, bool same);
    void FindDiscreteExits();
    void CheckPair(const Entry& p, const Entry& q);
    void FindBladeExits(SweptBlade& blade, BladeWindows& windows);
    [[gnu::noinline]] void FindPasses(SweptBlade& blade, const BladeWindows::Frame& frame, const SweptBlade::Sweep& sweep);
    [[gnu::noinline]] void WalkBladeExits(SweptBlade& blade, const BladeWindows::Frame& frame,
                                          const SweptBlade::Sweep& sweep);
    void TakeBladeHits(SweptBlade& blade);
    BladeWindows::Frame FrameOf(const SweptBlade& blade) const;
    bool BallNear(const SweptBlade& blade, const BladeWindows::Frame& f, std::size_t m, BladeWindows::Ball& b) const;
    bool BallPassed(const SweptBlade& blade, const BladeWindows::Frame& f, BladeWindows::Ball& b) const;
    // Works out the balls of the sweep the blade can pass, as the step would, for `frame`.
    void TakeWindows(const SweptBlade& blade, const BladeWindows::Frame& frame, BladeWindows& windows);
    void Deliver(const Exit& e);
    void DeliverTo(Collider& self, Collider& other);

    bool Meets(int a, int b) const { return (meets_[a] >> b & 1u) != 0; }

    Engine& engine_;
    Subscription hook_;
    // Bit b of a layer's mask: it meets layer b.
    std::array<std::uint32_t, GameObject::kLayerCount> meets_;
    std::uint32_t lonelyLayers_ = 0; // a bit for each layer that meets none
    PhysicsWorld* previous_ = nullptr;
    using PairKey = std::pair<const Collider*, const Collider*>;
    struct PairHash {
        std::size_t operator()(const PairKey& k) const {
            std::size_t a = std::hash<const void*>()(k.first), b = std::hash<const void*>()(k.second);
            return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
        }
    };
    // Trigger pairs overlapping last step; pieces pass through caps all the time, so the pairs'
    // nodes are pooled.
    using PairMap = std::unordered_map<PairKey, PairState, PairHash, std::equal_to<PairKey>,
                                       NodePoolAllocator<std::pair<const PairKey, PairState>>>;
    PairMap pairs_;
    std::vector<Exit> exits_;
    std::vector<Exit> delivering_;
    std::vector<Ref<Component>> listeners_;
    std::vector<Entry> entries_; // room for every enabled collider; this step's are the first entryCount_
    std::uint32_t entryCount_ = 0;
    // The lists and the layers that meet the entries were last gathered from (the version is
    // Collider::EnabledVersion of the layers that meet some); the blades' list is that step's too.
    std::uint64_t gatheredList_ = ~std::uint64_t{0};
    std::uint64_t gatheredMeets_ = 0;
    // What the pairs of the last step were found under besides the entries: the hierarchy (which
    // colliders share a body) and the layers that meet.
    std::uint64_t pairsStructure_ = 0;
    std::uint64_t meetsVersion_ = 0, pairsMeetsVersion_ = 0;
    void SortSweep();
    std::vector<std::uint32_t> unranked_;
    struct NearPair {
        std::uint32_t first, second; // entries
    };
    std::vector<NearPair> near_;
    std::vector<SweptBlade*> blades_; // in the colliders' order
    // What each blade of blades_ keeps of the balls it can pass, in the same order: the sweep's
    // keys and the blade stay the same step after step, only the turn moves on.
    std::vector<BladeWindows> bladeWindows_;
    std::vector<const BladeWindows::Ball*> passable_; // this step's, of one blade
    struct BladeHit {
        std::uint32_t index; // in entries_
        int exits;
    };
    std::vector<BladeHit> bladeHits_;
    // The sweep: the keys of the entries that may meet a trigger, in the order of their low ends.
    SweepColumns columns_;
    std::uint64_t sweepOrder_ = 0; // the number of the sweep's order as the colliders hold it, or 0
    std::uint64_t keysSorted_ = 0; // how many times the sweep's keys were laid out: what they hold can differ
    std::uint64_t serial_ = 0;         // this step's, among the steps of every world
    std::uint64_t previousSerial_ = 0; // this world's step before, or 0
    std::uint64_t exitsDelivered_ = 0;
};

} // namespace engine
