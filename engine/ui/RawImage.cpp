/*
 * Derives a raw image's preferred size from its source's size and the part uvRect shows; a texture
 * takes precedence over a sprite.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float RawImage::preferredWidth() const {
    // A 256 wide texture with uvRect.width 0.5 gives 128.
    if (texture) return static_cast<float>(texture->width) * uvRect.width;
    return sprite ? sprite->size().x * uvRect.width : 0.f;
}

float RawImage::preferredHeight() const {
    if (texture) return static_cast<float>(texture->height) * uvRect.height;
    return sprite ? sprite->size().y * uvRect.height : 0.f;
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || (!texture && !sprite)) return;
    // With the anchors together the parent's size drops out, leaving sizeDelta as the whole size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {preferredWidth(), preferredHeight()};
}

} // namespace engine
