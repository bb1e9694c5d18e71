#pragma once
// A sprite drawn in a rectangle: whole (simple), nine-sliced, tiled, or filled part-way
// (fillAmount, clamped to [0, 1] when used) along an axis or radially.
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

#include <memory>
#include <vector>

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    using FillMethod = engine::FillMethod;
    using OriginHorizontal = engine::OriginHorizontal;
    using OriginVertical = engine::OriginVertical;
    using Origin90 = engine::Origin90;
    using Origin180 = engine::Origin180;
    using Origin360 = engine::Origin360;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.f;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // The part of the rectangle (local space) drawn: the fill polygon for filled images, the
    // aspect-fitted box with preserveAspect, else the whole rectangle.
    std::vector<Vector2> VisiblePolygon() const;
    // The rectangle the sprite is drawn into (local space), aspect-fitted with preserveAspect.
    Rect drawRect() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
};

} // namespace engine
