#pragma once
// Draws the interface's labels (rich text labels and classic texts) with the window's fonts:
// the lines the label lays out, placed by its alignment in its rectangle, each stretch of one
// colour and size drawn at its size on the screen, inline icons as sprites, only the visible
// characters, turned and scaled with the label's transform. Font material 1 is the outlined
// variant, 2 the drop-shadowed one, 3 both. The faces' own weight stands for bold and italic.
#include "engine/backend/sdl/SdlSpriteDrawing.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/ui/TextLayout.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Graphic;
class Sprite;

class SdlTextDrawing {
public:
    static constexpr int kOutlineMaterial = 1;
    static constexpr int kShadowMaterial = 2;
    static constexpr int kOutlineAndShadowMaterial = 3;

    SdlTextDrawing(SdlTextRenderer& text, SdlSpriteDrawing& sprites) : text_(text), sprites_(sprites) {}

    // Draws g when it is a label; false otherwise.
    bool Draw(Graphic& g, const SdlSpriteDrawing::Mapping& map);

    // Inline icon N of a label's sprite asset. By default the sprite registered with Resources
    // under "<asset>/<N>" (or "<N>" when the label names no asset).
    std::function<std::shared_ptr<Sprite>(const std::string& asset, int index)> iconLookup;

private:
    // Horizontal: 0 left, 1 centre, 2 right; vertical: 0 top, 1 middle, 2 bottom.
    void DrawLines(const std::vector<RichGlyph>& glyphs, const TextLayout& layout, const std::string& fontSet,
                   int hAlign, int vAlign, int visible, int material, const std::string& asset, const Graphic& g,
                   const SdlSpriteDrawing::Mapping& map);

    SdlTextRenderer& text_;
    SdlSpriteDrawing& sprites_;
};

} // namespace engine
