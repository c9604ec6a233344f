#pragma once
// Frame tasks: C++20 coroutines run by the frame loop. A task is started by a component
// (Component::StartTask), runs at once up to its first wait, and then resumes from the frame
// loop when its wait is over:
//   co_await NextFrame{};      the tasks phase of the next frame
//   co_await Seconds{t};       the first tasks phase at which t seconds of game (scaled) time passed
//   co_await EndOfFrame{};     the end-of-frame phase (of this frame if it has not run yet)
//   co_await Until{pred};      the first tasks phase, from the next frame on, where pred() is true
//   co_await operation;        an AsyncOperation (scene load/unload) that is done
//   co_await OtherTask();      another task, run inside this one until it finishes
// A task belongs to its component: it is destroyed, never resumed again, when that component's
// object is deactivated or destroyed, or when it is stopped. Its locals are destroyed with it.
// A task that throws is logged and ends; the game goes on.

#include "platform/core/StdCompat.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class AsyncOperation;

struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Until, Async };

// One started task: the outermost coroutine and the innermost one currently waiting.
struct TaskState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    std::uint64_t waitFrame = 0;  // frame in which the wait began
    double deadline = 0;          // for Seconds, in game time
    const std::function<bool()>* until = nullptr;
    const AsyncOperation* operation = nullptr;
    bool finished = false;
    bool stopped = false;
};

// Called by the awaitables; defined with the scheduler.
void BeginWait(TaskState& state, std::coroutine_handle<> leaf, WaitKind kind);
double CurrentGameTime();

// Coroutine frames of tasks: every cut starts a haptic task, so freed frames are kept per size
// class and handed out again, and steady play does not touch the heap (TaskFrames.cpp).
void* AllocateTaskFrame(std::size_t size);
void FreeTaskFrame(void* frame, std::size_t size) noexcept;
} // namespace detail

class [[nodiscard("a task does nothing until it is started with StartTask or awaited")]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        static void* operator new(std::size_t size) { return detail::AllocateTaskFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeTaskFrame(frame, size); }

        detail::TaskState* state = nullptr;
        std::coroutine_handle<> continuation;
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a task runs it inside the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            parent.promise().state->leaf = child;
            return child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & noexcept { return {h_}; }
    ChildAwaiter operator co_await() && noexcept { return {h_}; }

private:
    Handle h_;
};

template <detail::WaitKind K>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept { detail::BeginWait(*h.promise().state, h, K); }
    void await_resume() const noexcept {}
};

struct NextFrame : SimpleWait<detail::WaitKind::NextFrame> {};
struct EndOfFrame : SimpleWait<detail::WaitKind::EndOfFrame> {};

// A timed wait in game (scaled) time. Stateless, so one object may serve every task.
struct Seconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        auto& st = *h.promise().state;
        detail::BeginWait(st, h, detail::WaitKind::Seconds);
        st.deadline = detail::CurrentGameTime() + seconds;
    }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        auto& st = *h.promise().state;
        detail::BeginWait(st, h, detail::WaitKind::Until);
        st.until = &predicate;
    }
    void await_resume() const noexcept {}
};

} // namespace engine
