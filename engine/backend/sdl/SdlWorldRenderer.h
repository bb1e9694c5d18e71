#pragma once
// Draws the world through the main camera: clears to its background colour, then sprites, lines
// and particles in order of sorting order, then depth (farther first), then creation. Particles
// are soft round dots of their colour and size. Sorting layers are not told apart.
#include "engine/backend/sdl/SdlSpriteDrawing.h"

struct SDL_Texture;

namespace engine {

class Camera;
class SdlDrawList;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;

class SdlWorldRenderer {
public:
    SdlWorldRenderer(SdlDrawList& list, SdlSpriteDrawing& sprites) : list_(list), sprites_(sprites) {}
    ~SdlWorldRenderer();
    SdlWorldRenderer(const SdlWorldRenderer&) = delete;
    SdlWorldRenderer& operator=(const SdlWorldRenderer&) = delete;

    // Returns false when there is no main camera (nothing drawn, nothing cleared).
    bool Draw(int width, int height);

private:
    void DrawSprite(SpriteRenderer& r, const Camera& cam, float height);
    void DrawLine(LineRenderer& r, const Camera& cam, float height);
    void DrawParticles(ParticleSystem& p, const Camera& cam, float height);

    SdlDrawList& list_;
    SdlSpriteDrawing& sprites_;
    SDL_Texture* dot_ = nullptr;
};

} // namespace engine
