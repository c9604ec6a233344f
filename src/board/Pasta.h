#pragma once
// One portion of pasta pushed out of a cap. From the moment a blade leaves the cap's trigger the
// piece takes one knife revolution (corrected for the cap's distance from the centre) to come
// out; then the blade is back and the piece is cut: it is given to physics and falls off the
// board, a money pop-up shows the pay, the wallet is credited, the phone taps and the board's
// cut counter counts it. It returns to its pool when it has fallen below the board, or at once
// (uncut) when a map switch begins.
//
// The five kinds differ only in how they come out: MoneyPasta, Sushi and BlendPasta move out,
// SpiralPasta screws out and RotatingPasta swings out as a flap. Pieces live in pools for the
// whole run and are reused: what is taken on the first activation is kept.

#include "economy/MoneyText.h"
#include "frame/ICustomDisableUser.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Template.h"
#include "platform/tweens/Tween.h"

#include <functional>
#include <memory>

class CoinManager;
class MoneyEffect;
class PastaManager;

namespace engine {
class Rigidbody;
class Collider;
} // namespace engine

class Pasta : public engine::Component, public ICustomDisableUser {
    // What every frame reads of a piece comes first, so that the hundreds of pieces out cost few
    // cache lines each: the board, the motion, the kind's own step and the state below.
public:
    // --- set by the cap each time the piece is sent out ---
    engine::Ref<::PastaManager> PastaManager;
    engine::Tween pastaTween;

protected:
    // The time scale last handed to a motion, so that a motion takes the board's speed only when
    // that speed or the motion itself has changed, not every frame.
    struct AppliedScale {
        engine::Tween motion;
        float scale = 0;
    };
    std::function<void()> currentBehaviour;

private:
    AppliedScale motionScale;
    bool followsBoard = false; // the motion takes its time scale from the board (MotionSpeed)
    bool cut = false; // the motion has ended in a cut: nothing is left to follow the board's speed
    // Whether the piece may have fallen below the board: after its cut, or when it was not sent out
    // by a cap (or its motion reaches too low). The lowest point of its motion, while it is set up.
    bool watchFloor = true;
    float lowestBeforeCut = 0;

public:
    std::shared_ptr<engine::ObjectPool<Pasta>> pastaPool;
    bool isGolden = false;
    float AmountToMove = 0;

    // --- authored on the template ---
    float forceAmount = 1;
    std::shared_ptr<const engine::Template> moneyEffect;
    std::shared_ptr<const engine::Template> goldenVersion;

    const std::shared_ptr<const engine::Template>& Effect() const { return moneyEffect; }
    const std::shared_ptr<const engine::Template>& GoldenVersion() const { return goldenVersion; }
    float CorrectionSpeed() const { return customizedPastaCorrectionSpeed; }

    // Places the piece and starts its motion out of the cap.
    void Initialize(engine::Vector3 pos, engine::Quaternion rot, float amountToMove);

    // The disable walk of a map switch: the motion stops without a cut and the piece goes back
    // to its pool, which takes it off the walk's list.
    void CustomDisable() override;

    // The board's speed was written (PastaManager::SpeedChanged): a motion that followed it
    // keeps `played`, the speed it has played at so far, and the piece takes the new speed in its
    // next Update, as every piece does.
    void LetGoOfBoardSpeed(float played);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual engine::Quaternion GetPastaRotation(engine::Quaternion startRot) = 0;
    // Every kind runs the base first: it computes the distance correction.
    virtual void MovePasta();

    // Seconds of tween time a piece takes to come out at speed factor 1.
    float MotionTime() const;
    // The motion every moving kind shares: out along its own up axis, linear, cut at the end.
    void MoveOut();
    // Ties a motion to the piece and cuts the piece when it completes.
    void CutWhenDone(engine::Tween& motion);
    void Cut();

    // Gives `motion` the board's speed unless it already has it.
    void FollowBoardSpeed(engine::Tween& motion, AppliedScale& applied) const;

    engine::Rigidbody* rBody = nullptr;
    engine::Collider* pastaCollider = nullptr;
    // A kind with per-frame work of its own beyond following the board's speed never rests.
    bool restsWhenIdle = true;

private:
    void ReturnToPool();
    void TakeBoard();
    void FollowTheBoard();
    // The motion keeps `played` as its own speed; the piece's next Update looks again.
    void StopFollowing(float played);
    void RestWhileComingOut();
    bool restListed = false; // on the board's list of pieces whose motions follow its speed

    engine::Ref<::CoinManager> coinManager;
    engine::Vector3 centralPosition;
    std::shared_ptr<engine::ObjectPool<MoneyEffect>> moneyPool;
    MoneyText payText; // the pay as its pop-up shows it: the same cut after cut while the board stays
    engine::TaskHandle hapticRoutine;
    float customizedPastaCorrectionSpeed = 1;
    bool boardTaken = false;
};
