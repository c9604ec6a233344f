#include "board/MoneyEffect.h"

#include "board/MoneyPool.h"
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/tweens/TweenService.h"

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

void MoneyEffect::ReturnToPool() {
    if (homePool) homePool->Release(this);
    else if (moneyPool) moneyPool->Release(this);
    else gameObject().SetActive(false);
}
