/*
 * Pins down how float, int and 64-bit arrays and values are stored in a Prefs store, which itself
 * holds only ints, floats and strings here. Arrays become one Base64 string whose bytes start with
 * a kind marker followed by four bytes per element, while a 64-bit value is split over two int
 * entries. Reads happen on the same store without a commit, so the tests see queued writes.
 * Unreadable arrays come back empty, and the log text tells the causes apart.
 */
#include "platform/store/PrefsArray.h"

#include "platform/core/Log.h"
#include "platform/store/MemoryPrefsBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Prefs;
using engine::PrefsArray;

namespace {
// The store takes ownership of a new in-memory backend, so no entry carries over from one test to
// the next.
Prefs NewPrefs() { return Prefs(std::make_unique<engine::MemoryPrefsBackend>()); }
} // namespace

TEST(PrefsArray, StoresTheExactBase64Form) {
    Prefs prefs = NewPrefs();
    const float floats[] = {4.0f, 1.5f};
    const std::int32_t ints[] = {1, -1};
    PrefsArray::SetFloatArray(prefs, "totalIncomeMantis", floats);
    PrefsArray::SetIntArray(prefs, "totalIncomeExponent", ints);
    // An empty array still writes its marker byte, so it is one byte long and encodes to four
    // characters, two of them padding. Two elements take 1 + 2 * 4 = 9 bytes, which is twelve
    // characters without padding.
    PrefsArray::SetFloatArray(prefs, "empty", {});
    EXPECT_EQ(prefs.GetString("totalIncomeMantis"), "AAAAgEAAAMA/");
    EXPECT_EQ(prefs.GetString("totalIncomeExponent"), "AQEAAAD/////");
    EXPECT_EQ(prefs.GetString("empty"), "AA==");
}

TEST(PrefsArray, ArraysRoundTripBitForBit) {
    Prefs prefs = NewPrefs();
    const std::vector<float> floats = {0.0f, -0.0f, 1.2345678f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(), -9.99f};
    const std::vector<std::int32_t> ints = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max(), 308};
    // The byte count is 1 + 4n, so n = 0, 1, 2 leaves a remainder of 1, 2, 0 when divided by three
    // and gives two, one and no padding characters. Larger n repeats that cycle.
    for (std::size_t n = 0; n <= floats.size(); ++n) { // every padding length
        PrefsArray::SetFloatArray(prefs, "f", std::span(floats).first(n));
        PrefsArray::SetIntArray(prefs, "i", std::span(ints).first(n));
        const auto f = PrefsArray::GetFloatArray(prefs, "f");
        ASSERT_EQ(f.size(), n);
        // The vector comparison below uses ==, which treats 0.0f and -0.0f as equal, so a lost
        // sign would only show here.
        for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(std::signbit(f[k]), std::signbit(floats[k]));
        EXPECT_EQ(f, std::vector<float>(floats.begin(), floats.begin() + static_cast<long>(n)));
        EXPECT_EQ(PrefsArray::GetIntArray(prefs, "i"), std::vector<std::int32_t>(ints.begin(), ints.begin() + static_cast<long>(n)));
    }
}

// A missing key is the normal state before the first write, so it must stay silent, unlike a
// stored empty string, which is reported as corrupt.
TEST(PrefsArray, AnAbsentKeyIsAnEmptyArrayWithoutError) {
    engine::LogCapture log;
    Prefs prefs = NewPrefs();
    EXPECT_TRUE(PrefsArray::GetFloatArray(prefs, "totalIncomeMantis").empty());
    EXPECT_TRUE(PrefsArray::GetIntArray(prefs, "totalIncomeExponent").empty());
    EXPECT_EQ(log.Text(), "");
}

