#pragma once
// The settings panel ("Settings"): the player's way to carry the saved game as text. Export
// copies the whole store as one line of save text to the clipboard; Import reads the clipboard,
// checks the text and, when it is a sound save, asks first ("ImportConfirm") whether to replace
// the current game; Replace hands the entries to the app, which ends the run, backs the current
// game up, puts the save in place and starts again. Every outcome is told in "Settings.Status" in
// words a player can act on (the full reason goes to the log), and the new run on an imported
// save says so in a notice that fades ("Settings.Notice"). While the panel is open a shade
// ("Settings.Shade") covers the game behind it, as behind the other panels. Sits on the panel's
// canvas; the builder wires the buttons.

#include "platform/core/Component.h"
#include "platform/store/IPrefsBackend.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace content {

class FadingNotice;

class SettingsPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> shade;
    engine::Ref<FadingNotice> notice;
    engine::Ref<engine::GameObject> confirmPanel;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Text> confirmText;

    // Tells how the import that started this run went.
    void Start() override;
    void Open();
    void Close();
    void Export();
    void Import();
    // Stores the other language and starts the game again in it.
    void SwitchLanguage();
    void ConfirmImport();
    void CancelImport();

private:
    void Say(const std::string& text);
    void Show(bool open);

    // The checked entries waiting for the player's answer.
    std::optional<engine::PrefEntries> staged_;
};

} // namespace content
