#include "platform/core/IsoUtcText.h"

#include <gtest/gtest.h>

#include <string>

using engine::DateKind;
using engine::DateTime;

TEST(IsoUtcText, WritesMillisecondsAndAZAndReadsItBack) {
    const DateTime when = *DateTime::FromParts(2026, 12, 24, 20, 5, 9, DateKind::Utc) + engine::Ticks(2'504'321);
    const std::string text = engine::FormatIsoUtc(when);
    EXPECT_EQ(text, "2026-12-24T20:05:09.250Z");
    const auto back = engine::ParseIsoUtc(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kind(), DateKind::Utc);
    EXPECT_EQ(back->TicksCount(), when.TicksCount() - 4'321) << "below a millisecond is dropped";
}

TEST(IsoUtcText, ReadsFractionsOfAnyLengthUpToTicks) {
    const DateTime base = *DateTime::FromParts(2024, 2, 29, 23, 59, 59, DateKind::Utc);
    struct Case {
        const char* text;
        std::int64_t ticks;
    };
    for (const Case& c : {Case{"2024-02-29T23:59:59Z", 0}, Case{"2024-02-29T23:59:59.5Z", 5'000'000},
                          Case{"2024-02-29T23:59:59.1234567Z", 1'234'567}}) {
        const auto t = engine::ParseIsoUtc(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->TicksCount(), base.TicksCount() + c.ticks) << c.text;
    }
}

TEST(IsoUtcText, RefusesWhatIsNotAUniversalTime) {
    for (const char* text : {"", "2026-12-24", "2026-12-24T20:05:09", "2026-12-24T20:05:09+01:00",
                             "2026-12-24 20:05:09Z", "2026-13-01T00:00:00Z", "2025-02-29T00:00:00Z",
                             "2026-12-24T24:00:00Z", "2026-12-24T20:60:00Z", "2026-12-24T20:05:09.Z",
                             "2026-12-24T20:05:09.12345678Z", "2026-12-24T20:05:09Zjunk", "26-12-24T20:05:09Z",
                             "yesterday"}) {
        EXPECT_FALSE(engine::ParseIsoUtc(text)) << text;
    }
}
