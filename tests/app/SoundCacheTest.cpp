// Each effect is made once per name and pitch to the hundredth, and kept where it was made.
#include "app/window/SoundCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SoundCache, MakesEachNameAndPitchToTheHundredthOnce) {
    app::SoundCache<std::string> cache;
    std::vector<std::string> made;
    const auto make = [&made](std::string_view name, float pitch) {
        made.push_back(std::string(name) + "@" + std::to_string(static_cast<int>(std::lround(pitch * 100))));
        return made.back();
    };
    const std::string& first = cache.Get("Cut", 1.0f, make);
    EXPECT_EQ(&cache.Get("Cut", 1.004f, make), &first) << "the same hundredth is the same sound, where it was";
    EXPECT_EQ(cache.Get("Cut", 1.006f, make), "Cut@101") << "made at the rounded pitch";
    EXPECT_EQ(cache.Get("Buy", 1.0f, make), "Buy@100");
    EXPECT_EQ(&cache.Get("Cut", 1.0f, make), &first) << "still there after others were made";
    EXPECT_EQ(made, (std::vector<std::string>{"Cut@100", "Cut@101", "Buy@100"}));
    EXPECT_EQ(cache.size(), 3u);
}

} // namespace
