#pragma once
// A multicast callback, the game's "event": components add a handler when they are enabled and
// remove it when they are disabled. Invoke calls the handlers present when it began, in the
// order they were added; a handler removed during the call is not called afterwards (so a
// handler may safely remove itself or another). Not thread-safe: frame thread only.
// Handlers are added far less often than called (the frame's phase hooks are events), so each
// has a place of its own that stays put and the call walks a plain array.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Removes its handler when destroyed or reset; safe to outlive the event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> owner, void (*remove)(void*, std::uint64_t), std::uint64_t id)
        : owner_(std::move(owner)), remove_(remove), id_(id) {}
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            owner_ = std::move(o.owner_);
            remove_ = o.remove_;
            id_ = o.id_;
            o.remove_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (remove_) {
            if (auto o = owner_.lock()) remove_(o.get(), id_);
        }
        remove_ = nullptr;
        owner_.reset();
    }
    bool Active() const { return remove_ && !owner_.expired(); }

private:
    std::weak_ptr<void> owner_;
    void (*remove_)(void*, std::uint64_t) = nullptr;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A handler may destroy the event it is called by (its owner going away): the handlers'
    // state then lives on until that call returns.
    ~Event() {
        if (state_ && state_->depth > 0) state_->self = std::move(state_);
    }

    HandlerId Add(Handler h) {
        state_->slots.push_back(std::make_unique<Slot>(Slot{++state_->nextId, std::move(h), true}));
        return state_->nextId;
    }
    void Remove(HandlerId id) { RemoveFrom(state_.get(), id); }
    // Adds a handler that is removed when the returned subscription goes away.
    [[nodiscard]] Subscription Subscribe(Handler h) {
        HandlerId id = Add(std::move(h));
        return Subscription(std::weak_ptr<void>(state_), &Event::RemoveErased, id);
    }
    void Clear() {
        for (auto& s : state_->slots) s->alive = false;
        state_->dirty = true;
        if (state_->depth == 0) Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& s : state_->slots) n += s->alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Touches nothing of the event itself once a handler has run, only the state (see ~Event).
    void Invoke(Args... args) {
        State& st = *state_;
        const std::size_t n = st.slots.size();
        if (n == 0) return;
        Call call(st);
        for (std::size_t i = 0; i < n; ++i) {
            // Handlers may add (running ones keep their place) or remove (marked, erased later).
            Slot& slot = *st.slots[i];
            if (slot.alive) slot.fn(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Slot {
        HandlerId id;
        Handler fn;
        bool alive;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        HandlerId nextId = 0;
        int depth = 0; // Invokes running
        bool dirty = false;
        std::shared_ptr<State> self; // set when the event went away during an Invoke
    };
    // One running Invoke, ended also by a handler's exception: the last one out erases the removed
    // handlers, or frees the state of an event destroyed meanwhile.
    struct Call {
        State& st;
        explicit Call(State& s) : st(s) { ++st.depth; }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        ~Call() {
            if (--st.depth > 0) return;
            if (st.self) {
                std::shared_ptr<State> last = std::move(st.self);
                return;
            }
            if (st.dirty) CompactState(st);
        }
    };

    static void RemoveErased(void* st, std::uint64_t id) { RemoveFrom(static_cast<State*>(st), id); }
    static void RemoveFrom(State* st, HandlerId id) {
        for (auto& s : st->slots) {
            if (s->id == id && s->alive) {
                s->alive = false;
                st->dirty = true;
            }
        }
        if (st->depth == 0) CompactState(*st);
    }
    static void CompactState(State& st) {
        std::erase_if(st.slots, [](const std::unique_ptr<Slot>& s) { return !s->alive; });
        st.dirty = false;
    }
    void Compact() { CompactState(*state_); }

    std::shared_ptr<State> state_;
};

} // namespace engine
