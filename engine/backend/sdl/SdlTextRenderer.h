#pragma once
// Draws lines of text with the font library: each run is rendered once in white into a texture,
// cached, and tinted when drawn. Outlines come from the outlined font drawn beneath; shadows from
// the same texture drawn offset. Textures not drawn for a while are let go.
#include "engine/backend/sdl/SdlFontLibrary.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlDrawList;

class SdlTextRenderer {
public:
    struct Style {
        Color color = Color::white();
        int outline = 0; // pixels
        Color outlineColor{0, 0, 0, 1};
        bool shadow = false;
        Vector2 shadowOffset{2, 2}; // pixels, right and down
        Color shadowColor{0, 0, 0, 0.5f};
        float angle = 0; // degrees, clockwise on the screen, about the line's top-left corner
    };

    // Drawing straight into the renderer's target.
    SdlTextRenderer(SDL_Renderer* renderer, SdlFontLibrary& fonts);
    // Drawing into a frame's list.
    SdlTextRenderer(SdlDrawList& list, SdlFontLibrary& fonts);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // Draws one line with its top-left at (x, y) in target pixels; returns its width.
    float DrawLine(const std::string& fontSet, std::u32string_view text, int pixelSize, float x, float y,
                   const Style& style);

    // The ascent of the set's own face at a pixel size (0 without fonts).
    float Ascent(const std::string& fontSet, int pixelSize);

    // Lets go of textures not drawn for a few seconds' worth of frames.
    void EndFrame();
    std::size_t cachedTextures() const { return cache_.size(); }

private:
    struct Key {
        TTF_Font* font;
        std::u32string text;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    const Entry* Texture(TTF_Font* font, const std::u32string& text);
    // Draws e with its top-left at (dx, dy) in the line's own frame, turned with it.
    void Blit(const Entry& e, float x, float y, float dx, float dy, float angle, const Color& c);

    std::unique_ptr<SdlDrawList> ownList_;
    SdlDrawList& list_;
    SdlFontLibrary& fonts_;
    std::map<Key, Entry> cache_;
    long frame_ = 0;
    unsigned fontsVersion_ = 0;
};

} // namespace engine
