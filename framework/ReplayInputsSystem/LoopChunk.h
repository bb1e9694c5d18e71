#pragma once
// One part of a macro in loop mode: the lines between two loop markers (or after the last),
// how often they repeat, and whether finishing them goes back to the first part.
#include <optional>
#include <string>
#include <vector>

namespace fw {

struct LoopChunk {
    int index = 0;    // the marker's line (the tail: the line after the last marker)
    int loops = 0;    // repeats left
    int maxLoops = 0; // the count written on the marker
    std::optional<std::vector<std::string>> actions;
    bool isLoop = false;
    bool getBack = false;

    int LineCount() const { return actions ? static_cast<int>(actions->size()) : 0; }
    std::string ToString() const;
};

} // namespace fw
