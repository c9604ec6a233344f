// What the offer panels say about a boost, and the names the runner's state gives the boosts.
#include "boosts/BoostOfferText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(BoostOfferText, DurationsReadAsWholeSecondsOrExactMinutes) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{30.0f, "30 seconds"}, {60.0f, "60 seconds"}, {1.0f, "1 second"},      {0.4f, "0 seconds"},
                 {29.6f, "30 seconds"}, {90.0f, "90 seconds"}, {120.0f, "2 minutes"},   {600.0f, "10 minutes"},
                 {-5.0f, "0 seconds"},  {std::numeric_limits<float>::quiet_NaN(), "0 seconds"},
                 {std::numeric_limits<float>::infinity(), "0 seconds"}};
    for (const auto& c : cases) EXPECT_EQ(BoostOfferText::DurationText(c.seconds), c.text) << c.seconds;
}

TEST(BoostOfferText, EachDataKeyHasItsPublicName) {
    EXPECT_EQ(BoostOfferText::PublicNameOfKey("AutoClick"), "AutoClick");
    EXPECT_EQ(BoostOfferText::PublicNameOfKey("Colored"), "ColoredPasta");
    EXPECT_EQ(BoostOfferText::PublicNameOfKey("DK"), "DoubleKnife");
    EXPECT_EQ(BoostOfferText::PublicNameOfKey("DI"), "DoubleIncome");
    EXPECT_EQ(BoostOfferText::PublicNameOfKey("TB"), "TB") << "any other boost keeps its key";
}
