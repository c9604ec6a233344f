#pragma once
// The centre of one board, one per map scene: how fast the knife turns, which caps and rings
// are open, which knife is active, what one cut pays and what the board earns per second.
// Pieces, caps and knives read their speeds and pools from it every frame; the upgrade buttons
// and the boosts change it; the income meter reads its per-second values.
//
// Every speed on the board is relative to knife revolutions: a piece takes one revolution
// (1 ÷ knifeRotationPerSecond seconds at factor 1) to come out, so it is fully out when the
// blade comes round again. Running tweens take their time scale each frame from
// globalSpeedFactor × PastaSpeedFactorForDoubleKnife.
//
// The unlock state is rebuilt at every start from the saved upgrade levels; nothing of it is
// saved here.

#include "board/BoardTemplates.h"
#include "board/PastaCap.h"
#include "core/LargeNumber.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Template.h"
#include "platform/tweens/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

class CameraManager;
class CoinManager;
class EconomyManager;
class Knife;
class KnifeManager;
class MoneyEffect;
class Pasta;
class PastaCapPosition;
class PastaCounter;
class PastaRing;

class PastaManager : public engine::Component {
public:
    PastaManager();
    ~PastaManager() override;

    // --- authored on the board ---
    float pastaRotationDegree = 0;
    float PastaCorrectionSpeedForNearest = 1;
    float PastaCorrectionSpeedForFarthest = 1;
    float NearestDistanceToOrigin = 3.45f;
    float FarthestDistanceToOrigin = 7.37f;
    float globalSpeedFactor = 1;
    float duration = 1;
    std::shared_ptr<const CapTemplate> pastaCap;
    std::vector<engine::Ref<PastaCapPosition>> unlockableCapsPositions;
    std::vector<engine::Ref<PastaRing>> ringList;

    // --- read and written by other parts of the game ---
    engine::Ref<Knife> ActiveKnife;
    int IncomeFactor = 1;
    float PastaSpeedFactorForDoubleKnife = 1;
    bool AutoClicker = false;
    bool ColoredPasta = false;
    bool SecondKnifeActive = false;

    const std::vector<engine::Ref<PastaCap>>& CapList() const { return capList; }
    engine::Event<> OnCapUnlocked;
    engine::Event<> OnRingUnlocked;

    using PastaPoolPtr = std::shared_ptr<engine::ObjectPool<Pasta>>;
    using MoneyPoolPtr = std::shared_ptr<engine::ObjectPool<MoneyEffect>>;
    const MoneyPoolPtr& MoneyPool() const { return moneyPopUpPool; }
    const PastaPoolPtr& PastaPool() const { return ordinaryPool; }
    const PastaPoolPtr& GoldenPool() const { return goldenPool; }
    ::CoinManager* CoinManager() const;
    EconomyManager* economy() const { return economyManager.get(); }
    PastaCounter* Counter() const;
    KnifeManager* Knives() const;

    // --- derived values ---
    static int mapIndex();
    int RingIndex() const { return currentRingIndex; }
    float KnifeSpeedInDegree() const { return knifeRotationPerSecond * 360.0f; }
    float PastaSpeedInSeconds() const { return 1.0f / knifeRotationPerSecond; }
    float PastaRotationSpeed() const { return pastaRotationDegree * knifeRotationPerSecond; }
    const LargeNumber& IncomeValue() const { return currentIncome; }
    float GlobalSpeedFactor() const { return globalSpeedFactor; }
    float KnifeRotationPerSecond() const { return knifeRotationPerSecond; }
    const std::shared_ptr<const CapTemplate>& cap() const { return pastaCap; }
    int NumberOfCaps() const { return static_cast<int>(unlockableCapsPositions.size()); }
    int PastaCount() const { return currentUnlockIndex; }
    const LargeNumber& IncomePerSecond() const { return incomePerSecond; }
    const LargeNumber& IdleIncomePerSecond() const { return idleIncomePerSecond; }
    float SpeedForIdleIncome() const { return speedForIdleIncome; }
    bool CanBoost() const { return canBoost; }
    bool SpeedIncreased() const { return speedIncreased; }

    // Places the next cap; may open the next ring and change the knife. On a full board it
    // changes nothing.
    void UnlockCap();
    void IncreaseSpeed();

    // The time scale of the pieces' motions: the board's speed for them.
    float PieceSpeed() const { return globalSpeedFactor * PastaSpeedFactorForDoubleKnife; }
    // PieceSpeed as it stood before this frame's Updates, or since it was last written with
    // SpeedChanged: what every piece reads in its Update until the next such write. A piece's
    // motion takes its time scale from here (Tween::SetTimeScaleSource) rather than being handed
    // it every frame the speed ramps.
    const std::shared_ptr<float>& MotionSpeed() const { return motionSpeed; }
    // A piece whose motion follows MotionSpeed: every write of either factor outside the tweens'
    // own ramp calls SpeedChanged, which gives each listed motion the speed it has played at so
    // far as its own and wakes its piece, which takes the new one in its next Update.
    void FollowUntilSpeedChanges(Pasta& piece);
    void SpeedChanged();
    void IncreaseIncome();
    // The board is being left: every further cut on it pays nothing.
    void CancelMoney();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void UnlockPastaRing();
    void UnlockKnife();
    void TapBoost(float amount);
    void CalculateIncome();
    static bool PressBegan();
    bool IsOverUI();
    bool FindCameraManager();
    void ChangeCamera(int index);
    void TweenSpeed(float to, std::function<void()> onComplete);

    float knifeRotationPerSecond;
    float speedUpgradeAmount;
    LargeNumber incomeUpgradeAmount;
    float tapBoostSpeed;
    std::vector<engine::Ref<PastaCap>> capList;
    engine::Ref<::CameraManager> cameraManager;
    int currentUnlockIndex = 0;
    int currentRingIndex = 0;
    int insideRingCounter = 0;
    LargeNumber currentIncome;
    // Seconds left before a tap boost starts to fall, counted in double: summed in single
    // precision, the frame times of a 0.9 s hold came to a hair under 0.9 and held the boost one
    // frame more at 60 frames a second than at 30 or 10, so the frame rate changed the money.
    double resetTimer = 0;
    bool speedIncreased = false;
    bool canBoost = true;
    MoneyPoolPtr moneyPopUpPool;
    PastaPoolPtr ordinaryPool;
    PastaPoolPtr goldenPool;
    engine::Ref<::CoinManager> coinManager;
    std::unique_ptr<EconomyManager> economyManager;
    engine::Ref<PastaCounter> pastaCounter;
    engine::Ref<KnifeManager> knifeManager;
    LargeNumber incomePerSecond;
    LargeNumber idleIncomePerSecond;
    float speedForIdleIncome = 1;
    // What the two incomes above were last worked out from, bit for bit: most frames nothing of
    // it has moved, and the incomes are kept.
    struct IncomeInputs {
        std::uint64_t incomeBits = 0;
        std::int64_t incomeExponent = 0;
        std::uint32_t speedBits = 0, rotationBits = 0, idleSpeedBits = 0;
        int incomeFactor = 0, unlocks = 0;
        bool operator==(const IncomeInputs&) const = default;
    };
    IncomeInputs IncomeInputsNow() const;
    IncomeInputs incomeFrom;
    bool incomeKnown = false;
    engine::Subscription levelOverSubscription;
    engine::Tween speedTween;
    std::vector<engine::Ref<Pasta>> followers;
    std::shared_ptr<float> motionSpeed = std::make_shared<float>(1.0f);
    engine::Subscription speedWatch;
};
