// The save text: what goes in comes back with its types, and a text that is damaged, cut short,
// of a newer format or crafted to hurt (a zip bomb, deep nesting, wrong types) is refused with
// a reason.
#include "platform/store/SaveText.h"

#include "platform/store/Base64.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <limits>

using engine::PrefEntries;
using engine::PrefValue;
using engine::SaveText;

namespace {

PrefEntries Sample() {
    return {{"coinM", 1.5f},
            {"coinEXP", 12},
            {"min", std::numeric_limits<std::int32_t>::min()},
            {"max", std::numeric_limits<std::int32_t>::max()},
            {"tiny", std::numeric_limits<float>::denorm_min()},
            {"big", -std::numeric_limits<float>::max()},
            {"negzero", -0.0f},
            {"inf", std::numeric_limits<float>::infinity()},
            {"nan", std::numeric_limits<float>::quiet_NaN()},
            {"totalIncomeMantis", std::string("AAAAQEA=")},
            {"label", std::string("关卡 3 \"quoted\" \\ and a line\nbreak")},
            {"empty", std::string()}};
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || (*f == g && std::signbit(*f) == std::signbit(g));
    }
    return a == b;
}

// A text around any JSON, with a correct checksum: what a hostile text would look like.
std::string Craft(const std::string& json, int version = SaveText::kVersion) {
    uLongf size = compressBound(static_cast<uLong>(json.size()));
    std::vector<std::uint8_t> packed(size);
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(json.data()), static_cast<uLong>(json.size()), 9);
    packed.resize(size);
    std::string text = std::string(SaveText::kPrefix) + std::to_string(version) + ":" + engine::Base64Encode(packed);
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08lx", crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    return text + ":" + sum;
}

std::string Entry(const std::string& key, const std::string& type, const std::string& value) {
    return R"({"entries":[{"key":")" + key + R"(","type":")" + type + R"(","value":)" + value + "}]}";
}

} // namespace

TEST(SaveText, EveryEntryComesBackWithItsType) {
    const PrefEntries in = Sample();
    const std::string text = SaveText::Encode(in);
    EXPECT_TRUE(text.starts_with("extruder-save-v1:"));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Pasted with a line break and spaces around it.
    const auto out = SaveText::Decode("  " + text + "\r\n");
    ASSERT_TRUE(out.entries) << out.error;
    ASSERT_EQ(out.entries->size(), in.size());
    for (const auto& [key, value] : in) {
        auto it = std::find_if(out.entries->begin(), out.entries->end(), [&](const auto& e) { return e.first == key; });
        ASSERT_NE(it, out.entries->end()) << key;
        EXPECT_TRUE(SameValue(it->second, value)) << key;
    }
    EXPECT_EQ(SaveText::Encode(*out.entries), text) << "the same store gives the same text";
    EXPECT_TRUE(SaveText::Decode(SaveText::Encode({})).entries) << "an empty store is a save too";
}

TEST(SaveText, AnyOneCharacterChangedOrAnyCutIsRefused) {
    const std::string text = SaveText::Encode(Sample());
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (char replacement : {'A', '0', ':', '/'}) {
            if (text[i] == replacement) continue;
            std::string changed = text;
            changed[i] = replacement;
            EXPECT_FALSE(SaveText::Decode(changed).entries) << "character " << i << " changed to " << replacement;
        }
        std::string dropped = text;
        dropped.erase(i, 1);
        EXPECT_FALSE(SaveText::Decode(dropped).entries) << "character " << i << " dropped";
        EXPECT_FALSE(SaveText::Decode(text.substr(0, i)).entries) << "cut after " << i;
    }
    EXPECT_NE(SaveText::Decode(text.substr(0, text.size() - 3)).error.find("cut short"), std::string::npos);
    std::string changed = text;
    changed[30] = changed[30] == 'A' ? 'B' : 'A';
    EXPECT_NE(SaveText::Decode(changed).error.find("checksum does not match"), std::string::npos);
}

TEST(SaveText, RefusesWithTheReason) {
    std::string bomb(SaveText::kMaxJsonBytes * 2, ' ');
    bomb = R"({"entries":[]})" + bomb; // 16 MiB that packs into about 16 KiB
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
        // What a player is told: the text is no save at all, a newer game's, or damaged.
        SaveText::Refusal kind = SaveText::Refusal::Damaged;
    };
    const Case cases[] = {
        {"a newer format", Craft(Entry("k", "int", "1"), SaveText::kVersion + 1), "newer version of the game", SaveText::Refusal::NewerVersion},
        {"another prefix", "mysave-v1:abc:00000000", "not an Extruder save", SaveText::Refusal::NotASave},
        {"no version", "extruder-save-v:abc:00000000", "no format version", SaveText::Refusal::NotASave},
        {"empty", "  \n", "empty", SaveText::Refusal::NotASave},
        {"a zip bomb", Craft(bomb), "unpacks to more than"},
        {"deep nesting", Craft(deep), "nested too deeply"},
        {"not JSON", Craft("{\"entries\": [}"), "not readable JSON"},
        {"no entries", Craft("{\"things\": []}"), "no list of entries"},
        {"an entry without key", Craft(R"({"entries":[{"type":"int","value":1}]})"), "entry 1 has no key"},
        {"a twice-used key", Craft(R"({"entries":[{"key":"a","type":"int","value":1},{"key":"a","type":"int","value":2}]})"),
         "appears twice"},
        {"an unknown type", Craft(Entry("k", "double", "1")), "unknown type \"double\""},
        {"no value", Craft(R"({"entries":[{"key":"k","type":"int"}]})"), "has no value"},
        {"an int with a fraction", Craft(Entry("k", "int", "1.5")), "not a whole number"},
        {"an int beyond 32 bits", Craft(Entry("k", "int", "2147483648")), "does not fit 32 bits"},
        {"an int below 32 bits", Craft(Entry("k", "int", "-2147483649")), "does not fit 32 bits"},
        {"a float as text", Craft(Entry("k", "float", "\"1.5\"")), "not a number"},
        {"a float out of range", Craft(Entry("k", "float", "1e300")), "out of range"},
        {"a string as number", Craft(Entry("k", "string", "3")), "not text"},
    };
    for (const Case& c : cases) {
        const auto out = SaveText::Decode(c.text);
        EXPECT_FALSE(out.entries) << c.what;
        EXPECT_NE(out.error.find(c.reason), std::string::npos) << c.what << ": " << out.error;
        EXPECT_EQ(out.refusal, c.kind) << c.what;
    }
    // The crafting itself is sound: the same shape with good values is taken.
    EXPECT_TRUE(SaveText::Decode(Craft(Entry("k", "int", "-2147483648"))).entries);
}
