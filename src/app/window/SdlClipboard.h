#pragma once
// The desktop's clipboard through SDL (X11 selections under Linux): what the settings panel
// copies the save text to and imports it from. Needs SDL's video subsystem (the window).

#include "platform/services/IClipboard.h"

namespace app {

class SdlClipboard final : public engine::IClipboard {
public:
    bool SetText(const std::string& text, std::string& error) override;
    std::optional<std::string> GetText(std::string& error) override;
    std::string Describe() const override { return "the clipboard"; }
};

} // namespace app
