/*
 * Holds a polyline's points and works out their world positions, bounds, and the width and colour
 * along the line. WorldPosition builds on the range-checked GetPosition, and bounds builds on
 * WorldPosition.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Mathf.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

// A negative count becomes 0; cast directly it would turn into an enormous size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::zero();
}

Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace || !gameObject() ? p : transform()->TransformPoint(p);
}

float LineRenderer::WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; }
Color LineRenderer::ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(gameObject() ? transform()->position() : Vector3::zero(), Vector3::zero());
    // Starts from the first point, not the origin, so the box holds just the points. Line width is
    // not added.
    Bounds b(WorldPosition(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
    return b;
}

} // namespace engine
