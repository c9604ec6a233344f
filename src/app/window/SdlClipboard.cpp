#include "app/window/SdlClipboard.h"

#include <SDL.h>

namespace app {

bool SdlClipboard::SetText(const std::string& text, std::string& error) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

std::optional<std::string> SdlClipboard::GetText(std::string& error) {
    if (!SDL_HasClipboardText()) return std::string();
    char* text = SDL_GetClipboardText();
    if (!text) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::string out(text);
    SDL_free(text);
    return out;
}

} // namespace app
