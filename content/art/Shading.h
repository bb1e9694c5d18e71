#pragma once
// How a shaded fill gives a flat shape volume: light from the top left, shade toward the bottom
// and a slightly darker rim.
namespace content::art {

struct Shading {
    float highlight = 0.45f;  // how far the highlight goes toward white
    float shadow = 0.28f;     // how far the bottom goes toward black
    float rim = 0.12f;        // darkening just inside the edge
    float highlightX = 0.34f; // highlight centre, as a fraction of the shape's bounds
    float highlightY = 0.26f;
    float highlightSize = 0.32f; // highlight radius, as a fraction of the bounds' smaller side
};

} // namespace content::art
