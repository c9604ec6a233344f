/*
 * Keeps tween records in two pools, one for plain tweens and one for sequences, and lets handles
 * name them by slot and generation. Allocate takes a free record and lists it in active_;
 * KillRecord raises the generation, so old handles and entries stop matching, and queues the slot
 * in dead_. FlushDead gives queued slots back to their pool, but only while updating_ is zero,
 * since a callback may still be running out of a record. Entries of ended or nested tweens can
 * stay in active_, counted as stale, until a sweep drops them.
 */
#include "platform/tweens/TweenService.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
TweenService* current = nullptr;
struct LiveService {
    const TweenService* service;
    std::uint32_t serial;
};
std::vector<LiveService> liveServices; // usually one
std::uint32_t lastSerial = 0;
// Set in a slot number, this bit picks the sequence pool, and the remaining 31 bits are the index:
// sequence 3 has slot 0x80000003.
constexpr std::uint32_t kSequenceBit = 0x80000000u;
constexpr std::size_t kSequenceItemReserve = 16;
constexpr std::size_t kDefaultTweens = 256, kDefaultSequences = 16;
} // namespace

TweenService::TweenService() : serial_(++lastSerial) {
    Reserve(kDefaultTweens, kDefaultSequences);
    liveServices.push_back({this, serial_});
    current = this;
}

TweenService::TweenService(Engine& engine) : TweenService() { Attach(engine); }

TweenService::~TweenService() {
    // The hook's lambda holds this service, so it is dropped before anything else.
    hook_.Reset();
    std::erase_if(liveServices, [this](const LiveService& l) { return l.service == this; });
    if (current == this) current = nullptr;
}

// The address alone is not enough, since a new service may be built where a destroyed one stood;
// the serial tells them apart. The pointer is only compared, never followed.
bool TweenService::IsLive(const TweenService* service, std::uint32_t serial) {
    for (const LiveService& l : liveServices)
        if (l.service == service && l.serial == serial) return true;
    return false;
}

TweenService& TweenService::Current() {
    if (!current) {
        Log::Error("no TweenService exists; the front end creates one before the first scene");
        std::abort();
    }
    return *current;
}

bool TweenService::HasCurrent() { return current != nullptr; }

