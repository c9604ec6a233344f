/*
 * Turns the rows of RemoteData::Keys() into rules, puts a rule into words and tests a value
 * against it. Check compares the kind of the value with the rule's first, then passes numbers,
 * amounts or array entries to InRange, and answers with the text of Rule when something is
 * outside. Wording and test read the same range separately, so a change to how bounds work belongs
 * in both RangeText and InRange. The rule list is built once, on first use, and Find searches it.
 */
#include "core/RemoteKeyRules.h"

#include "core/RemoteData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace {
using Kind = RemoteValueKind;
std::string ShowBound(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// An infinite bound is left out, so a range open at both ends gives an empty text. Low 0 not
// allowed with high 2.5 gives "above 0 and at most 2.5".
std::string RangeText(const RemoteRange& r) {
    const bool hasLow = std::isfinite(r.low), hasHigh = std::isfinite(r.high);
    if (hasLow && r.low == 0 && r.lowAllowed && !hasHigh) return "not negative";
    std::string text;
    if (hasLow) text = (r.lowAllowed ? "at least " : "above ") + ShowBound(r.low);
    if (hasHigh) text += (text.empty() ? "" : " and ") + std::string("at most ") + ShowBound(r.high);
    return text;
}

bool InRange(double v, const RemoteRange& r) {
    // With an open upper end the last comparison is against infinity, which an infinite value
    // would pass without this line.
    if (!std::isfinite(v)) return false;
    if (r.lowAllowed ? v < r.low : v <= r.low) return false;
    return v <= r.high;
}

bool InRange(const LargeNumber& v, const RemoteRange& r) {
    if (!v.IsFinite()) return false;
    // Only finite bounds become a LargeNumber; an infinite one sets no limit.
    if (std::isfinite(r.low)) {
        const LargeNumber low(r.low);
        if (r.lowAllowed ? v < low : v <= low) return false;
    }
    return !std::isfinite(r.high) || v <= LargeNumber(r.high);
}

std::string_view KindName(Kind kind) {
    switch (kind) {
    case Kind::Int: return "a whole number";
    case Kind::Float: return "a finite number";
    case Kind::Bool: return "true or false";
    case Kind::Number: return "a finite amount of money";
    case Kind::NumberArray: return "every entry a finite amount of money";
    case Kind::IntArray: return "every entry a whole number";
    }
    return "";
}

// These numbers must follow the order of the alternatives in RemoteValue, because Check compares
// them with value.index().
std::size_t KindIndex(Kind kind) {
    switch (kind) {
    case Kind::Int: return 0;
    case Kind::Float: return 1;
    case Kind::Bool: return 2;
    case Kind::Number: return 3;
    case Kind::NumberArray: return 4;
    case Kind::IntArray: return 5;
    }
    return 0;
}

template <class Entry>
std::optional<std::size_t> FirstOutside(const std::vector<Entry>& entries, const RemoteRange& r) {
    // An empty array has no entry outside the range, so it passes.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if constexpr (std::is_same_v<Entry, int>) {
            if (!InRange(static_cast<double>(entries[i]), r)) return i;
        } else if (!InRange(entries[i], r)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string EntryText(const LargeNumber& v) { return RemoteData::ConvertLargeNumberToString(v); }
std::string EntryText(int v) { return std::to_string(v); }
} // namespace

std::string RemoteKeyRule::Rule() const {
    const std::string range = kind == Kind::Bool ? std::string() : RangeText(this->range);
    return std::string(KindName(kind)) + (range.empty() ? "" : ", " + range);
}

std::optional<std::string> RemoteKeyRule::Check(const RemoteValue& value) const {
    if (value.index() != KindIndex(kind)) return Rule();
    return std::visit(
        [this](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float>) {
                if (InRange(static_cast<double>(v), range)) return std::nullopt;
                return Rule();
            } else if constexpr (std::is_same_v<V, LargeNumber>) {
                if (InRange(v, range)) return std::nullopt;
                return Rule();
            } else {
                const auto outside = FirstOutside(v, range);
                if (!outside) return std::nullopt;
                // Entries count from 0: in "20,-5" under a range that starts at 0, the one named
                // is entry 1.
                return Rule() + "; entry " + std::to_string(*outside) + " is " + EntryText(v[*outside]);
            }
        },
        value);
}

std::span<const RemoteKeyRule> RemoteKeyRules::All() {
    static const std::vector<RemoteKeyRule> rules = [] {
        std::vector<RemoteKeyRule> made;
        // The cast holds only while the alternatives of the slot and RemoteValueKind keep the same
        // order.
        for (const RemoteData::Key& key : RemoteData::Keys())
            made.push_back({key.name, static_cast<Kind>(key.slot.index()), key.meaning, key.range});
        return made;
    }();
    return rules;
}

const RemoteKeyRule* RemoteKeyRules::Find(std::string_view key) {
    const auto it = std::find_if(All().begin(), All().end(), [key](const RemoteKeyRule& r) { return r.key == key; });
    // The pointer leads into the static list, so callers may keep it.
    return it == All().end() ? nullptr : &*it;
}
