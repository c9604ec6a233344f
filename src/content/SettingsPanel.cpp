#include "content/SettingsPanel.h"

#include "content/FadingNotice.h"
#include "frame/Strings.h"

#include "platform/core/GameObject.h"
#include "platform/services/IClipboard.h"
#include "platform/store/ISaveHost.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/SaveText.h"
#include "platform/core/Services.h"
#include "platform/ui/Text.h"

namespace content {

using engine::Services;

namespace {
constexpr const char* kUnchanged = " Your game is unchanged.";

std::string Words(const char* key) { return Mirel::UI::Strings::Text(key); }

std::string RefusalText(engine::SaveText::Refusal refusal) {
    using engine::SaveText;
    switch (refusal) {
    case SaveText::Refusal::NotASave:
        return Words("The clipboard holds no Extruder save. Copy one with \"Copy save to clipboard\" first.");
    case SaveText::Refusal::NewerVersion: return Words("This save is from a newer version of Extruder. Update the game to import it.");
    case SaveText::Refusal::Damaged:
    case SaveText::Refusal::None: break;
    }
    return Words("The save on the clipboard is damaged or cut short. Copy the whole save again.");
}
} // namespace

void SettingsPanel::Start() {
    using Outcome = engine::ISaveHost::ImportOutcome;
    const Outcome outcome = Services::saveHost ? Services::saveHost->StartedAfterImport() : Outcome::None;
    FadingNotice* n = notice.Get();
    if (!n || outcome == Outcome::None) return;
    if (outcome == Outcome::Imported) n->Show(Words("Save imported: this is your game now. The one it replaced is kept as a backup."));
    else n->Show(Words("The save could not be imported.") + Words(kUnchanged));
}

void SettingsPanel::Open() {
    CancelImport();
    Say("");
    Show(true);
}

void SettingsPanel::Close() {
    CancelImport();
    Show(false);
}

void SettingsPanel::Show(bool open) {
    if (shade) shade->SetActive(open);
    if (panel) panel->SetActive(open);
}

void SettingsPanel::Say(const std::string& text) {
    if (status) status->text = text;
}

void SettingsPanel::Export() {
    if (!Services::prefs || !Services::clipboard) return Say(Words("There is no clipboard here to copy to."));
    // What the frame has written so far belongs in the copy.
    Services::prefs->Commit();
    const std::string text = engine::SaveText::Encode(Services::prefs->Backend().LoadAll());
    std::string error;
    if (!Services::clipboard->SetText(text, error)) {
        engine::Log::Error("Settings: the save could not be copied: " + error);
        return Say(Words("The save could not be copied to the clipboard."));
    }
    Say(Mirel::UI::Strings::Format("Save copied to {0}.", {Words(Services::clipboard->Describe().c_str())}));
}

void SettingsPanel::Import() {
    CancelImport();
    if (!Services::clipboard || !Services::saveHost) return Say(Words("There is no clipboard here to import from."));
    std::string error;
    const auto text = Services::clipboard->GetText(error);
    if (!text) {
        engine::Log::Warning("Settings: " + Services::clipboard->Describe() + " could not be read: " + error);
        return Say(Words("The clipboard could not be read.") + Words(kUnchanged));
    }
    auto decoded = engine::SaveText::Decode(*text);
    if (!decoded.entries) {
        engine::Log::Warning("Settings: the clipboard's text was not imported: " + decoded.error);
        return Say(RefusalText(decoded.refusal) + Words(kUnchanged));
    }
    staged_ = std::move(decoded.entries);
    if (confirmText)
        confirmText->text = Mirel::UI::Strings::Format(
            "Replace the current game with the save from {0}? The current game is kept as a backup.",
            {Words(Services::clipboard->Describe().c_str())});
    if (confirmPanel) confirmPanel->SetActive(true);
}

void SettingsPanel::ConfirmImport() {
    if (!staged_ || !Services::saveHost) return CancelImport();
    Services::saveHost->ImportAtEndOfFrame(std::move(*staged_));
    staged_.reset();
    Say(Words("Importing the save..."));
    if (confirmPanel) confirmPanel->SetActive(false);
}

void SettingsPanel::SwitchLanguage() {
    using Mirel::UI::Strings;
    if (!Services::prefs || !Services::saveHost) return;
    const bool chinese = Strings::Language() == Strings::kChinese;
    Services::prefs->SetString(Strings::kLanguageKey, chinese ? Strings::kEnglish : Strings::kChinese);
    Services::saveHost->RestartAtEndOfFrame();
}

void SettingsPanel::CancelImport() {
    staged_.reset();
    if (confirmPanel) confirmPanel->SetActive(false);
}

} // namespace content
