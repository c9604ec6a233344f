#include "boosts/BoostOfferText.h"

#include "boosts/RewardedBehaviours.h"
#include "frame/Strings.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {
struct Entry {
    std::string_view key, name, title, effect;
};
constexpr Entry kEntries[] = {
    {"AutoClick", "AutoClick", "Auto Tap", "Taps the board for you"},
    {"Colored", "ColoredPasta", "Golden Pasta", "Every cap makes golden pasta that pays double"},
    {"DK", "DoubleKnife", "Double Knife", "A second knife cuts beside the first"},
    {"DI", "DoubleIncome", "Double Income", "Every cut pays double"},
};

const Entry* Find(const std::string& key) {
    for (const Entry& e : kEntries)
        if (e.key == key) return &e;
    return nullptr;
}
} // namespace

std::string BoostOfferText::PublicNameOfKey(const std::string& classDataKey) {
    const Entry* e = Find(classDataKey);
    return e ? std::string(e->name) : classDataKey;
}

std::string BoostOfferText::PublicName(const RewardedBehaviours& boost) {
    return PublicNameOfKey(boost.GetClassDataKey());
}

std::string BoostOfferText::Title(const RewardedBehaviours& boost) {
    const Entry* e = Find(boost.GetClassDataKey());
    return e ? Mirel::UI::Strings::Text(e->title) : boost.GetClassDataKey();
}

std::string BoostOfferText::Sentence(const RewardedBehaviours& boost, float extraSeconds) {
    const Entry* e = Find(boost.GetClassDataKey());
    return Mirel::UI::Strings::Format("{0} for {1}.", {Mirel::UI::Strings::Text(e ? e->effect : "Boosts the board"),
                                                     DurationText(boost.GetButtonDuration() + extraSeconds)});
}

std::string BoostOfferText::DurationText(float seconds) {
    // A broken remote value still reads as a sentence.
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    const double whole = std::round(static_cast<double>(seconds));
    if (whole >= 120.0 && std::fmod(whole, 60.0) == 0.0) {
        const double minutes = whole / 60.0;
        return Mirel::UI::Strings::Format("{0} minutes", {std::to_string(static_cast<long long>(std::min(minutes, 1e15)))});
    }
    if (whole == 1.0) return Mirel::UI::Strings::Text("1 second");
    return Mirel::UI::Strings::Format("{0} seconds", {std::to_string(static_cast<long long>(std::min(whole, 1e15)))});
}
