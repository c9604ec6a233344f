#include "board/PastaManager.h"

#include "board/GoldenPool.h"
#include "board/Knife.h"
#include "board/KnifeManager.h"
#include "board/MoneyPool.h"
#include "board/PastaCapPosition.h"
#include "board/PastaCounter.h"
#include "board/PastaPool.h"
#include "board/PastaRing.h"
#include "board/SecondKnife.h"
#include "economy/CoinManager.h"
#include "economy/EconomyManager.h"
#include "core/RemoteData.h"
#include "frame/CameraManager.h"
#include "frame/GameManager.h"
#include "frame/SceneController.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tweens/TweenService.h"
#include "services/SoundManager.h"

#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks

using engine::Engine;
using engine::Log;

namespace {
// The frame times are single-precision, so a hold that ends exactly on a frame can be left a
// rounding short of zero there; a microsecond is far below any frame and far above that rounding.
constexpr double kTimerSlack = 1e-6;
// Room for the pieces coming out on a late board at the default speeds, so that following the
// board's speed allocates nothing in ordinary play (more only grows the list once).
constexpr std::size_t kFollowersReserved = 512;
} // namespace

PastaManager::PastaManager()
    : knifeRotationPerSecond(RemoteData::KnifeRotationPerSecond),
      speedUpgradeAmount(RemoteData::SpeedBoostAmountForEachUpgrade),
      incomeUpgradeAmount(EconomyManager::EntryForMap(RemoteData::IncomeUpgAmountForEachUpgradeArray_v1,
                                                      "IncomeUpgAmountForEachUpgradeArray_v1", mapIndex())),
      tapBoostSpeed(RemoteData::TapBoostSpeed),
      currentIncome(EconomyManager::EntryForMap(RemoteData::StartingIncomeArray_v1, "StartingIncomeArray_v1", mapIndex())) {}

PastaManager::~PastaManager() = default;

int PastaManager::mapIndex() { return Mirel::Managers::SceneController::CurrentMapIndex(); }

::CoinManager* PastaManager::CoinManager() const { return coinManager.Get(); }
PastaCounter* PastaManager::Counter() const { return pastaCounter.Get(); }
KnifeManager* PastaManager::Knives() const { return knifeManager.Get(); }

void PastaManager::Awake() {
    Engine& engine = Engine::Current();
    // Before every frame's Updates: a speed ramped by a tween, or changed by a task or a test,
    // is what every piece would read in this frame's Updates.
    followers.reserve(kFollowersReserved);
    *motionSpeed = PieceSpeed();
    speedWatch = engine.AddPhaseHook(engine::FramePhase::Input, [this] { *motionSpeed = PieceSpeed(); });
    if (!FindCameraManager()) {
        Log::Error("PastaManager: no CameraManager for map " + std::to_string(mapIndex()) + "; the board does not work");
        return;
    }
    const auto* piece = pastaCap ? pastaCap->pasta.get() : nullptr;
    if (!piece) {
        Log::Error("PastaManager: the board has no cap template with a piece");
        return;
    }
    if (auto* pool = engine.FindFirst<::MoneyPool>()) moneyPopUpPool = pool->GetPool(piece->Effect);
    if (auto* pool = engine.FindFirst<::PastaPool>()) ordinaryPool = pool->GetPoolType(pastaCap->pasta);
    if (auto* pool = engine.FindFirst<::GoldenPool>()) goldenPool = pool->GetPoolType(piece->GoldenVersion);
    if (!moneyPopUpPool || !ordinaryPool || !goldenPool) Log::Error("PastaManager: the board's pools are missing");

    coinManager = engine.FindFirst<::CoinManager>();
    pastaCounter = GetComponent<PastaCounter>();

    knifeManager = GetComponentInChildren<KnifeManager>();
    if (!knifeManager) {
        Log::Error("PastaManager: no KnifeManager below the board");
        return;
    }
    knifeManager->pastaManager = this;
    knifeManager->LoadKnife();
    ActiveKnife = knifeManager->ActiveKnife;
}

void PastaManager::OnEnable() {
    levelOverSubscription = Mirel::Managers::GameManager::onLevelOver.Subscribe([this] { CancelMoney(); });
}

void PastaManager::OnDisable() { levelOverSubscription.Reset(); }

void PastaManager::CancelMoney() { currentIncome = LargeNumber(); }

void PastaManager::Start() {
    economyManager = std::make_unique<EconomyManager>(mapIndex());
    economyManager->ClampStoredLevels(NumberOfCaps());
    UnlockCap();
    for (int i = 0; i < economyManager->UnlockEconomyData().CurrentLevel(); ++i) UnlockCap();
    // One single-precision addition per level, as each purchase made it.
    for (int i = 0; i < economyManager->SpeedEconomyData().CurrentLevel(); ++i) globalSpeedFactor += speedUpgradeAmount;
    speedForIdleIncome = globalSpeedFactor;
    for (int i = 0; i < economyManager->IncomeEconomyData().CurrentLevel(); ++i) IncreaseIncome();
    SpeedChanged(); // the levels' speed, after this frame's speed watch
}

void PastaManager::FollowUntilSpeedChanges(Pasta& piece) { followers.emplace_back(&piece); }

void PastaManager::SpeedChanged() {
    // The listed motions played at the old speed up to this write, also those whose pieces the
    // frame's Updates have passed already: they keep it until their pieces' next Updates.
    const float played = *motionSpeed;
    for (const engine::Ref<Pasta>& piece : followers)
        if (Pasta* p = piece.Get()) p->LetGoOfBoardSpeed(played);
    followers.clear();
    *motionSpeed = PieceSpeed();
}

