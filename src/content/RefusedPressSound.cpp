/*
 * Holds a subscription to the current event system's refused presses while enabled, and requests a
 * sound for each.
 */
#include "content/RefusedPressSound.h"

#include "platform/ui/EventSystem.h"
#include "services/SoundManager.h"

namespace content {

void RefusedPressSound::Start() {
    started_ = true;
    Listen();
}

void RefusedPressSound::OnEnable() {
    if (started_) Listen();
}

void RefusedPressSound::OnDisable() { listener_.Reset(); }

void RefusedPressSound::Listen() {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system nothing is subscribed until the next enable tries again.
    if (!events) return;
    listener_ = events->onRefusedPress.Subscribe([](engine::Selectable&) { SoundManager::Play(SoundEffect::Refused); });
}

} // namespace content
