#pragma once
// What the offer panels say about a boost: its public name (the one in object names and in the
// runner's state: AutoClick, ColoredPasta, DoubleKnife, DoubleIncome), the title a player reads,
// and one sentence of what it does and for how long. Durations are read when asked, so a changed
// remote value shows at once.

#include <string>

class RewardedBehaviours;

class BoostOfferText {
public:
    // "AutoClick", "ColoredPasta", "DoubleKnife", "DoubleIncome"; the data key for any other.
    static std::string PublicName(const RewardedBehaviours& boost);
    static std::string PublicNameOfKey(const std::string& classDataKey);
    // "Auto Tap", "Golden Pasta", "Double Knife", "Double Income".
    static std::string Title(const RewardedBehaviours& boost);
    // For example "Taps the board for you for 30 seconds." with the boost's duration plus
    // `extraSeconds`.
    static std::string Sentence(const RewardedBehaviours& boost, float extraSeconds = 0.0f);
    // "30 seconds", "1 second", "2 minutes", "90 seconds": whole minutes only when exact.
    static std::string DurationText(float seconds);
};
