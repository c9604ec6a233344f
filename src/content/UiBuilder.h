#pragma once
// Small helpers the scene builders use to lay out interface elements: a root canvas, a panel, a
// button with its caption, a label. Every element's object name is the name scripts and tests
// press or read it by, so builders pass the public name here. Captions and label texts are given
// in English and shown as the strings table (content/strings.json) says.

#include "platform/core/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace content {

class FadingNotice;

// A screen-space canvas at the given drawing order, covering the screen.
engine::GameObject& MakeCanvas(engine::GameObject& parent, const std::string& name, int sortingOrder);

// An image box at an anchor (fractions of the parent), size and offset in reference units.
engine::Image& MakePanel(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position, engine::Color color);
// A panel's card: the style's card colour, drawn rounded with a shadow that lifts it off the board.
engine::Image& MakeCard(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                        engine::Vector2 position);
// A panel covering its whole parent.
engine::Image& MakeFullPanel(engine::GameObject& parent, const std::string& name, engine::Color color);

// A label; its text does not catch the pointer, so labels over the board let taps through.
engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                        engine::Vector2 size, engine::Vector2 position, const std::string& text, int fontSize = 40);

// A button: an image that catches the pointer, with a caption child named name + ".Caption".
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, const std::string& caption,
                           engine::Color color);

// A hidden message box (a dark rounded backing, a light label named name + ".Text") that
// FadingNotice::Show brings up for a moment; it catches no pointer.
FadingNotice& MakeNotice(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position, int fontSize);

// A GenericTweenUI that grows the element to `growth` times its size and back, every `seconds`,
// for as long as the element is enabled.
void AddBreathing(engine::GameObject& element, float growth, float seconds);

} // namespace content
