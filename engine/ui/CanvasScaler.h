#pragma once
// Scales a root canvas to the screen: a constant factor, or the factor that fits the reference
// resolution, matching the width (0), the height (1) or a logarithmic blend of the two.
#include "engine/core/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class CanvasScaler : public MonoBehaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::CanvasScaler;
    CanvasScaler() { AddKind(kKind); }

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800.f, 600.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;
    float scaleFactor = 1.f;
    float referencePixelsPerUnit = 100.f;
    float defaultSpriteDPI = 96.f;

    // From the current screen size; always positive.
    float ComputeScaleFactor() const;
};

} // namespace engine
