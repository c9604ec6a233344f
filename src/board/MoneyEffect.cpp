#include "board/MoneyEffect.h"

#include "board/MoneyPool.h"
#include "board/PopupFlights.h"
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/tweens/TweenService.h"

#include <algorithm>

void MoneyEffect::Awake() {
    text = GetComponent<engine::Text>();
    if (text) text->SetEnabled(false);
    moneyPool = engine::Engine::Current().FindFirst<::MoneyPool>();
}

void MoneyEffect::Start() {
    engine::Camera* camera = moneyPool ? moneyPool->MainCamera() : engine::Camera::Main();
    if (camera) transform().SetRotation(camera->transform().rotation());
}

void MoneyEffect::EffectStart(const std::string& moneyValue) {
    if (text) {
        text->text = moneyValue;
        text->SetEnabled(true);
    }
    auto& tweens = engine::TweenService::Current();
    engine::Transform& t = transform();
    if (tweens.drawsNothing) {
        landingZ = t.position().z - flyDistance;
        PopupFlights::Start(*this, FlightSeconds());
        return;
    }
    auto grow = tweens.Scale(t, kFullScale, kGrowSeconds);
    grow.From(engine::Vector3::Zero());
    tweens.CreateSequence()
        .Append(tweens.MoveZ(t, t.position().z - flyDistance, duration))
        .Join(grow)
        .Insert(kShrinkAt * duration, tweens.Scale(t, 0.0f, kGrowSeconds))
        .SetLink(gameObject()) // so the callback never outlives the pop-up
        .SetLookOnly()         // it only shows; what counts is when it is back in its pool
        .OnComplete([this] { ReturnToPool(); });
}

// The length of the timeline EffectStart makes, worked out as the sequence works it out.
float MoneyEffect::FlightSeconds() const {
    float seconds = std::max(duration > 0 ? duration : 0.0f, kGrowSeconds);
    const float shrinkAt = kShrinkAt * duration;
    return std::max(seconds, (shrinkAt > 0 ? shrinkAt : 0.0f) + kGrowSeconds);
}

// Where the timeline leaves the pop-up: flown, shrunk away, and back in its pool.
void MoneyEffect::Land() {
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    p.z = landingZ;
    t.SetPosition(p);
    t.localScale = engine::Vector3::Zero();
    ReturnToPool();
}

void MoneyEffect::ReturnToPool() {
    if (homePool) homePool->Release(this);
    else if (moneyPool) moneyPool->Release(this);
    else gameObject().SetActive(false);
}
