#pragma once
// A picture to draw: its size in pixels, how many pixels make a world unit, its pivot and its
// 9-slice border. The pixels come from a painter run on first use (headless runs that only
// need sizes never paint) or from a decoded image. Shared by renderers and images.
#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteBorder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Sprite {
public:
    using Painter = std::function<PixelBuffer()>;

    using Border = SpriteBorder;

    // Painted on first use at the given size. A painter that returns another size is logged
    // and its pixels kept as painted.
    static std::shared_ptr<Sprite> Create(std::string name, int width, int height, Painter painter,
                                          float pixelsPerUnit = 100.f, Vector2 pivot = {0.5f, 0.5f},
                                          Border border = {});
    static std::shared_ptr<Sprite> Create(std::string name, PixelBuffer pixels, float pixelsPerUnit = 100.f,
                                          Vector2 pivot = {0.5f, 0.5f}, Border border = {});
    // Null (and a warning) when the bytes are not an image.
    static std::shared_ptr<Sprite> FromBytes(std::string name, std::span<const std::uint8_t> bytes,
                                             float pixelsPerUnit = 100.f, Vector2 pivot = {0.5f, 0.5f},
                                             Border border = {});

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    std::string name;
    float pixelsPerUnit = 100.f;
    Vector2 pivot{0.5f, 0.5f}; // normalised, (0,0) bottom left
    Border border;
    Rect textureRect; // the pixel area used, within pixels()

    // Size in pixels (the texture rectangle's).
    Vector2 size() const { return {textureRect.width, textureRect.height}; }
    Rect rect() const { return textureRect; }
    // Local extent in world units around the pivot.
    Bounds bounds() const;
    // Runs the painter the first time.
    const PixelBuffer& pixels() const;
    bool painted() const { return painted_; }

private:
    Sprite() = default;

    mutable Painter painter_;
    mutable PixelBuffer pixels_;
    mutable bool painted_ = false;
};

} // namespace engine
