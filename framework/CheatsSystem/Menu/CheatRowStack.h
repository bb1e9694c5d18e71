#pragma once
// Stacks the active rows of a list's content from the top, each at its own height, and sizes
// the content to hold them. It runs only when told (the rows changed, one opened or closed),
// never per frame, so a list of hundreds of rows costs nothing while it stands still.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class CheatRowStack : public engine::MonoBehaviour {
public:
    float padding = 6.f;
    float spacing = 6.f;

    void Relayout();
    // Hides and destroys every row (they go at the end of the frame; hidden at once).
    void Clear();
    // How many times the rows were placed (for measuring).
    int layouts() const { return layouts_; }

private:
    int layouts_ = 0;
};

} // namespace fw
