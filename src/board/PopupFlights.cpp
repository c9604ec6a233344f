#include "board/PopupFlights.h"

#include "board/MoneyEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

#include <algorithm>

PopupFlights& PopupFlights::Instance() {
    static PopupFlights flights;
    return flights;
}

void PopupFlights::Start(MoneyEffect& effect, float seconds) {
    PopupFlights& self = Instance();
    engine::Engine& engine = engine::Engine::Current();
    self.Hook(engine);
    // A timeline made inside a tweens pass first moves in the next one.
    const bool inPass = engine.RunningPhase() == engine::FramePhase::Tweens;
    self.flights_.push_back({engine::Ref<MoneyEffect>(&effect), 0.0, static_cast<double>(seconds),
                             engine::Time::frameCount() + (inPass ? 1 : 0)});
}

std::size_t PopupFlights::Count() { return Instance().flights_.size(); }

// After the tweens pass of every frame, as the last of its hooks: a new Engine (a restart) gets a
// new one.
void PopupFlights::Hook(engine::Engine& engine) {
    if (hooked_ == &engine && hook_.Active()) return;
    hooked_ = &engine;
    hook_ = engine.AddPhaseHook(engine::FramePhase::Tweens, [this] { Advance(engine::Time::deltaTime()); });
}

// As the timeline's pass: its time moves on by the frame's time, never past its end, and a frame
// of no time moves nothing (but ends a timeline of no length). The pop-ups land in the order they
// started, after every flight has moved, so that landing (back to its pool) disturbs no walk.
void PopupFlights::Advance(float dt) {
    const std::uint64_t frame = engine::Time::frameCount();
    std::size_t keep = 0;
    for (std::size_t i = 0; i < flights_.size(); ++i) {
        Flight& f = flights_[i];
        MoneyEffect* effect = f.effect.Get();
        if (!effect) continue;
        if (f.firstFrame <= frame) {
            if (dt > 0) f.elapsed = std::min(f.elapsed + dt, f.total);
            if (f.elapsed >= f.total) {
                landing_.push_back(std::move(f.effect));
                continue;
            }
        }
        if (keep != i) flights_[keep] = std::move(f);
        ++keep;
    }
    flights_.resize(keep);
    for (std::size_t i = 0; i < landing_.size(); ++i)
        if (MoneyEffect* effect = landing_[i].Get()) effect->Land();
    landing_.clear();
}

void PopupFlights::ResetStatics() {
    PopupFlights& self = Instance();
    self.flights_.clear();
    self.landing_.clear();
    self.hook_.Reset();
    self.hooked_ = nullptr;
}

namespace {
const bool registered = engine::StaticResets::Add(&PopupFlights::ResetStatics);
}
