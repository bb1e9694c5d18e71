#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#if __has_include("engine/render/Sprite.h")
#include "engine/render/Sprite.h"
#define MIRELOT_HAVE_SPRITE 1
#endif

namespace engine {
#ifndef MIRELOT_HAVE_SPRITE
namespace { Vector2 SpriteSize(const std::shared_ptr<Sprite>&) { return {}; } }
#else
namespace { Vector2 SpriteSize(const std::shared_ptr<Sprite>& s) { return s->size(); } }
#endif

float RawImage::preferredWidth() const {
    if (texture) return static_cast<float>(texture->width) * uvRect.width;
    return sprite ? SpriteSize(sprite).x * uvRect.width : 0.f;
}

float RawImage::preferredHeight() const {
    if (texture) return static_cast<float>(texture->height) * uvRect.height;
    return sprite ? SpriteSize(sprite).y * uvRect.height : 0.f;
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || (!texture && !sprite)) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {preferredWidth(), preferredHeight()};
}

} // namespace engine
