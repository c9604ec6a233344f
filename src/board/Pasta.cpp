#include "board/Pasta.h"

#include "board/MoneyEffect.h"
#include "board/PastaCounter.h"
#include "board/PastaManager.h"
#include "economy/CoinManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tweens/TweenService.h"
#include "services/HapticManager.h"
#include "services/SoundManager.h"

#include <algorithm>

namespace {
// Below this the piece has fallen off the board and goes back to its pool.
constexpr float kFloor = -100.0f;
// How far above the floor a piece's motion must stay for the piece to skip looking for the floor
// until it is cut: far more than any rounding of a position.
constexpr float kFloorClearance = 1.0f;
// The impulse goes this far above the piece (world up), so that it also starts to spin.
constexpr float kImpulseLift = 1.5f;
// The upward part of the impulse direction, before it is normalised.
constexpr float kImpulseRise = 5.0f;
} // namespace

void Pasta::Awake() {
    rBody = GetComponent<engine::Rigidbody>();
    pastaCollider = GetComponent<engine::Collider>();
}

void Pasta::Start() { TakeBoard(); }

void Pasta::TakeBoard() {
    // Taken once per instance: a piece keeps serving the board whose pool it belongs to.
    if (boardTaken || !PastaManager) return;
    boardTaken = true;
    coinManager = PastaManager->CoinManager();
    moneyPool = PastaManager->MoneyPool();
    centralPosition = PastaManager->transform().position();
}

void Pasta::OnEnable() {
    ICustomDisableUser::SubscribeToList(this);
    cut = false;
    watchFloor = true; // until a motion says where the piece goes
}

void Pasta::OnDisable() {
    ICustomDisableUser::UnsubscribeFromList(this);
    // A motion left running without its piece keeps the speed it has, as one handed it would.
    if (followsBoard) StopFollowing(PastaManager ? *PastaManager->MotionSpeed() : pastaTween.TimeScale());
    if (rBody) {
        rBody->Settle(); // a fall worked out only when read ends here, where it stands
        rBody->isKinematic = true;
        rBody->useGravity = false;
        rBody->velocity = {};
    }
    if (pastaCollider) pastaCollider->isTrigger = true;
    if (hapticRoutine) {
        StopTask(hapticRoutine);
        hapticRoutine = {};
    }
}

void Pasta::Initialize(engine::Vector3 pos, engine::Quaternion rot, float amountToMove) {
    WakeUpdates(); // a new motion, whose speed the next Update sets
    followsBoard = false;
    transform().SetPosition(pos);
    transform().SetRotation(GetPastaRotation(rot));
    AmountToMove = amountToMove;
    cut = false;
    lowestBeforeCut = pos.y;
    MovePasta();
    // Until its cut a kinematic piece moves only along its motion, from its cap to where the
    // motion ends.
    const bool falls = rBody && !rBody->isKinematic;
    watchFloor = falls || !(lowestBeforeCut - kFloorClearance >= kFloor);
    // Until the cut only a picture reads where the piece is on its way out; the cut reads its end.
    if (!watchFloor) pastaTween.SetLookOnly();
}

void Pasta::MovePasta() {
    if (!PastaManager) return;
    const auto& pm = *PastaManager;
    float d = (transform().position() - pm.transform().position()).Magnitude() - pm.NearestDistanceToOrigin;
    float t = engine::Clamp01(d / (pm.FarthestDistanceToOrigin - pm.NearestDistanceToOrigin));
    customizedPastaCorrectionSpeed =
        pm.PastaCorrectionSpeedForNearest + (pm.PastaCorrectionSpeedForFarthest - pm.PastaCorrectionSpeedForNearest) * t;
}

float Pasta::MotionTime() const {
    float revolution = PastaManager ? PastaManager->PastaSpeedInSeconds() : 1.0f;
    return revolution / customizedPastaCorrectionSpeed;
}

void Pasta::MoveOut() {
    auto& tweens = engine::TweenService::Current();
    engine::Vector3 target = transform().position() + transform().up() * AmountToMove;
    lowestBeforeCut = std::min(lowestBeforeCut, target.y);
    pastaTween = tweens.Move(transform(), target, MotionTime());
    pastaTween.SetEase(engine::Ease::Linear);
    CutWhenDone(pastaTween);
}

void Pasta::CutWhenDone(engine::Tween& motion) {
    // The link kills the motion with the piece, so the callback never outlives it.
    motion.SetLink(gameObject()).OnComplete([this] { Cut(); });
}

