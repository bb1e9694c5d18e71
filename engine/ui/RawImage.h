#pragma once
// A texture (pixels made at run time: captures, downloaded pictures) drawn in a rectangle;
// uvRect picks the part of the texture shown.
#include "engine/core/Rect.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

class RawImage : public Graphic {
public:
    std::shared_ptr<PixelBuffer> texture;
    // Alternatively a sprite's pixels.
    std::shared_ptr<Sprite> sprite;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    void SetNativeSize();
    float preferredWidth() const override;
    float preferredHeight() const override;
};

} // namespace engine
