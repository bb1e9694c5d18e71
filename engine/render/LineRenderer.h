#pragma once
// A polyline drawn in the world (or, with useWorldSpace off, in its object's local space),
// its width and colour running from start to end.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 1.f;
    float endWidth = 1.f;
    float widthMultiplier = 1.f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false; // joins the last point back to the first

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or drops the last ones.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (set) or read zero (get).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // A point in world space, whichever space the line is kept in.
    Vector3 WorldPosition(int index) const;

    // Width and colour at a fraction t of the way along (0 start, 1 end).
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

} // namespace engine
