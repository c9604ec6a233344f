#pragma once
// Finds interface elements by their object name, for the headless runner (press NAME, toggle
// NAME on|off, slider NAME VALUE, the state's "labels" and "buttons"), the window's HUD and tests. Every button,
// toggle and label the game shows sits on an object named for it ("Upgrade.Count", "Balance").
// Searches run over the loaded scenes in hierarchy order and, unless asked otherwise, only
// objects active in the hierarchy; the first match of a name wins.

#include <string_view>
#include <vector>

namespace engine {

class Button;
class Component;
class Graphic;
class Selectable;
class Slider;
class Text;
class Toggle;

enum class PressResult { Done, Missing, Inactive, Hidden, NotInteractable };

class UIRegistry {
public:
    static Button* FindButton(std::string_view name, bool includeInactive = false);
    static Toggle* FindToggle(std::string_view name, bool includeInactive = false);
    static Text* FindLabel(std::string_view name, bool includeInactive = false);

    // Enabled labels on active objects, in hierarchy order.
    static std::vector<Text*> Labels(bool includeInactive = false);
    // Buttons and toggles, in hierarchy order.
    static std::vector<Selectable*> Controls(bool includeInactive = false);

    // Shown: enabled, active, and under no hidden canvas (what a player could see).
    static bool IsShown(const Component& element);
    // Every shown graphic under a canvas, in the order to draw them (bottom first): lower canvas
    // order first, then hierarchy order over the loaded scenes.
    static std::vector<Graphic*> DrawOrder();

    // Clicks the button (or flips the toggle) named `name` as a player would; the result says
    // why not when it did not.
    static PressResult Press(std::string_view name);
    // Sets the toggle named `name` as a player flipping it (notifies only on a change).
    static PressResult SetToggle(std::string_view name, bool on);
    // Sets the slider named `name` (0..1) as a player dragging it there.
    static PressResult SetSlider(std::string_view name, float value);
    // The unscaled time of the last successful Press or SetToggle (minus infinity before any):
    // a press by name is a click to whatever waits for the player's hands to be still.
    static double LastPressTime();
    static void ResetStatics();
    static const char* Describe(PressResult r);
};

} // namespace engine