void PastaManager::IncreaseSpeed() {
    globalSpeedFactor += speedUpgradeAmount;
    SpeedChanged();
    speedForIdleIncome = globalSpeedFactor;
}

void PastaManager::IncreaseIncome() { currentIncome = currentIncome + incomeUpgradeAmount; }

void PastaManager::UnlockCap() {
    // A full board has no slot left to read; the unlock button stops here too.
    if (currentUnlockIndex >= NumberOfCaps() || !pastaCap) return;
    auto* slot = unlockableCapsPositions[static_cast<std::size_t>(currentUnlockIndex)].Get();
    if (!slot) {
        Log::Error("PastaManager: cap slot " + std::to_string(currentUnlockIndex) + " is gone");
        return;
    }
    engine::GameObject& go = Engine::Current().Instantiate(*pastaCap, &transform());
    go.transform().SetPosition(slot->transform().position());
    go.transform().SetRotation(engine::Quaternion::Identity());
    if (auto* cap = go.GetComponent<PastaCap>()) {
        cap->PastaManager = this;
        cap->ordinaryPool = ordinaryPool;
        cap->goldenPool = goldenPool;
        capList.emplace_back(cap);
        if (ColoredPasta) cap->spawnGolden = true;
    }
    ++currentUnlockIndex;
    ++insideRingCounter;
    if (currentUnlockIndex == NumberOfCaps()) return;

    int n = 0;
    if (auto* ring = currentRingIndex < static_cast<int>(ringList.size())
                         ? ringList[static_cast<std::size_t>(currentRingIndex)].Get()
                         : nullptr)
        ring->gameObject().Visit([&n](engine::GameObject& g) {
            if (g.activeInHierarchy() && g.GetComponent<PastaCapPosition>()) ++n;
        });
    if (insideRingCounter == n + 1) {
        UnlockPastaRing();
        insideRingCounter = 1;
    }
    OnCapUnlocked();
}

void PastaManager::UnlockPastaRing() {
    if (currentRingIndex + 1 >= static_cast<int>(ringList.size())) {
        Log::Error("PastaManager: a cap lies beyond the last ring");
        return;
    }
    ++currentRingIndex;
    if (auto* ring = ringList[static_cast<std::size_t>(currentRingIndex)].Get()) ring->gameObject().SetActive(true);
    UnlockKnife();
    ChangeCamera(currentRingIndex);
    OnRingUnlocked();
}

void PastaManager::UnlockKnife() {
    if (!knifeManager) return;
    knifeManager->ChangeKnife(currentRingIndex);
    ActiveKnife = knifeManager->ActiveKnife;
    if (!ActiveKnife) return;
    if (SecondKnifeActive && ActiveKnife->secondKnife) ActiveKnife->secondKnife->gameObject().SetActive(true);
    if (AutoClicker) ActiveKnife->OpenTrail();
}

bool PastaManager::FindCameraManager() {
    for (auto* camera : Engine::Current().FindAll<::CameraManager>())
        if (camera->mapIndex == mapIndex()) {
            cameraManager = camera;
            return true;
        }
    return false;
}

void PastaManager::ChangeCamera(int index) {
    if (cameraManager) cameraManager->ChangeCamera(index);
}

void PastaManager::Update() {
    resetTimer -= static_cast<double>(engine::Time::deltaTime());
    if (AutoClicker) {
        TapBoost(tapBoostSpeed);
        resetTimer = duration;
        return;
    }
    // The ray cast over the interface is the costly part, so it is asked only when a press began.
    if (PressBegan() && !IsOverUI()) {
        SoundManager::Play(SoundEffect::Tap);
        TapBoost(tapBoostSpeed);
        resetTimer = duration;
    }
    if (resetTimer <= kTimerSlack && speedIncreased) {
        TweenSpeed(globalSpeedFactor - tapBoostSpeed, [this] { canBoost = true; });
        speedIncreased = false;
        if (ActiveKnife) ActiveKnife->CloseTrail();
    }
    CalculateIncome();
}

void PastaManager::TapBoost(float amount) {
    if (!canBoost) return;
    if (ActiveKnife) ActiveKnife->OpenTrail();
    TweenSpeed(globalSpeedFactor + amount, nullptr);
    speedIncreased = true;
    canBoost = false;
}

PastaManager::IncomeInputs PastaManager::IncomeInputsNow() const {
    return {std::bit_cast<std::uint64_t>(currentIncome.Mantissa()), currentIncome.Exponent(),
            std::bit_cast<std::uint32_t>(globalSpeedFactor), std::bit_cast<std::uint32_t>(knifeRotationPerSecond),
            std::bit_cast<std::uint32_t>(speedForIdleIncome), IncomeFactor, currentUnlockIndex};
}

void PastaManager::CalculateIncome() {
    const IncomeInputs now = IncomeInputsNow();
    if (incomeKnown && now == incomeFrom) return;
    incomeFrom = now;
    incomeKnown = true;
    const float r = (knifeRotationPerSecond * 360.0f) / 360.0f;
    incomePerSecond = currentIncome * LargeNumber(globalSpeedFactor * (r * static_cast<float>(IncomeFactor * currentUnlockIndex)));
    idleIncomePerSecond = currentIncome * LargeNumber(speedForIdleIncome * (r * static_cast<float>(currentUnlockIndex)));
}

void PastaManager::TweenSpeed(float to, std::function<void()> onComplete) {
    speedTween = engine::TweenService::Current().To(globalSpeedFactor, to, duration * 0.5f);
    speedTween.SetLink(gameObject());
    if (onComplete) speedTween.OnComplete(std::move(onComplete));
}

bool PastaManager::PressBegan() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

bool PastaManager::IsOverUI() {
    // Any element under the pointer will do: the ray cast stops at the topmost one.
    const auto* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject();
}
