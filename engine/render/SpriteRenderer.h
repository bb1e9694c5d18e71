#pragma once
// Draws a sprite at its object's transform, tinted, optionally mirrored.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteDrawMode.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World units drawn in Sliced and Tiled modes.
    Vector2 size = Vector2::one();

    // The drawn rectangle (sprite bounds, or `size` around the pivot when sliced or tiled)
    // through the transform; empty at the object's position without a sprite.
    Bounds bounds() const override;
    // The drawn rectangle in the object's local space; a flip mirrors it about the pivot, so a
    // part pivoted at one edge grows the other way when flipped.
    Bounds localBounds() const;
};

} // namespace engine
