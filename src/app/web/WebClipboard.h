#pragma once
// The browser's clipboard for carrying a save as text. Copying writes the text to the system
// clipboard (where the browser allows it) and also hands it over as a downloaded file,
// extruder-save.txt, so a save can be kept or moved even where the clipboard is closed to pages.
// The page reads the clipboard ahead of the game, since the browser only answers later: when a
// finger or the mouse goes down on the import button (the read then finishes before the button
// presses on release), when text is pasted on the page, or when a save file is dropped on it.
// GetText gives the newest of those.

#include "platform/services/IClipboard.h"

namespace app {

class WebClipboard final : public engine::IClipboard {
public:
    static constexpr const char* kFileName = "extruder-save.txt";

    bool SetText(const std::string& text, std::string& error) override;
    std::optional<std::string> GetText(std::string& error) override;
    std::string Describe() const override { return "the clipboard"; }
};

} // namespace app