TEST(PrefsArray, DamagedTextLogsCorruptPreferenceFile) {
    const char* cases[] = {
        "AQID",         // three bytes: not one plus a multiple of four
        "",             // nothing at all
        "AAAAgD8",      // cut short
        "AAAA*D8=",     // not Base64
        "AA=A",         // padding in the middle
    };
    for (const char* text : cases) {
        // A new capture and store per case let the exact comparison below prove that one damaged
        // text logs one line.
        engine::LogCapture log;
        Prefs prefs = NewPrefs();
        prefs.SetString("totalIncomeMantis", text);
        EXPECT_TRUE(PrefsArray::GetFloatArray(prefs, "totalIncomeMantis").empty()) << text;
        EXPECT_EQ(log.Text(), "[error] Corrupt preference file for totalIncomeMantis\n") << text;
    }
}

// Two messages are expected in this order: the string read first warns about the stored type and
// falls back to its default, then the array read reports the entry as corrupt. The key exists, so
// it isn't treated as absent.
TEST(PrefsArray, AnEntryThatIsNoTextCountsAsDamaged) {
    engine::LogCapture log;
    Prefs prefs = NewPrefs();
    prefs.SetInt("totalIncomeExponent", 3);
    EXPECT_TRUE(PrefsArray::GetIntArray(prefs, "totalIncomeExponent").empty());
    EXPECT_EQ(log.Text(), "[warning] Preference \"totalIncomeExponent\" holds an int, not a string; it is read as the "
                          "default\n[error] Corrupt preference file for totalIncomeExponent\n");
}

// Both entries hold one element and so have the same length of five bytes; only the marker can
// tell them apart. The message names the kind that was asked for, not the one stored.
TEST(PrefsArray, AnArrayOfTheOtherKindLogsItsKindName) {
    engine::LogCapture log;
    Prefs prefs = NewPrefs();
    const float floats[] = {1.0f};
    const std::int32_t ints[] = {1};
    PrefsArray::SetFloatArray(prefs, "m", floats);
    PrefsArray::SetIntArray(prefs, "e", ints);
    EXPECT_TRUE(PrefsArray::GetIntArray(prefs, "m").empty());
    EXPECT_TRUE(PrefsArray::GetFloatArray(prefs, "e").empty());
    EXPECT_EQ(log.Text(), "[error] m is not a Int32 array\n[error] e is not a Float array\n");
}

TEST(PrefsArray, LongsAreTwoIntEntries) {
    Prefs prefs = NewPrefs();
    // The last value has a low half with its top bit set and a high half of zero. Widening that
    // low half as a signed int would fill the upper 32 bits with ones and return a negative
    // number.
    const std::int64_t values[] = {0, 1, -1, 0x123456789abcdef0LL, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max(), static_cast<std::int64_t>(0x80000000LL)};
    for (std::int64_t v : values) {
        PrefsArray::SetLong(prefs, "lastSeen", v);
        EXPECT_EQ(PrefsArray::GetLong(prefs, "lastSeen", 42), v);
    }
    PrefsArray::SetLong(prefs, "lastSeen", 0x123456789abcdef0LL);
    // GetInt returns a signed value and this low half has its top bit set, so it is compared as
    // unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(prefs.GetInt("lastSeen_lowBits")), 0x9abcdef0u);
    EXPECT_EQ(prefs.GetInt("lastSeen_highBits"), 0x12345678);
}

TEST(PrefsArray, AnAbsentHalfTakesThatHalfOfTheDefault) {
    Prefs prefs = NewPrefs();
    // The halves of the default differ, 7 above and 9 below, so the result shows which one was
    // used. With only a low entry of 1 the value keeps the 7; with only a high entry of 2 it keeps
    // the 9.
    const std::int64_t def = 0x0000000700000009LL;
    EXPECT_EQ(PrefsArray::GetLong(prefs, "fakeToday", def), def);
    prefs.SetInt("fakeToday_lowBits", 1);
    EXPECT_EQ(PrefsArray::GetLong(prefs, "fakeToday", def), 0x0000000700000001LL);
    prefs.DeleteKey("fakeToday_lowBits");
    prefs.SetInt("fakeToday_highBits", 2);
    EXPECT_EQ(PrefsArray::GetLong(prefs, "fakeToday", def), 0x0000000200000009LL);
}
