#pragma once
// Sizes its own rectangle to its content's minimum or preferred size, per axis.
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class ContentSizeFitter : public MonoBehaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::ContentSizeFitter;
    ContentSizeFitter();
    ~ContentSizeFitter() override;

    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Called by the layout pass for each axis.
    void SetLayout(int axis);

protected:
    void Awake() override;
};

} // namespace engine
