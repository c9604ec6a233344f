#include "board/IncomeCalculator.h"

#include "board/PastaManager.h"
#include "core/CalcUtils.h"
#include "economy/CoinManager.h"
#include "economy/StoredAmount.h"
#include "frame/GameManager.h"
#include "frame/SceneController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsArray.h"
#include "platform/core/Services.h"
#include "platform/ui/Text.h"
#include "platform/core/Time.h"

#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks
#include <cmath>
#include <cstring>
#include <cstdint>
#include <string>

using Mirel::Managers::GameManager;
using Mirel::Managers::SceneController;

namespace {
// Frame times are single-precision, so a second that ends exactly on a frame can be left a
// rounding short there; a microsecond is far below any frame and far above that rounding.
constexpr double kTimeSlack = 1e-6;
} // namespace

IncomeCalculator::IncomeCalculator() = default;

LargeNumber IncomeCalculator::TotalIncomePerSecond() const {
    LargeNumber sum;
    for (const LargeNumber& entry : incomeList) sum += entry;
    return sum;
}

void IncomeCalculator::Awake() {
    text = GetComponentInChildren<engine::Text>();
    coinManager = engine::Engine::Current().FindFirst<CoinManager>();
    LoadIncomeList();
}

void IncomeCalculator::OnEnable() {
    levelStartSubscription = GameManager::onLevelStart.Subscribe([this] { StartTask(PayOtherMaps()); });
    ICustomAwakeUser::SubscribeToList(this);
    ICustomStartUser::SubscribeToList(this);
    ICustomUpdateUser::SubscribeToList(this);
}

void IncomeCalculator::OnDisable() {
    levelStartSubscription.Reset();
    ICustomAwakeUser::UnsubscribeFromList(this);
    ICustomStartUser::UnsubscribeFromList(this);
    ICustomUpdateUser::UnsubscribeFromList(this);
}

void IncomeCalculator::OnApplicationFocus(bool focused) {
    if (!focused) SaveIncomeList();
}

void IncomeCalculator::OnApplicationQuit() { SaveIncomeList(); }

void IncomeCalculator::CustomAwake() { pastaManager = engine::Engine::Current().FindFirst<PastaManager>(); }

void IncomeCalculator::CustomStart() {
    // Only the next map in order adds an entry: a list shorter than the map index stays as it is.
    // A map without a board still takes its place, as earning nothing.
    if (incomeList.size() == static_cast<std::size_t>(SceneController::CurrentMapIndex())) {
        incomeList.push_back(pastaManager ? pastaManager->IdleIncomePerSecond() : LargeNumber());
        SaveIncomeList();
    }
    RefreshLabel();
}

void IncomeCalculator::CustomUpdate() {
    const auto map = static_cast<std::size_t>(SceneController::CurrentMapIndex());
    if (pastaManager && map < incomeList.size()) incomeList[map] = pastaManager->IdleIncomePerSecond();
    RefreshLabel();
}

// Runs for as long as this object stays active, across map switches. During a switch the map
// index already names the new map, so the map being left is paid as one left behind.
// The payments keep to a schedule of whole seconds from the start of the task. Waiting a second
// from the frame that paid would stretch every second by the part of a frame it ran past its
// time, so the maps left behind would earn less the longer the frames; a frame that passes more
// than one due second pays each of them.
engine::Task IncomeCalculator::PayOtherMaps() {
    // Awaited through a local: GCC 12 resumes a co_await on a reference member through a bad
    // object address (the undefined-behaviour sanitizer catches it).
    engine::Seconds& wait = waitForNextSecond;
    double due = engine::Time::time();
    for (;;) {
        for (; engine::Time::time() + kTimeSlack >= due; due += 1.0) PayOneSecond();
        wait.seconds = static_cast<float>(due - engine::Time::time());
        co_await wait;
    }
}

