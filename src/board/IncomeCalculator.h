#pragma once
// The income meter, one in the main scene for the whole run. It shows the income per second of
// the map on screen ("4.00/秒"), remembers what every map reached earns per second while idle,
// and, once the game has started, pays every second the idle income of all the maps other than
// the one on screen, so maps left behind keep earning. The offline earnings read the sum.
//
// The list is kept under two arrays of the preference store, "totalIncomeMantis" (mantissas as
// single-precision floats) and "totalIncomeExponent" (exponents as 32-bit ints), always written
// together. It is saved when the app quits, when it loses the focus (a phone app is usually
// killed in the background, never quit) and when a newly reached map adds its entry.

#include "core/CalcUtils.h"
#include "core/LargeNumber.h"
#include "frame/CachedText.h"
#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomStartUser.h"
#include "frame/ICustomUpdateUser.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CoinManager;
class PastaManager;

namespace engine {
class Text;
} // namespace engine

class IncomeCalculator : public engine::Component,
                         public ICustomAwakeUser,
                         public ICustomStartUser,
                         public ICustomUpdateUser {
public:
    static constexpr std::string_view mantisArrayKey = "totalIncomeMantis";
    static constexpr std::string_view exponentArrayKey = "totalIncomeExponent";

    IncomeCalculator();

    // Every map's idle income per second, the map on screen included.
    LargeNumber TotalIncomePerSecond() const;
    // Entry i: the idle income per second of map i, as last seen while it was on screen.
    const std::vector<LargeNumber>& IncomeList() const { return incomeList; }
    // What the last step of the payment task paid.
    const LargeNumber& TotalIncome() const { return totalIncome; }

    // Finds the label and the wallet and reads the stored list.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Binds to the board of the map now loaded (after the first load and after every switch).
    void CustomAwake() override;
    // A map reached for the first time adds its entry (and the list is saved).
    void CustomStart() override;
    // Keeps the map on screen's entry and the label current.
    void CustomUpdate() override;

private:
    engine::Task PayOtherMaps();
    void PayOneSecond();
    void RefreshLabel();
    void LoadIncomeList();
    void SaveIncomeList() const;

    engine::Ref<PastaManager> pastaManager;
    engine::Ref<CoinManager> coinManager;
    engine::Ref<engine::Text> text;
    // Whether the number shown is another text now; the value is formatted again only when its
    // bits change (it changes every frame while the speed ramps, its text less often).
    bool NumberChanged(const LargeNumber& value);

    // The income last formatted, bit for bit, and its text (the number the label shows).
    bool formatted_ = false;
    std::uint64_t formattedBits_ = 0;
    std::int64_t formattedExponent_ = 0;
    char number_[CalcUtils::kTextSize] = {};
    std::size_t numberSize_ = 0;
    std::string shownText_; // what the label says, in the words of the language
    std::size_t markAt_ = 0;          // where the number stands in shownText_ (npos: nowhere)
    std::size_t shownNumberSize_ = 0; // the length of the number there
    Mirel::UI::CachedText perSecond_{"{0}/s"}; // the label's words, written again while the speed ramps
    std::uint64_t shownWordsAt_ = 0;          // perSecond_.LookedUpAt() of shownText_
    // The wait of the payment task, to the next whole second of its schedule.
    engine::Seconds waitForNextSecond;
    std::vector<LargeNumber> incomeList;
    LargeNumber totalIncome;
    engine::Subscription levelStartSubscription;
};
