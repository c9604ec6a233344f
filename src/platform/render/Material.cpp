/*
 * Stores named colours in a small list searched in order, while "_Color" goes straight to the
 * public color field.
 */
#include "platform/render/Material.h"

namespace engine {

void Material::SetColor(std::string_view property, Color c) {
    if (property == "_Color") {
        color = c;
        return;
    }
    for (auto& [name, value] : colors_)
        if (name == property) {
            value = c;
            return;
        }
    // Reached only when no entry matched, so each name is stored once.
    colors_.emplace_back(std::string(property), c);
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    for (auto& [name, value] : colors_)
        if (name == property) return value;
    return {0, 0, 0, 0}; // an unknown property reads as transparent black, as the engine does
}

// Tells a missing property from one stored as transparent black, which GetColor cannot.
bool Material::HasProperty(std::string_view property) const {
    if (property == "_Color") return true;
    for (auto& entry : colors_)
        if (entry.first == property) return true;
    return false;
}

} // namespace engine
