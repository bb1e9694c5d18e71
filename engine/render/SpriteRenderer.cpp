/*
 * Computes the drawn rectangle in local space, then its axis-aligned box in world space.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Transform.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return Bounds();
    Bounds b = sprite->bounds();
    if (drawMode != SpriteDrawMode::Simple)
        b = Bounds(Vector3((0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y, 0.f),
                   Vector3(size.x, size.y, 0.f));
    Vector3 c = b.center;
    // Negating the centre mirrors about the pivot: a rectangle spanning 0 to 2 in x then spans -2
    // to 0.
    if (flipX) c.x = -c.x;
    if (flipY) c.y = -c.y;
    return Bounds(c, b.size());
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    if (!sprite) return Bounds(t->position(), Vector3::zero());
    Bounds local = localBounds();
    Vector3 lo = local.min(), hi = local.max();
    // Under rotation any corner can be the outermost, so all four are transformed.
    Bounds world(t->TransformPoint(lo), Vector3::zero());
    world.Encapsulate(t->TransformPoint({hi.x, lo.y, 0.f}));
    world.Encapsulate(t->TransformPoint({lo.x, hi.y, 0.f}));
    world.Encapsulate(t->TransformPoint(hi));
    return world;
}

} // namespace engine
