#pragma once
// The printed output a guide shows under a runnable example, as a pattern: each line must match
// the line printed, where "…" inside a line stands for any text (a commit, a time) and a line
// that is only "…" stands for any number of lines, none included. Trailing spaces do not count.

#include <string>
#include <string_view>
#include <vector>

class OutputPattern {
public:
    explicit OutputPattern(std::string_view text) : lines_(Lines(text)) {}

    bool Matches(std::string_view output) const {
        const std::vector<std::string> printed = Lines(output);
        // reach[j]: the first i pattern lines can stand for the first j printed lines.
        std::vector<bool> reach(printed.size() + 1, false);
        reach[0] = true;
        for (const std::string& pattern : lines_) {
            std::vector<bool> next(printed.size() + 1, false);
            for (std::size_t j = 0; j <= printed.size(); ++j) {
                if (pattern == kAny) {
                    next[j] = reach[j] || (j > 0 && next[j - 1]);
                } else if (j > 0 && reach[j - 1] && LineMatches(pattern, printed[j - 1])) {
                    next[j] = true;
                }
            }
            reach = std::move(next);
        }
        return reach.back();
    }

    static bool LineMatches(std::string_view pattern, std::string_view line) {
        std::vector<std::string_view> pieces;
        for (std::size_t at = 0;;) {
            const std::size_t wild = pattern.find(kAny, at);
            pieces.push_back(pattern.substr(at, wild == std::string_view::npos ? std::string_view::npos : wild - at));
            if (wild == std::string_view::npos) break;
            at = wild + kAny.size();
        }
        if (pieces.size() == 1) return pattern == line;
        if (!line.starts_with(pieces.front()) || line.size() < pieces.front().size() + pieces.back().size()) return false;
        if (!line.ends_with(pieces.back())) return false;
        // With "…" the only wildcard, the leftmost place of each middle piece is always a right one.
        std::size_t at = pieces.front().size();
        const std::size_t end = line.size() - pieces.back().size();
        for (std::size_t k = 1; k + 1 < pieces.size(); ++k) {
            const std::size_t found = line.substr(0, end).find(pieces[k], at);
            if (found == std::string_view::npos) return false;
            at = found + pieces[k].size();
        }
        return at <= end;
    }

private:
    static constexpr std::string_view kAny = "…";

    static std::vector<std::string> Lines(std::string_view text) {
        std::vector<std::string> lines;
        while (!text.empty()) {
            const std::size_t newline = text.find('\n');
            std::string line(text.substr(0, newline));
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
            lines.push_back(std::move(line));
            text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        }
        return lines;
    }

    std::vector<std::string> lines_;
};
