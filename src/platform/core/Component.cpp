#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

Component::~Component() {
    if (Engine::HasCurrent()) Engine::Current().Forget(*this);
}

void Component::Update() {
    quietUpdate_ = true;
    if (Engine::HasCurrent()) Engine::Current().DropUpdater(*this, 0);
}

void Component::LateUpdate() {
    quietLateUpdate_ = true;
    if (Engine::HasCurrent()) Engine::Current().DropUpdater(*this, 1);
}

void Component::SkipUpdates(std::uint64_t frames) { SkipUntil(Time::frameCount() + frames + 1); }

// The engine's walk reads the wait from its own list, beside the component's place in it.
void Component::ChangeSkipUntil(std::uint64_t frame) {
    skipUntil_ = frame;
    if (started_ && Engine::HasCurrent()) Engine::Current().RefreshGates(*this);
}

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || owner_->unborn_ || !awoken_) return;
    Engine& e = Engine::Current();
    if (on && owner_->activeInHierarchy()) e.EnableComponent(*this);
    if (!on) e.DisableComponent(*this);
}

TaskHandle Component::StartTask(Task task) {
    // A task cannot start on an inactive object (it would never be resumed).
    if (!owner_ || !owner_->activeInHierarchy()) return {};
    return Engine::Current().tasks().Start(this, std::move(task));
}

void Component::StopTask(TaskHandle handle) { Engine::Current().tasks().Stop(handle); }
void Component::StopAllTasks() { Engine::Current().tasks().StopAllOf(this); }

} // namespace engine
