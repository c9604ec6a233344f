#include "board/Knife.h"

#include "board/PastaManager.h"
#include "board/SecondKnife.h"
#include "frame/GameManager.h"
#include "platform/Collider.h"
#include "platform/Rigidbody.h"
#include "platform/SweptBlade.h"
#include "platform/Time.h"
#include "platform/TrailRenderer.h"
#include "platform/TweenService.h"

using Mirel::Managers::GameManager;

void Knife::Awake() {
    _collider = GetComponent<engine::Collider>();
    _rigidbody = GetComponent<engine::Rigidbody>();
    trail = GetComponentInChildren<engine::TrailRenderer>(true);
}

void Knife::Start() {
    if (PastaManager) pmTransform = &PastaManager->transform();
}

void Knife::OnEnable() {
    if (GameManager::isGameStarted) StartRotating();
    levelStartSubscription = GameManager::onLevelStart.Subscribe([this] { StartRotating(); });
}

void Knife::OnDisable() { levelStartSubscription.Reset(); }

void Knife::Update() {
    if (KnifeTween && PastaManager)
        KnifeTween.SetTimeScale(PastaManager->PastaSpeedFactorForDoubleKnife * PastaManager->globalSpeedFactor);
    if (currentBehaviour) currentBehaviour();
}

void Knife::StartRotating() {
    currentBehaviour = [this] { RotationStep(); };
}

void Knife::StopRotating() { currentBehaviour = nullptr; }

void Knife::RotationStep() {
    if (!PastaManager) return;
    if (!pmTransform) pmTransform = &PastaManager->transform();
    float degrees = PastaManager->KnifeRotationPerSecond() * 360.0f * PastaManager->globalSpeedFactor *
                    engine::Time::deltaTime();
    // Turned through the blade sweep, so that every cap the blade passes sees it leave, at any speed.
    engine::SweptBlade::TurnObject(gameObject(), pmTransform->position(), pmTransform->up(), degrees);
}

engine::Tween Knife::Spin(float degrees) {
    float seconds = PastaManager ? 1.0f / PastaManager->KnifeRotationPerSecond() : 1.0f;
    auto tween = engine::TweenService::Current().RotateBy(transform(), {0, 0, 1}, degrees, seconds,
                                                          engine::RotateSpace::World);
    // Linked, so the spin's callbacks never outlive the knife.
    tween.SetEase(engine::Ease::Linear).SetLink(gameObject());
    return tween;
}

void Knife::OpenSecondKnife() {
    if (!PastaManager) return;
    if (_collider) _collider->SetEnabled(false);
    const bool trailWasEnabled = trail && trail->enabled();
    StopRotating();
    KnifeTween = Spin(-360.0f);
    auto& pm = *PastaManager;
    pm.PastaSpeedFactorForDoubleKnife *= pm.PastaCorrectionSpeedForFarthest + pm.PastaCorrectionSpeedForFarthest;
    KnifeTween.OnStart([this] {
        if (!PastaManager) return;
        CloseTrail();
        auto& m = *PastaManager;
        m.SecondKnifeActive = true;
        m.PastaSpeedFactorForDoubleKnife *= 10.0f;
        m.IncomeFactor *= 2;
    });
    KnifeTween.OnComplete([this, trailWasEnabled] {
        if (trailWasEnabled) OpenTrail();
        if (auto* second = secondKnife.Get()) {
            second->gameObject().SetActive(true);
            if (second->col) second->col->SetEnabled(true);
        }
        if (_collider) _collider->SetEnabled(true);
        if (PastaManager) PastaManager->PastaSpeedFactorForDoubleKnife /= 10.0f;
        StartRotating();
    });
}

void Knife::CloseSecondKnife() {
    auto* second = secondKnife.Get();
    if (!second || !second->col || !PastaManager) return;
    if (_collider) _collider->SetEnabled(false);
    second->col->SetEnabled(false);
    StopRotating();
    KnifeTween = Spin(-180.0f);
    auto& pm = *PastaManager;
    pm.PastaSpeedFactorForDoubleKnife /= pm.PastaCorrectionSpeedForFarthest + pm.PastaCorrectionSpeedForFarthest;
    KnifeTween.OnStart([this] {
        if (!PastaManager) return;
        PastaManager->SecondKnifeActive = false;
        PastaManager->PastaSpeedFactorForDoubleKnife *= 10.0f;
    });
    KnifeTween.OnComplete([this] {
        if (_collider) _collider->SetEnabled(true);
        if (auto* s = secondKnife.Get()) s->gameObject().SetActive(false);
        if (PastaManager) {
            PastaManager->PastaSpeedFactorForDoubleKnife /= 10.0f;
            PastaManager->IncomeFactor /= 2;
        }
        StartRotating();
    });
}

void Knife::SetTrailsEmitting(bool on) {
    if (trail) trail->emitting = on;
    if (auto* second = secondKnife.Get(); second && second->trailRenderer) second->trailRenderer->emitting = on;
}

void Knife::OpenTrail() { SetTrailsEmitting(true); }
void Knife::CloseTrail() { SetTrailsEmitting(false); }

void Knife::ChangeTrailRenderer(const std::shared_ptr<engine::Material>& material) {
    if (trail) trail->sharedMaterial = material;
    if (auto* second = secondKnife.Get()) second->ChangeTrailRenderer(material);
}
