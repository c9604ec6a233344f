#include "content/SettingsPanel.h"

#include "platform/GameObject.h"
#include "platform/IClipboard.h"
#include "platform/ISaveHost.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SaveText.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace content {

using engine::Services;

void SettingsPanel::Open() {
    CancelImport();
    Say("");
    if (panel) panel->SetActive(true);
}

void SettingsPanel::Close() {
    CancelImport();
    if (panel) panel->SetActive(false);
}

void SettingsPanel::Say(const std::string& text) {
    if (status) status->text = text;
}

void SettingsPanel::Export() {
    if (!Services::prefs || !Services::clipboard) return Say("There is no clipboard here to copy to.");
    // What the frame has written so far belongs in the copy.
    Services::prefs->Commit();
    const std::string text = engine::SaveText::Encode(Services::prefs->Backend().LoadAll());
    std::string error;
    if (!Services::clipboard->SetText(text, error)) {
        engine::Log::Error("Settings: the save could not be copied: " + error);
        return Say("Could not copy the save: " + error);
    }
    Say("Save copied to " + Services::clipboard->Describe() + ".");
}

void SettingsPanel::Import() {
    CancelImport();
    if (!Services::clipboard || !Services::saveHost) return Say("There is no clipboard here to import from.");
    std::string error;
    const auto text = Services::clipboard->GetText(error);
    if (!text) return Say("Could not read " + Services::clipboard->Describe() + ": " + error);
    auto decoded = engine::SaveText::Decode(*text);
    if (!decoded.entries) return Say("Not imported: " + decoded.error + ".");
    staged_ = std::move(decoded.entries);
    if (confirmText)
        confirmText->text = "Replace the current game with the save from " + Services::clipboard->Describe() +
                            "? The current game is kept as a backup.";
    if (confirmPanel) confirmPanel->SetActive(true);
}

void SettingsPanel::ConfirmImport() {
    if (!staged_ || !Services::saveHost) return CancelImport();
    Services::saveHost->ImportAtEndOfFrame(std::move(*staged_));
    staged_.reset();
    Say("Importing the save...");
    if (confirmPanel) confirmPanel->SetActive(false);
}

void SettingsPanel::CancelImport() {
    staged_.reset();
    if (confirmPanel) confirmPanel->SetActive(false);
}

} // namespace content
