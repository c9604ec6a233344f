#pragma once
// One text of the strings table for a label written again and again (a button's "Max level" at
// every intake of the wallet, an offer's words every frame it shows): looked up once, and again
// only after the language or the table changed (Strings::Version).

#include <cstdint>
#include <string>
#include <string_view>

namespace Mirel::UI {

class CachedText {
public:
    // `key` must outlive this (a literal, or a table of them).
    explicit CachedText(std::string_view key) : key_(key) {}

    // Strings::Text(key), as of now.
    const std::string& Get();
    // Strings::Version as of the last Get: a label that builds on the text redoes that work
    // when this moves (it may move without the text changing).
    std::uint64_t LookedUpAt() const { return version_; }

private:
    std::string_view key_;
    std::uint64_t version_ = 0; // Strings::Version of text_; 0: never looked up
    std::string text_;
};

} // namespace Mirel::UI
