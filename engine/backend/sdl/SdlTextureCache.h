#pragma once
// Textures made from painted pixels on first use and kept per owner (a sprite, an image): the
// owner is held weakly, so a destroyed sprite's texture is freed at the next sweep. A version
// number lets an owner whose pixels change (a picture filled in later) be made again.
#include "engine/render/PixelBuffer.h"

#include <functional>
#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The owner's texture, made from pixels() when missing or older than version; null when the
    // pixels are empty.
    SDL_Texture* Get(const std::shared_ptr<const void>& owner, const std::function<const PixelBuffer*()>& pixels,
                     unsigned version = 0);
    // Frees the textures of owners that are gone.
    void Sweep();
    std::size_t size() const { return entries_.size(); }

    static SDL_Texture* MakeTexture(SDL_Renderer* renderer, const PixelBuffer& pixels);

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
    };
    SDL_Renderer* renderer_;
    std::map<const void*, Entry> entries_;
};

} // namespace engine