void IncomeCalculator::PayOneSecond() {
    totalIncome = LargeNumber();
    const auto current = static_cast<std::size_t>(SceneController::CurrentMapIndex());
    for (std::size_t i = 0; i < incomeList.size(); ++i)
        if (i != current) totalIncome += incomeList[i];
    if (!coinManager) coinManager = engine::Engine::Current().FindFirst<CoinManager>();
    // Zero too: the wallet saves and tells its listeners all the same.
    if (coinManager) coinManager->TakeCoin(totalIncome);
}

void IncomeCalculator::RefreshLabel() {
    engine::Text* label = text.Get();
    const PastaManager* board = pastaManager.Get();
    if (!label || !board) return;
    const bool numberChanged = NumberChanged(board->IncomePerSecond());
    const std::string& words = perSecond_.Get();
    // Already says it: the same number in the same words.
    const bool sameWords = perSecond_.LookedUpAt() == shownWordsAt_;
    if (!numberChanged && sameWords && label->Says(shownText_)) return;
    // The words with the number in place of the first "{0}", as Strings::FillInto writes them;
    // in the same words only the number is written again.
    if (!sameWords) {
        shownWordsAt_ = perSecond_.LookedUpAt();
        markAt_ = words.find("{0}");
        shownText_ = words;
        shownNumberSize_ = 3;
    }
    if (markAt_ != std::string::npos) {
        shownText_.replace(markAt_, shownNumberSize_, number_, numberSize_);
        shownNumberSize_ = numberSize_;
    }
    label->text = shownText_;
}

bool IncomeCalculator::NumberChanged(const LargeNumber& value) {
    const auto bits = std::bit_cast<std::uint64_t>(value.Mantissa());
    if (formatted_ && bits == formattedBits_ && value.Exponent() == formattedExponent_) return false;
    char written[CalcUtils::kTextSize];
    const std::size_t size = CalcUtils::WriteNumber(value, written);
    const bool changed = !formatted_ || size != numberSize_ || std::memcmp(written, number_, size) != 0;
    std::memcpy(number_, written, size);
    numberSize_ = size;
    formattedBits_ = bits;
    formattedExponent_ = value.Exponent();
    formatted_ = true;
    return changed;
}

void IncomeCalculator::LoadIncomeList() {
    incomeList.clear();
    if (!engine::Services::prefs) return;
    const engine::Prefs& store = *engine::Services::prefs;
    const std::vector<float> mantissas = engine::PrefsArray::GetFloatArray(store, mantisArrayKey);
    const std::vector<std::int32_t> exponents = engine::PrefsArray::GetIntArray(store, exponentArrayKey);
    std::size_t count = mantissas.size();
    if (exponents.size() != mantissas.size()) {
        count = std::min(mantissas.size(), exponents.size());
        engine::Log::Error(std::string(mantisArrayKey) + " holds " + std::to_string(mantissas.size()) + " entries and " +
                           std::string(exponentArrayKey) + " " + std::to_string(exponents.size()) +
                           "; the idle income of the first " + std::to_string(count) + " maps is kept");
    }
    incomeList.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(mantissas[i]) || mantissas[i] < 0.0f) {
            // One damaged entry would make every payment a refused intake; income is never below 0.
            engine::Log::Error(std::string(mantisArrayKey) + " entry " + std::to_string(i) +
                               " is not a finite number of at least 0; that map's idle income reads as zero");
            incomeList.emplace_back();
            continue;
        }
        incomeList.push_back(
            StoredAmount::Read(mantissas[i], exponents[i], exponentArrayKey, static_cast<long long>(i)));
    }
}

void IncomeCalculator::SaveIncomeList() const {
    if (!engine::Services::prefs) return;
    std::vector<float> mantissas;
    std::vector<std::int32_t> exponents;
    mantissas.reserve(incomeList.size());
    exponents.reserve(incomeList.size());
    for (const LargeNumber& entry : incomeList) {
        mantissas.push_back(static_cast<float>(entry.Mantissa()));
        // The low 32 bits, as the wallet stores its exponent.
        exponents.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.Exponent())));
    }
    engine::Prefs& store = *engine::Services::prefs;
    engine::PrefsArray::SetFloatArray(store, mantisArrayKey, mantissas);
    engine::PrefsArray::SetIntArray(store, exponentArrayKey, exponents);
}
