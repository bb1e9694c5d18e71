/*
 * Fits a sprite into its RectTransform and yields the outline that shows: the sprite's aspect is
 * applied first, and a fill then cuts into that fitted box.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    Vector2 s = sprite->size();
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = s;
}

Rect Image::drawRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite || type == Type::Sliced || type == Type::Tiled) return r;
    Vector2 s = sprite->size();
    if (s.x <= 0.f || s.y <= 0.f || r.width <= 0.f || r.height <= 0.f) return r;
    float spriteRatio = s.x / s.y, rectRatio = r.width / r.height;
    Vector2 piv = rt->pivot;
    // The side that runs out first keeps its full length and the pivot splits the rest. A 200x100
    // sprite in a 100x100 rectangle has ratio 2 against 1, so h is 50, and a pivot y of 0.5 moves
    // the box up by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * piv.y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * piv.x, r.y, w, r.height};
}

std::vector<Vector2> Image::VisiblePolygon() const {
    Rect r = drawRect();
    if (type == Type::Filled) return ImageFill::VisiblePolygon(r, fillMethod, fillOrigin, fillAmount, fillClockwise);
    if (r.width == 0.f || r.height == 0.f) return {};
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
}

// Without a sprite the image asks for no room.
float Image::preferredWidth() const { return sprite ? sprite->size().x : 0.f; }
float Image::preferredHeight() const { return sprite ? sprite->size().y : 0.f; }

} // namespace engine
