#pragma once
// Stacks the rows of a scrolling list top to bottom and sizes the list to them, only when the
// rows change: long lists (hundreds of snapshots or variables) are not laid out again every
// frame, as a layout group would be. A row's height is its LayoutElement's preferred height, or
// its own height. Adding or removing rows is noticed by itself; a row that grows, shrinks, shows
// or hides calls MarkDirty.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class CheatsListLayout : public engine::MonoBehaviour {
public:
    float spacing = 6.f;
    float padding = 6.f;

    void MarkDirty() { dirty_ = true; }
    // Places the rows now (tests and code that read positions right away).
    void Layout();
    int layoutCount() const { return layouts_; }

protected:
    void LateUpdate() override;

private:
    bool dirty_ = true;
    int lastChildCount_ = -1;
    int layouts_ = 0;
};

} // namespace fw
