/*
 * Builds sprites from a painter, ready pixels or encoded image bytes, and works out their world
 * extent. Sizes come from textureRect, which is set at creation, so bounds never need the pixels.
 * FromBytes decodes and then goes through the pixel overload of Create; only painter sprites defer
 * their work, until pixels() is first called.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/net/ImageCodec.h"

namespace engine {

namespace {
float SafePpu(float ppu, const std::string& name) {
    // Zero, negative and NaN values all fail this test, so bounds() never divides by them.
    if (ppu > 0.f) return ppu;
    Log::Warning("Sprite " + name + ": pixelsPerUnit must be positive; using 100");
    return 100.f;
}
} // namespace

std::shared_ptr<Sprite> Sprite::Create(std::string name, int width, int height, Painter painter, float pixelsPerUnit,
                                       Vector2 pivot, Border border) {
    std::shared_ptr<Sprite> s(new Sprite());
    // Reads name for the warning, so it must come before the move below.
    s->pixelsPerUnit = SafePpu(pixelsPerUnit, name);
    s->name = std::move(name);
    s->pivot = pivot;
    s->border = border;
    s->textureRect = Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height));
    s->painter_ = std::move(painter);
    // With no painter the sprite counts as painted at once, and pixels() never calls an empty
    // function.
    s->painted_ = !s->painter_;
    if (s->painted_) s->pixels_ = PixelBuffer(width, height);
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, PixelBuffer pixels, float pixelsPerUnit, Vector2 pivot,
                                       Border border) {
    std::shared_ptr<Sprite> s(new Sprite());
    s->pixelsPerUnit = SafePpu(pixelsPerUnit, name);
    s->name = std::move(name);
    s->pivot = pivot;
    s->border = border;
    // Takes the size before pixels is moved from.
    s->textureRect = Rect(0.f, 0.f, static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    s->pixels_ = std::move(pixels);
    s->painted_ = true;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string name, std::span<const std::uint8_t> bytes, float pixelsPerUnit,
                                          Vector2 pivot, Border border) {
    auto decoded = ImageCodec::DecodeImage(bytes);
    if (!decoded) {
        Log::Warning("Sprite " + name + ": the bytes are not an image");
        return nullptr;
    }
    return Create(std::move(name), std::move(*decoded), pixelsPerUnit, pivot, border);
}

Bounds Sprite::bounds() const {
    Vector2 world = size() / pixelsPerUnit;
    // The centre is relative to the pivot: 200x100 pixels at 100 per unit with pivot (0, 0) give a
    // 2x1 extent centred on (1, 0.5).
    Vector3 center((0.5f - pivot.x) * world.x, (0.5f - pivot.y) * world.y, 0.f);
    return Bounds(center, Vector3(world.x, world.y, 0.f));
}

const PixelBuffer& Sprite::pixels() const {
    if (!painted_) {
        // Set before painting, so a painter that asks for this sprite's pixels does not recurse.
        painted_ = true;
        pixels_ = painter_();
        // Frees whatever the painter captured.
        painter_ = nullptr;
        if (pixels_.width != static_cast<int>(textureRect.width) ||
            pixels_.height != static_cast<int>(textureRect.height))
            Log::Warning("Sprite " + name + ": painted " + std::to_string(pixels_.width) + "x" +
                         std::to_string(pixels_.height) + " for a sprite of " +
                         std::to_string(static_cast<int>(textureRect.width)) + "x" +
                         std::to_string(static_cast<int>(textureRect.height)));
    }
    return pixels_;
}

} // namespace engine
