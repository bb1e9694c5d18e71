#include "engine/backend/sdl/SdlClipboard.h"

#include <SDL.h>

namespace engine {

std::string SdlClipboard::GetText() {
    char* text = SDL_GetClipboardText(); // ours to free; empty when there is no text
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlClipboard::SetText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

} // namespace engine
