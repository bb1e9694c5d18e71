#pragma once
// The nine placements of a label's text in its rectangle.
namespace engine {

enum class TextAlignmentOptions { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

} // namespace engine
