#pragma once
// The device's clipboard, for carrying a save as text: SDL's clipboard in the window, a file in
// the headless runner (which has no desktop to share one with). Frame thread only.

#include <optional>
#include <string>

namespace engine {

class IClipboard {
public:
    virtual ~IClipboard() = default;

    // False, with the reason in error, when the text could not be put there.
    virtual bool SetText(const std::string& text, std::string& error) = 0;
    // The text there now (empty when there is none); nothing, with the reason, on failure.
    virtual std::optional<std::string> GetText(std::string& error) = 0;
    // Where the text goes, for what the player is told: "the clipboard", a file's path.
    virtual std::string Describe() const = 0;
};

} // namespace engine
