/*
 * Runs frame tasks from start to destruction. Start wraps a coroutine in a TaskState and runs it
 * to its first wait; the awaitables record what it waits for through BeginWait, and RunWaiting and
 * RunEndOfFrame resume it once that is met. Ending or stopping a task only sets a flag, and Reap
 * later destroys the coroutine and keeps the state for reuse. Nested coroutines share one
 * TaskState, whose leaf is the one to resume.
 */
#include "platform/core/TaskScheduler.h"

#include "platform/core/AsyncOperation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <exception>

namespace engine {

namespace detail {
// Clears the previous wait's pointers, so awaitables must set their deadline or predicate after
// this call, not before.
void BeginWait(TaskState& state, std::coroutine_handle<> leaf, WaitKind kind) {
    state.leaf = leaf;
    state.wait = kind;
    state.until = nullptr;
    state.operation = nullptr;
    TaskScheduler& s = Engine::Current().tasks();
    // Phases serve only waits with waitFrame below the current frame. A wait begun in frame 5 is
    // first looked at in frame 6; an end-of-frame wait begun before that phase is stored as 4, so
    // frame 5 still serves it.
    state.waitFrame = s.frame;
    // An end-of-frame wait begun before this frame's end-of-frame phase is served by it; one begun
    // after it (or before the first frame) by the next frame's.
    if (kind == WaitKind::EndOfFrame && !s.endOfFramePassed && s.frame > 0) state.waitFrame = s.frame - 1;
}
double CurrentGameTime() { return Time::time(); }
} // namespace detail

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A finished inner coroutine passes control straight to the one awaiting it, within the same
    // Resume. After an exception finished is already set, so the awaiting coroutine is not
    // continued.
    if (p.continuation && !p.state->finished) {
        p.state->leaf = p.continuation;
        return p.continuation;
    }
    p.state->finished = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("frame task ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("frame task ended by an unknown exception");
    }
    // The whole task ends, not only the inner coroutine that threw.
    if (state) state->finished = true;
}

TaskScheduler::TaskScheduler() = default;
// Coroutine handles do not free their frames, so tasks still waiting must be destroyed here.
TaskScheduler::~TaskScheduler() { StopAll(); }

TaskHandle TaskScheduler::Start(Component* owner, Task task) {
    if (!task.Valid()) return {};
    std::unique_ptr<detail::TaskState> st;
    if (!spare_.empty()) {
        st = std::move(spare_.back());
        spare_.pop_back();
        *st = detail::TaskState{};
    } else {
        st = std::make_unique<detail::TaskState>();
    }
    auto h = task.Release();
    // Ids start at 1, which leaves 0 for the empty handle.
    st->id = ++nextId_;
    st->owner = owner;
    st->root = h;
    st->leaf = h;
    // Must precede Resume: the awaitables reach the state through the promise.
    h.promise().state = st.get();
    // Stays valid if the task starts others and tasks_ grows, and also after Reap, which moves the
    // state to spare_ instead of freeing it.
    detail::TaskState& ref = *st;
    tasks_.push_back(std::move(st));
    Resume(ref);
    Reap();
    return {ref.finished || ref.stopped ? 0 : ref.id};
}

void TaskScheduler::Resume(detail::TaskState& st) {
    if (st.stopped || st.finished) return;
    st.wait = detail::WaitKind::None;
    // A running task may start another, so Resume nests; the outer task is restored afterwards.
    detail::TaskState* outer = running_;
    running_ = &st;
    ++depth_;
    st.leaf.resume();
    --depth_;
    running_ = outer;
    // A task ends only while it runs; one stopped by another goes through Stop.
    if (st.finished || st.stopped) mayReap_ = true;
}

// A task that stops itself runs on to its next wait or its end and is not resumed again. Reap does
// nothing until the outermost Resume has returned.
void TaskScheduler::Stop(TaskHandle handle) {
    for (auto& t : tasks_)
        if (t->id == handle.id) {
            t->stopped = true;
            mayReap_ = true;
        }
    Reap();
}

void TaskScheduler::StopAllOf(const Component* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) {
            t->stopped = true;
            mayReap_ = true;
        }
    Reap();
}

void TaskScheduler::StopAll() {
    for (auto& t : tasks_) t->stopped = true;
    mayReap_ = true;
    Reap();
}

// Destroys ended and stopped tasks, except while some task is running: a task may stop itself
// (or its owner may be deactivated from inside it), and its frame cannot be freed under it.
void TaskScheduler::Reap() {
    if (depth_ > 0 || !mayReap_) return;
    mayReap_ = false;
    std::size_t keep = 0;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto& t = tasks_[i];
        if (t->stopped || t->finished) {
            if (t->root) t->root.destroy();
            t->root = {};
            spare_.push_back(std::move(t));
        } else {
            // Survivors move down in order: with A, B, C and B stopped, C takes slot 1 and the
            // list shrinks to two.
            if (keep != i) tasks_[keep] = std::move(t);
            ++keep;
        }
    }
    tasks_.resize(keep);
}

void TaskScheduler::RunWaiting(std::uint64_t frameNow, double gameTime) {
    // Tasks started during the loop are appended past n and not visited.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
        detail::TaskState& st = *tasks_[i];
        // Even a zero-second wait therefore lasts until the next frame, and a predicate is not
        // called in the frame its wait began.
        if (st.stopped || st.finished || st.waitFrame >= frameNow) continue;
        bool ready = false;
        switch (st.wait) {
        case detail::WaitKind::NextFrame: ready = true; break;
        case detail::WaitKind::Seconds: ready = gameTime >= st.deadline; break;
        case detail::WaitKind::Until: ready = !st.until || (*st.until)(); break;
        case detail::WaitKind::Async: ready = !st.operation || st.operation->isDone; break;
        default: break;
        }
        if (ready) Resume(st);
    }
    Reap();
}

void TaskScheduler::RunEndOfFrame(std::uint64_t frameNow) {
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
        detail::TaskState& st = *tasks_[i];
        if (st.stopped || st.finished || st.wait != detail::WaitKind::EndOfFrame) continue;
        if (st.waitFrame >= frameNow) continue;
        Resume(st);
    }
    Reap();
}

std::size_t TaskScheduler::RunningCount() const {
    std::size_t c = 0;
    // Ended tasks can remain in the list until Reap, so they are left out here.
    for (auto& t : tasks_) c += (t->stopped || t->finished) ? 0 : 1;
    return c;
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    for (auto& t : tasks_)
        if (t->id == handle.id) return !(t->stopped || t->finished);
    // Reaped tasks and the empty handle end up here.
    return false;
}

} // namespace engine
