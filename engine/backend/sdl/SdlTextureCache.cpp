/*
 * Turns painted pixels into SDL textures and keeps one result per owner, keyed by the owner's
 * address. Get answers from the map while the stored weak reference and version still match, and
 * otherwise destroys the old texture and makes a new one. Textures returned by Get stay owned by
 * the cache: a remake, Sweep or the destructor frees them.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include "engine/backend/sdl/SdlDrawList.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <string>

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlTextureCache::MakeTexture(SDL_Renderer* renderer, const PixelBuffer& pixels) {
    // SDL_UpdateTexture below reads width * height pixels, so a buffer holding fewer than its size
    // claims must stop here.
    if (pixels.Empty() || pixels.pixels.size() < static_cast<std::size_t>(pixels.width) * pixels.height) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!t) {
        Log::Warning(std::string("Texture not made: ") + SDL_GetError());
        return nullptr;
    }
    SdlDrawList::TextureMade();
    SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const void>& owner,
                                  const std::function<const PixelBuffer*()>& pixels, unsigned version) {
    if (!owner) return nullptr;
    auto it = entries_.find(owner.get());
    if (it != entries_.end()) {
        // A new object can be allocated at a dead one's address, so a matching key alone does not
        // prove the same owner.
        const bool same = !it->second.owner.expired() && it->second.owner.lock() == owner;
        if (same && it->second.version == version) return it->second.texture;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
    const PixelBuffer* p = pixels ? pixels() : nullptr;
    SDL_Texture* t = p ? MakeTexture(renderer_, *p) : nullptr;
    // Empty pixels are remembered too, so they are not asked for again every frame.
    entries_[owner.get()] = Entry{owner, t, version};
    return t;
}

void SdlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // erase hands back the next entry; the erased iterator can no longer be advanced.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