void Pasta::FollowBoardSpeed(engine::Tween& motion, AppliedScale& applied) const {
    const auto* pm = PastaManager.Get();
    if (!pm) return;
    const float scale = pm->PieceSpeed();
    // The board's speed changes while a tap boost ramps or the second knife comes and goes; most
    // frames it stays, and the motion already has it. A new motion is another handle.
    if (motion == applied.motion && scale == applied.scale) return;
    // A tween that has ended takes no time scale: no need to ask whether it is still there first.
    motion.SetTimeScale(scale);
    applied.motion = motion;
    applied.scale = scale;
}

void Pasta::Update() {
    // The cut comes from the motion's end, and the motion ends with it.
    if (!cut) FollowTheBoard();
    if (currentBehaviour) currentBehaviour();
    // Most pieces out are falling; the others are still coming out of their caps, well above it.
    if (!watchFloor) {
        RestWhileComingOut();
        return;
    }
    // A falling piece's body tells without working out where it is.
    if (rBody ? rBody->FellBelow(kFloor) : transform().position().y < kFloor) {
        ReturnToPool();
        return;
    }
    // Cut and falling, a piece has nothing to do until the frame after the step that takes it
    // below the floor.
    if (cut && !currentBehaviour && rBody && restsWhenIdle)
        if (const std::uint64_t steps = rBody->StepsUntilBelow(); steps > 1) SkipUpdates(steps - 1);
}

// While the board's speed read now is the one it shares with every motion (nothing has written it
// in this frame's Updates so far), the motion reads that one itself from now on, every frame the
// speed ramps: at the tweens it plays at the speed this Update would have handed it.
void Pasta::FollowTheBoard() {
    ::PastaManager* pm = PastaManager.Get();
    if (!pm) return;
    if (!(pm->PieceSpeed() == *pm->MotionSpeed())) {
        if (followsBoard) StopFollowing(*pm->MotionSpeed());
        FollowBoardSpeed(pastaTween, motionScale);
        return;
    }
    if (followsBoard) return;
    pastaTween.SetTimeScaleSource(pm->MotionSpeed());
    motionScale = {}; // a motion handed its speed again is handed it whatever it was
    followsBoard = true;
    if (!restListed) {
        restListed = true;
        pm->FollowUntilSpeedChanges(*this);
    }
}

void Pasta::LetGoOfBoardSpeed(float played) {
    restListed = false;
    if (followsBoard) StopFollowing(played);
}

void Pasta::StopFollowing(float played) {
    followsBoard = false;
    pastaTween.SetTimeScale(played);
    motionScale = {pastaTween, played};
    WakeUpdates();
}

// On its way out a piece has nothing to do while its motion follows the board's speed: its
// Updates are left out until the board's speed is written (SpeedChanged), or its cut.
void Pasta::RestWhileComingOut() {
    if (cut || currentBehaviour || !restsWhenIdle || !followsBoard) return;
    SkipUpdatesUntilWoken();
}

void Pasta::Cut() {
    WakeUpdates(); // falling now: the next Update looks at the floor
    cut = true;
    followsBoard = false; // its motion has ended
    watchFloor = true; // given to physics: it falls
    TakeBoard(); // in case it was first activated without a board
    if (rBody) {
        rBody->useGravity = true;
        rBody->isKinematic = false;
    }
    if (pastaCollider) pastaCollider->isTrigger = false;
    engine::Vector3 p = transform().position();
    engine::Vector3 direction = engine::Vector3{p.x - centralPosition.x, kImpulseRise, p.z - centralPosition.z}.Normalized();
    if (rBody)
        rBody->AddForceAtPosition(direction * forceAmount, p + engine::Vector3::Up() * kImpulseLift,
                                  engine::ForceMode::Impulse);
    currentBehaviour = nullptr;

    if (!PastaManager) return;
    LargeNumber pay = PastaManager->IncomeValue() * LargeNumber(PastaManager->IncomeFactor);
    if (moneyPool) {
        if (MoneyEffect* effect = moneyPool->Get()) {
            effect->transform().SetPosition(p);
            effect->homePool = moneyPool;
            effect->EffectStart(payText.Of(pay));
        }
    }
    hapticRoutine = StartTask(HapticManager::CallHaptic(VibrationType::Light));
    SoundManager::Play(isGolden ? SoundEffect::GoldenCut : SoundEffect::Cut);
    if (coinManager) coinManager->TakeCoin(pay);
    if (auto* counter = PastaManager->Counter()) counter->IncreaseCount(isGolden);
}

void Pasta::CustomDisable() {
    pastaTween.Kill(false);
    ReturnToPool();
}

void Pasta::ReturnToPool() {
    if (pastaPool) pastaPool->Release(this);
    else gameObject().SetActive(false);
}
