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
    self.effects_.emplace_back(&effect);
    self.elapsed_.push_back(0.0);
    self.total_.push_back(static_cast<double>(seconds));
    self.firstFrame_.push_back(engine::Time::frameCount() + (inPass ? 1 : 0));
}

std::size_t PopupFlights::Count() {
    std::size_t n = 0;
    const PopupFlights& self = Instance();
    for (std::size_t i = self.head_; i < self.effects_.size(); ++i) n += self.effects_[i] ? 1 : 0;
    return n;
}

// After the tweens pass of every frame, as the last of its hooks. A new Engine (a restart) gets a
// new one, and the flights of the one before, whose pop-ups went with it, end unlanded.
void PopupFlights::Hook(engine::Engine& engine) {
    if (hooked_ == &engine && hook_.Active()) return;
    ResetStatics();
    hooked_ = &engine;
    hook_ = engine.AddPhaseHook(engine::FramePhase::Tweens, [this] { Advance(engine::Time::deltaTime()); });
}

// As the timeline's pass: its time moves on by the frame's time, never past its end, and a frame
// of no time moves nothing (but ends a timeline of no length). The pop-ups land in the order they
// started, after every flight has moved, so that landing (back to its pool) disturbs no walk; one
// destroyed on the way is let go of then, unlanded.
void PopupFlights::Advance(float dt) {
    const std::uint64_t frame = engine::Time::frameCount();
    std::size_t moving = firstFrame_.size();
    while (moving > head_ && firstFrame_[moving - 1] > frame) --moving;
    std::size_t ended = 0;
    if (dt > 0) {
        for (std::size_t i = head_; i < moving; ++i) {
            const double e = std::min(elapsed_[i] + dt, total_[i]);
            elapsed_[i] = e;
            ended += e >= total_[i] ? 1 : 0;
        }
    } else {
        for (std::size_t i = head_; i < moving; ++i) ended += elapsed_[i] >= total_[i] ? 1 : 0;
    }
    if (ended > 0) LandEnded(moving, ended);
}

// The `ended` flights that ended among the first `moving`. Most often they are the oldest ones
// (every pop-up of a map flies as long): those are let go of without moving the others.
void PopupFlights::LandEnded(std::size_t moving, std::size_t ended) {
    std::size_t i = head_;
    while (i < moving && elapsed_[i] >= total_[i]) landing_.push_back(std::move(effects_[i++]));
    head_ = i;
    std::size_t keep = landing_.size() == ended ? effects_.size() : i;
    for (i = keep; i < effects_.size(); ++i) {
        if (i < moving && elapsed_[i] >= total_[i]) {
            landing_.push_back(std::move(effects_[i]));
            continue;
        }
        if (keep != i) {
            effects_[keep] = std::move(effects_[i]);
            elapsed_[keep] = elapsed_[i];
            total_[keep] = total_[i];
            firstFrame_[keep] = firstFrame_[i];
        }
        ++keep;
    }
    Shrink(keep);
    for (std::size_t k = 0; k < landing_.size(); ++k)
        if (MoneyEffect* effect = landing_[k].Get()) effect->Land();
    landing_.clear();
}

// Keeps the places from head_ to `end`; the room before head_ is given back once it is most of the
// lists.
void PopupFlights::Shrink(std::size_t end) {
    effects_.resize(end);
    elapsed_.resize(end);
    total_.resize(end);
    firstFrame_.resize(end);
    if (head_ < 64 || head_ * 2 < end) return;
    effects_.erase(effects_.begin(), effects_.begin() + static_cast<std::ptrdiff_t>(head_));
    elapsed_.erase(elapsed_.begin(), elapsed_.begin() + static_cast<std::ptrdiff_t>(head_));
    total_.erase(total_.begin(), total_.begin() + static_cast<std::ptrdiff_t>(head_));
    firstFrame_.erase(firstFrame_.begin(), firstFrame_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
}

void PopupFlights::ResetStatics() {
    PopupFlights& self = Instance();
    self.effects_.clear();
    self.elapsed_.clear();
    self.total_.clear();
    self.firstFrame_.clear();
    self.head_ = 0;
    self.landing_.clear();
    self.hook_.Reset();
    self.hooked_ = nullptr;
}

namespace {
const bool registered = engine::StaticResets::Add(&PopupFlights::ResetStatics);
}
