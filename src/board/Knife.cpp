#include "board/Knife.h"

#include "board/PastaManager.h"
#include "board/SecondKnife.h"
#include "frame/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SweptBlade.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tweens/TweenService.h"

#include <cmath>
#include <cstring>

using Mirel::Managers::GameManager;

namespace {

engine::Quaternion UnitLength(engine::Quaternion q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(n > 0.0f)) return engine::Quaternion::Identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

} // namespace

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
    ::PastaManager* pm = PastaManager.Get();
    if (pm && KnifeTween) KnifeTween.SetTimeScale(pm->PastaSpeedFactorForDoubleKnife * pm->globalSpeedFactor);
    if (turning && pm) RotationStep(*pm);
}

void Knife::StartRotating() {
    // The pose is taken afresh on the first step: a spin or a knife change may have moved it.
    turnBegun = false;
    turning = true;
}

void Knife::StopRotating() { turning = false; }

void Knife::RotationStep(::PastaManager& pm) {
    if (!pmTransform) pmTransform = &pm.transform();
    float degrees = pm.KnifeRotationPerSecond() * 360.0f * pm.globalSpeedFactor * engine::Time::deltaTime();
    if (pmTransform->worldVersion() != boardVersion) {
        boardVersion = pmTransform->worldVersion();
        boardCentre = pmTransform->position();
        boardUp = pmTransform->up();
    }
    const engine::Vector3 pivot = boardCentre;
    const engine::Vector3 axis = boardUp;
    if (!turnBegun || !(pivot == turnPivot) || !(axis == turnAxis)) BeginTurn(pivot, axis);
    // fmod is exact, and leaves a turn within one circle as it is.
    const double turned = turnedDegrees + static_cast<double>(degrees);
    turnedDegrees = std::fabs(turned) < 360.0 ? turned : std::fmod(turned, 360.0);
    // Booked on the blade sweep, so that every cap the blade passes sees it leave, at any speed;
    // the pose is set from the whole turn so far, which carries no rounding forward.
    engine::SweptBlade::BookTurn(gameObject(), axis, degrees);
    // Quaternion::AngleAxis, with the axis normalised again only when it changes.
    if (std::memcmp(&axis, &stepAxis, sizeof axis) != 0) {
        stepAxis = axis;
        stepUnitAxis = axis.Normalized();
    }
    const float half = static_cast<float>(turnedDegrees) * engine::kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    const engine::Quaternion turn{stepUnitAxis.x * s, stepUnitAxis.y * s, stepUnitAxis.z * s, std::cos(half)};
    transform().SetPositionAndRotation(pivot + turn * turnStartOffset, UnitLength(turn * turnStartRotation),
                                       placedAt);
}

void Knife::BeginTurn(engine::Vector3 pivot, engine::Vector3 axis) {
    turnBegun = true;
    turnedDegrees = 0;
    turnPivot = pivot;
    turnAxis = axis;
    turnStartOffset = transform().position() - pivot;
    turnStartRotation = UnitLength(transform().rotation());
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
    pm.SpeedChanged();
    KnifeTween.OnStart([this] {
        if (!PastaManager) return;
        CloseTrail();
        auto& m = *PastaManager;
        m.SecondKnifeActive = true;
        m.PastaSpeedFactorForDoubleKnife *= 10.0f;
        m.SpeedChanged();
        m.IncomeFactor *= 2;
    });
    KnifeTween.OnComplete([this, trailWasEnabled] {
        if (trailWasEnabled) OpenTrail();
        if (auto* second = secondKnife.Get()) {
            second->gameObject().SetActive(true);
            if (second->col) second->col->SetEnabled(true);
        }
        if (_collider) _collider->SetEnabled(true);
        if (PastaManager) {
            PastaManager->PastaSpeedFactorForDoubleKnife /= 10.0f;
            PastaManager->SpeedChanged();
        }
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
    pm.SpeedChanged();
    KnifeTween.OnStart([this] {
        if (!PastaManager) return;
        PastaManager->SecondKnifeActive = false;
        PastaManager->PastaSpeedFactorForDoubleKnife *= 10.0f;
        PastaManager->SpeedChanged();
    });
    KnifeTween.OnComplete([this] {
        if (_collider) _collider->SetEnabled(true);
        if (auto* s = secondKnife.Get()) s->gameObject().SetActive(false);
        if (PastaManager) {
            PastaManager->PastaSpeedFactorForDoubleKnife /= 10.0f;
            PastaManager->SpeedChanged();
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
