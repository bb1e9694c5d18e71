#pragma once
// Overrides the sizes a layout group reads for this object (a negative value: not overridden),
// or takes it out of its parent's layout.
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class LayoutElement : public MonoBehaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::LayoutElement;
    LayoutElement() { AddKind(kKind); }

    bool ignoreLayout = false;
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    float flexibleWidth = -1.f;
    float flexibleHeight = -1.f;
    int layoutPriority = 1;
};

} // namespace engine
