#pragma once
// Owns every running frame task and resumes them at their points of the frame. Owned by Engine.
// Tasks started while a phase runs are not resumed again in that phase.

#include "platform/core/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle Start(Component* owner, Task task);
    void Stop(TaskHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();

    // The tasks phase: next frame, seconds, condition and async-operation waits.
    void RunWaiting(std::uint64_t frame, double gameTime);
    // The end-of-frame phase.
    void RunEndOfFrame(std::uint64_t frame);

    std::size_t RunningCount() const;
    bool IsRunning(TaskHandle handle) const;

    // Frame and phase the scheduler is in, read by the awaitables.
    std::uint64_t frame = 0;
    bool endOfFramePassed = false;

private:
    void Resume(detail::TaskState& st);
    void Reap();

    std::vector<std::unique_ptr<detail::TaskState>> tasks_;
    std::vector<std::unique_ptr<detail::TaskState>> spare_;
    detail::TaskState* running_ = nullptr;
    std::uint64_t nextId_ = 0;
    int depth_ = 0;
    // Some task ended or was stopped since the last reaping: most frames none did, and the
    // reaping walk is left out.
    bool mayReap_ = false;
};

} // namespace engine
