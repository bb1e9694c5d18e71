#pragma once
// Scrolls its content inside a viewport by dragging, with inertia (velocity decaying by
// decelerationRate each second) and, past the edges, an elastic pull back (or a hard clamp).
// The mouse wheel moves the content too, a notch at a time, never past its edges.
// normalizedPosition is (0,0) at the bottom left of the content and (1,1) at the top right.
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    // Defaults to this object's rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Canvas units one wheel notch moves the content, times scrollSensitivity.
    static constexpr float kUnitsPerNotch = 40.f;
    float scrollSensitivity = 1.f;
    // Canvas units a second.
    Vector2 velocity{};
    CallbackList<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* view() const;
    // The view's and the content's rectangles in the view's local space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // Both, kept while nothing they depend on changed.
    void Bounds(Rect& viewBounds, Rect& contentBounds) const;
    // How far the content must move (per axis) to be back within bounds after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalized(float value, int axis);
    void SetContentAnchoredPosition(Vector2 p);
    static float RubberDelta(float overStretching, float viewSize);

    // What the view's and the content's placement depends on (their transforms and their
    // parents' up to the root), so that an idle list does not work its bounds out every frame.
    // Read live and compared each time: false when a transform is of an unusual kind.
    bool PlacementKey(std::vector<std::uint32_t>& key) const;

    mutable std::vector<std::uint32_t> boundsKey_, scratchKey_;
    mutable Rect viewBounds_{}, contentBounds_{};
    mutable bool boundsKnown_ = false;

    bool dragging_ = false;
    Vector2 pointerStartLocal_{};
    Vector2 contentStartPosition_{};
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
};

} // namespace engine