void TweenService::Attach(Engine& engine) {
    hook_ = engine.AddPhaseHook(FramePhase::Tweens, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void TweenService::Reserve(std::size_t tweens, std::size_t sequences) {
    const std::size_t want[2] = {tweens, sequences};
    for (int p = 0; p < 2; ++p) {
        Pool& pool = pools_[p];
        const std::size_t have = pool.records.size();
        // Pools only grow. New records take the indices after the existing ones, so slots already
        // handed out keep their meaning.
        if (want[p] <= have) continue;
        pool.free.reserve(want[p]);
        for (std::size_t i = have; i < want[p]; ++i) {
            TweenRecord& r = pool.records.emplace_back();
            r.slot = static_cast<std::uint32_t>(i) | (p == 1 ? kSequenceBit : 0);
            if (p == 1) r.items.reserve(kSequenceItemReserve);
        }
        // Pushed from the top down, so a fresh pool hands out its lowest slots first.
        for (std::size_t i = want[p]; i-- > have;) pool.free.push_back(static_cast<std::uint32_t>(i));
    }
    const std::size_t total = pools_[0].records.size() + pools_[1].records.size();
    active_.reserve(total);
    dead_.reserve(total);
}

TweenRecord& TweenService::RecordAt(std::uint32_t slot) {
    Pool& pool = pools_[slot & kSequenceBit ? 1 : 0];
    return pool.records[slot & ~kSequenceBit];
}

// Gives null for an index out of range, a dead record, or a generation left from an earlier use of
// the slot.
TweenRecord* TweenService::Resolve(std::uint32_t slot, std::uint32_t generation) {
    Pool& pool = pools_[slot & kSequenceBit ? 1 : 0];
    const std::uint32_t index = slot & ~kSequenceBit;
    if (index >= pool.records.size()) return nullptr;
    TweenRecord& r = pool.records[index];
    return r.alive && r.generation == generation ? &r : nullptr;
}

const TweenRecord* TweenService::Resolve(std::uint32_t slot, std::uint32_t generation) const {
    return const_cast<TweenService*>(this)->Resolve(slot, generation);
}

TweenRecord& TweenService::Allocate(bool sequence) {
    Pool& pool = pools_[sequence ? 1 : 0];
    if (pool.free.empty()) {
        if (!pool.warned) {
            Log::Warning(std::string("tween pool of ") + (sequence ? "sequences" : "tweens") + " grew beyond its " +
                         std::to_string(pool.records.size()) + " reserved records");
            pool.warned = true;
        }
        std::size_t want[2] = {pools_[0].records.size(), pools_[1].records.size()};
        // Doubles the pool that ran out, with a floor of 16, and asks for the other at its present
        // size, which Reserve leaves alone: 256 tweens become 512.
        want[sequence ? 1 : 0] = std::max<std::size_t>(16, pool.records.size() * 2);
        Reserve(want[0], want[1]);
    }
    const std::uint32_t index = pool.free.back();
    pool.free.pop_back();
    TweenRecord& r = pool.records[index];
    r.alive = true;
    r.kind = sequence ? TweenKind::Sequence : TweenKind::Getter;
    r.ease = sequence ? Ease::Linear : defaultEase_;
    ++pool.live;
    active_.push_back({&r, r.generation});
    return r;
}

void TweenService::FlushDead() {
    // While a pass or callback runs, code further up the stack may still hold a reference to a
    // dead record, so clearing it has to wait.
    if (updating_ > 0) return;
    for (std::uint32_t slot : dead_) {
        TweenRecord& r = RecordAt(slot);
        r.Clear();
        pools_[slot & kSequenceBit ? 1 : 0].free.push_back(slot & ~kSequenceBit);
    }
    dead_.clear();
    // The pass skips the entries of tweens that ended or joined a sequence; they are cleared out
    // once they come to a quarter of the list, not every frame a piece is cut.
    if (staleEntries_ > 0 && staleEntries_ * 4 >= active_.size()) {
        // With 100 entries this runs once 25 are stale. Nested records are alive but belong to
        // their sequence, so they go as well.
        std::erase_if(active_, [](const Entry& e) {
            const TweenRecord* r = e.Live();
            return !r || r->nested;
        });
        staleEntries_ = 0;
    }
}

bool TweenService::Unlist(const TweenRecord& r) {
    // A sequence is built right after its tweens are made: theirs are among the last entries.
    constexpr std::size_t kLooked = 8;
    const std::size_t end = active_.size();
    // With 300 entries and no walk under way this looks at indices 299 down to 292. Erasing shifts
    // the entries behind it, so the search stops at walkedEntries_ to keep a running walk from
    // skipping one.
    const std::size_t from = std::max(walkedEntries_, end > kLooked ? end - kLooked : 0);
    for (std::size_t k = end; k-- > from;) {
        if (active_[k].record != &r || active_[k].generation != r.generation) continue;
        active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    }
    return false;
}

void TweenService::FireNow(const std::function<void()>& cb, const char* which) {
    // Holds off FlushDead while the callback runs: the function object may live in the very record
    // that the callback kills.
    ++updating_;
    try {
        cb();
    } catch (const std::exception& ex) {
        Log::Error(std::string("exception in a tween's ") + which + " callback: " + ex.what());
    } catch (...) {
        Log::Error(std::string("exception in a tween's ") + which + " callback: unknown exception");
    }
    --updating_;
}

void TweenService::NoteLostTargets(TweenRecord& seq) {
    for (SequenceItem& item : seq.items) {
        TweenRecord* child = item.Live();
        if (!child) continue;
        // Only marks the child; it is not killed here, and a nested sequence is searched in turn.
        if (child->TargetGone()) child->targetLost = true;
        if (child->kind == TweenKind::Sequence) NoteLostTargets(*child);
    }
}

void TweenService::KillRecord(TweenRecord& r, bool complete) {
    if (!r.alive) return;
    // A record already completing is not completed again, so a kill from inside its own completion
    // goes straight to the end of its life.
    if (complete && !r.endless() && !r.completing) {
        CompleteRecord(r);
        if (!r.alive) return;
    }
    // The record is dead and its generation raised before OnKill fires, so a callback that kills
    // the same tween again finds nothing to do.
    r.alive = false;
    r.timeOnlyKey = 0;
    if (++r.generation == 0) r.generation = 1; // 0 is no tween's (timeOnlyKey)
    --pools_[r.kind == TweenKind::Sequence ? 1 : 0].live;
    dead_.push_back(r.slot);
    if (!r.nested) ++staleEntries_; // a nested one's entry went stale when it joined its sequence
    Fire(r.onKill, "OnKill");
    for (SequenceItem& item : r.items) {
        if (item.isCallback) continue;
        // Children end with their sequence without completing one by one; a completing kill has
        // already sent the whole timeline to its end above.
        if (TweenRecord* child = item.Live()) KillRecord(*child, false);
    }
}

void TweenService::CompleteRecord(TweenRecord& r) {
    if (!r.alive || r.endless() || r.completing) return;
    // A tween that never began still needs its start set up before it can be sent to its end.
    // Startup may kill it, hence the check.
    if (!r.started) {
        Startup(r, false);
        if (!r.alive) return;
    }
    r.delayLeft = 0;
    r.NoteSettings();
    const double prev = r.elapsed;
    r.elapsed = r.TotalTime();
    // A lost target is skipped, but the record still finishes. The seek can end the record too, so
    // alive is asked again before Finish.
    if (!r.TargetGone()) Seek(r, prev, r.elapsed, false);
    if (!r.alive) return;
    r.completedLoops = r.loops;
    Finish(r);
}

void TweenService::RestartRecord(TweenRecord& r) {
    r.paused = false;
    r.delayLeft = r.delay;
    r.NoteSettings();
    r.completedLoops = 0;
    const double prev = r.elapsed;
    r.elapsed = 0;
    // A tween that has not started has written nothing, so there is nothing to rewind.
    if (r.started && !r.TargetGone()) {
        Seek(r, prev, 0, false);
        r.lastTime = -1;
        for (SequenceItem& item : r.items) item.completed = false;
    }
}

int TweenService::KillAll(const void* target, bool complete) {
    int killed = 0;
    // The count is taken once, so tweens created by callbacks during the walk are spared. Raising
    // walkedEntries_ to it keeps Unlist from shifting the entries still to come; max respects an
    // outer walk, whose floor is restored afterwards.
    const std::size_t n = active_.size();
    const std::size_t floorBefore = walkedEntries_;
    walkedEntries_ = std::max(walkedEntries_, n);
    for (std::size_t i = 0; i < n; ++i) {
        // Fetched by index on each turn, because a callback that creates a tween may make the
        // vector reallocate.
        TweenRecord* r = active_[i].Live();
        if (!r || r->nested || r->target != target) continue;
        KillRecord(*r, complete);
        ++killed;
    }
    walkedEntries_ = floorBefore;
    FlushDead();
    return killed;
}

int TweenService::KillAll(bool complete) {
    int killed = 0;
    const std::size_t n = active_.size();
    const std::size_t floorBefore = walkedEntries_;
    walkedEntries_ = std::max(walkedEntries_, n);
    for (std::size_t i = 0; i < n; ++i) {
        TweenRecord* r = active_[i].Live();
        // Nested tweens go down with their sequence and are not counted separately.
        if (!r || r->nested) continue;
        KillRecord(*r, complete);
        ++killed;
    }
    walkedEntries_ = floorBefore;
    FlushDead();
    return killed;
}

std::size_t TweenService::PlayingCount() const {
    std::size_t n = 0;
    for (const Entry& e : active_) {
        const TweenRecord* r = e.Live();
        // Stale entries may still be listed, so each is checked again. A tween waiting out its
        // delay counts as playing.
        if (r && !r->nested && !r->paused) ++n;
    }
    return n;
}

} // namespace engine
