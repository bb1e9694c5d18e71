/*
 * Draws single lines of text from cached textures, one for each pair of font face and string.
 * Strings are rendered in white and coloured when copied, so a change of colour, shadow or fade
 * reuses the same texture. A line is split into runs by face, and each run is fetched from the
 * cache and placed along a pen that moves right. EndFrame has to be called once a frame, since it
 * advances the clock by which unused textures are dropped.
 */
#include "engine/backend/sdl/SdlTextRenderer.h"

#include "engine/backend/sdl/SdlDrawList.h"
#include "engine/ui/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr long kKeepFrames = 180;
Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
} // namespace

// Members are initialised in declaration order, so ownList_ must be declared before list_, which
// refers to it. With the other constructor the caller's list must outlive this object.
SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, SdlFontLibrary& fonts)
    : ownList_(std::make_unique<SdlDrawList>(renderer)), list_(*ownList_), fonts_(fonts) {}

SdlTextRenderer::SdlTextRenderer(SdlDrawList& list, SdlFontLibrary& fonts) : list_(list), fonts_(fonts) {}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [k, e] : cache_) SDL_DestroyTexture(e.texture);
}

// Null means the text could not be rendered or uploaded; failures are not cached, so the next draw
// tries again.
const SdlTextRenderer::Entry* SdlTextRenderer::Texture(TTF_Font* font, const std::u32string& text) {
    if (fontsVersion_ != fonts_.version()) {
        // Keys hold font addresses, which a replaced face may hand out again.
        for (auto& [k, e] : cache_) SDL_DestroyTexture(e.texture);
        cache_.clear();
        fontsVersion_ = fonts_.version();
    }
    Key key{font, text};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    const std::string utf8 = engine::Utf8::Encode(text);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(list_.renderer(), s);
    SdlDrawList::TextureMade();
    e.width = s->w;
    e.height = s->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(s);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return &cache_.emplace(std::move(key), e).first->second;
}

// (x, y) is the line's start and dx, dy the offset along the unturned line. The offset is rotated
// by hand, then the texture turns about its own top-left corner, which keeps all pieces of a line
// rigid. At 90 degrees an offset of (10, 0) lands 10 pixels below the start.
void SdlTextRenderer::Blit(const Entry& e, float x, float y, float dx, float dy, float angle, const Color& c) {
    const SDL_Color tint{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    if (angle == 0) {
        const SDL_FRect dst{x + dx, y + dy, static_cast<float>(e.width), static_cast<float>(e.height)};
        list_.Copy(e.texture, nullptr, dst, tint);
        return;
    }
    const double a = angle * 3.14159265358979323846 / 180.0;
    const float c0 = static_cast<float>(std::cos(a)), s0 = static_cast<float>(std::sin(a));
    const SDL_FRect dst{x + dx * c0 - dy * s0, y + dx * s0 + dy * c0, static_cast<float>(e.width),
                        static_cast<float>(e.height)};
    const SDL_FPoint pivot{0, 0};
    list_.CopyEx(e.texture, nullptr, dst, tint, angle, &pivot, SDL_FLIP_NONE);
}

// Returns the line's width in pixels before any turn. A run without a texture is skipped and adds
// no width.
float SdlTextRenderer::DrawLine(const std::string& fontSet, std::u32string_view text, int pixelSize, float x, float y,
                                const Style& style) {
    if (text.empty()) return 0;
    const auto runs = fonts_.Split(fontSet, text, pixelSize);
    // Runs of different faces share one baseline.
    int ascent = 0;
    for (const auto& r : runs) ascent = std::max(ascent, TTF_FontAscent(r.font));
    // The outlined faces cover the same glyphs, so their runs line up with the plain ones.
    const auto outlinedRuns =
        style.outline > 0 ? fonts_.Split(fontSet, text, pixelSize, style.outline) : std::vector<SdlFontLibrary::Run>{};
    float pen = 0;
    const float turn = style.angle;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& r = runs[i];
        const Entry* e = Texture(r.font, r.text);
        if (!e) continue;
        const float top = static_cast<float>(ascent - TTF_FontAscent(r.font));
        // Shadow, outline and face are drawn in this order so that each covers the one before. The
        // shadow's offset is part of the line's offset and turns with the text.
        if (style.shadow)
            Blit(*e, x, y, pen + style.shadowOffset.x, top + style.shadowOffset.y, turn, style.shadowColor);
        // If the outlined faces split the text differently, the run is drawn without an outline
        // rather than with the wrong letters.
        if (i < outlinedRuns.size() && outlinedRuns[i].text == r.text) {
            // The outlined face grows by the outline on every side.
            if (const Entry* o = Texture(outlinedRuns[i].font, r.text)) {
                Blit(*o, x, y, pen - static_cast<float>(style.outline), top - static_cast<float>(style.outline), turn,
                     style.outlineColor);
            }
        }
        Blit(*e, x, y, pen, top, turn, style.color);
        // The pen moves by the plain width, so an outline does not change the spacing.
        pen += static_cast<float>(e->width);
    }
    return pen;
}

float SdlTextRenderer::Ascent(const std::string& fontSet, int pixelSize) {
    TTF_Font* f = fonts_.Get(fontSet, pixelSize);
    return f ? static_cast<float>(TTF_FontAscent(f)) : 0.f;
}

void SdlTextRenderer::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A texture last used at frame 10 survives while the counter is at most 190 and is
        // destroyed at 191.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
