#pragma once
// The known name nearest to a mistyped one, for "did you mean ...?" (a configuration key, a
// runner command, an object name). Distance is the edit distance ignoring case, so "upgrade.cuont"
// finds "Upgrade.Count"; a name typed short of a long one is measured against its start, one off
// for the rest, so "KnifeRotaton" finds "KnifeRotationPerSecond".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NearestName {
public:
    // Insertions, deletions and substitutions between a and b, case ignored.
    static std::size_t Distance(std::string_view a, std::string_view b);
    // The candidate nearest to `typed` (the first of equals); empty when there is none.
    static std::string Of(std::string_view typed, const std::vector<std::string>& candidates);
    // As Of, but only a candidate near enough to be what was meant (at most a third of the
    // typed name's letters off, and at least 1 or 2 letters allowed); empty otherwise.
    static std::string Likely(std::string_view typed, const std::vector<std::string>& candidates);
};

} // namespace engine
