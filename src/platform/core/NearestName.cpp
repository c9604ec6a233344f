/*
 * Scores each candidate by edit distance, picks the lowest, and for suggestions drops a winner
 * that is too far off.
 */
#include "platform/core/NearestName.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A name typed short of a long one ("KnifeRotaton" for "KnifeRotationPerSecond") is measured
// against the start of it, one off for what is left out.
std::size_t Score(std::string_view typed, std::string_view candidate) {
    // "KnifeRotaton" is 10 from the whole of "KnifeRotationPerSecond", but 2 from its first 12
    // letters, so it scores 3.
    const std::size_t whole = NearestName::Distance(typed, candidate);
    if (candidate.size() <= typed.size()) return whole;
    return std::min(whole, NearestName::Distance(typed, candidate.substr(0, typed.size())) + 1);
}
} // namespace

std::size_t NearestName::Distance(std::string_view a, std::string_view b) {
    // One row serves the whole table: after pass i, row[j] is the distance between the first i
    // letters of a and the first j of b. The diagonal saves the previous row's value before it is
    // overwritten.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

std::string NearestName::Of(std::string_view typed, const std::vector<std::string>& candidates) {
    std::string best;
    std::size_t bestDistance = SIZE_MAX;
    for (const std::string& c : candidates) {
        const std::size_t d = Score(typed, c);
        // Strictly less, so the earlier candidate wins a tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

std::string NearestName::Likely(std::string_view typed, const std::vector<std::string>& candidates) {
    if (typed.empty()) return {};
    std::string best = Of(typed, candidates);
    // Up to 4 letters allow 1 edit, 5 to 8 allow 2, 9 allow 3.
    const std::size_t allowed = std::max<std::size_t>(typed.size() < 5 ? 1 : 2, typed.size() / 3);
    if (best.empty() || Score(typed, best) > allowed) return {};
    return best;
}

} // namespace engine
