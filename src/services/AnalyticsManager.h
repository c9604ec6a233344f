#pragma once
// The game's one door to the game-analytics service. Every event carries a level: the 1-based
// number of the map shown at the moment of sending, unless a caller names another. Level start,
// completion and failure follow GameManager's events once InitiateThisClass has run (the boot
// step runs it). Fire and forget: nothing here reports failure. Class-level for the whole run;
// frame thread only.

#include <cstdint>
#include <string_view>

class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    // Attaches the level handlers to GameManager's events, then tells the social SDK that
    // advertiser tracking is enabled. Running it again does not attach the handlers twice.
    static void InitiateThisClass();

    // A level of 0 stands for the map shown now.
    static void CustomEvent(std::string_view eventName, int level);
    // "Upgrade" with "upgradeType" then "upgradeLevel", at the map shown now.
    static void UpgradeEvent(std::string_view eventType, int upgradeLevel);
    static void TransactionEvent(std::string_view currencyType, int currentLevel, std::int64_t earnedCurrencyAmount,
                                 std::int64_t totalCurrencyAmount, std::string_view source);

    // Detaches the level handlers.
    static void ResetStatics();

private:
    static void SubscribeNecessaryMethods();
    static void Started();
    static void Completed();
    static void Failed();
};
