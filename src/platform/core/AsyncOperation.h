#pragma once
// The handle of an asynchronous scene load or unload. Progress rises over frames and stops at 0.9
// until the operation may activate (allowSceneActivation); it then reaches 1 and isDone turns
// true in the activation phase at the end of a frame. Frame tasks may co_await it.

#include "platform/core/Task.h"

#include <functional>

namespace engine {

class Scene;

class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Scene* scene = nullptr; // the scene loaded or unloaded (null until known)

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    // Awaiting resumes the task in the first tasks phase after the operation is done.
    struct Awaiter {
        const AsyncOperation* op;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Task::Handle h) const noexcept {
            auto& st = *h.promise().state;
            detail::BeginWait(st, h, detail::WaitKind::Async);
            st.operation = op;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return {this}; }
};

} // namespace engine
