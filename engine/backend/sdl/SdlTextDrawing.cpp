/*
 * Places the laid-out lines of a label in its rectangle and draws them as runs of equal style,
 * with icons in between. Both label kinds are reduced to the same inputs, glyphs plus a layout,
 * and share one drawing routine. Positions are computed in local units with y upwards, while font
 * sizes, outlines and shadows are in target pixels, so the scale measured from the mapping links
 * the two throughout.
 */
#include "engine/backend/sdl/SdlTextDrawing.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// An icon matches nothing, not even itself, so a text run ends in front of one.
bool SameStyle(const RichGlyph& a, const RichGlyph& b) {
    return a.size == b.size && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a && a.sprite < 0 && b.sprite < 0;
}

Color Times(const Color& a, const Color& b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

bool SdlTextDrawing::Draw(Graphic& g, const SdlSpriteDrawing::Mapping& map) {
    if (auto* label = dynamic_cast<TextLabel*>(&g)) {
        // The alignment number is row times 3 plus column: 5 gives column 2 (right) and row 1
        // (middle).
        const int a = static_cast<int>(label->alignment);
        DrawLines(label->glyphs(), label->Layout(), label->font, a % 3, a / 3, label->visibleCharacterCount(),
                  label->fontMaterialIndex, label->spriteAsset, g, map);
        return true;
    }
    if (auto* text = dynamic_cast<Text*>(&g)) {
        const TextLayout layout = text->Layout();
        // The classic label parses its own glyphs; lay them out again from the same text.
        RichTextStyle style;
        style.size = static_cast<float>(text->fontSize);
        style.color = text->color;
        const auto glyphs = RichText::Parse(text->text, style, text->supportRichText);
        const int a = static_cast<int>(text->alignment);
        // A classic text has no reveal count or font material, so its whole glyph count and
        // material 0, which sets no effect, are passed.
        DrawLines(glyphs, layout, text->font, a % 3, a / 3, static_cast<int>(glyphs.size()), 0, {}, g, map);
        return true;
    }
    return false;
}

void SdlTextDrawing::DrawLines(const std::vector<RichGlyph>& glyphs, const TextLayout& layout,
                               const std::string& fontSet, int hAlign, int vAlign, int visible, int material,
                               const std::string& asset, const Graphic& g, const SdlSpriteDrawing::Mapping& map) {
    RectTransform* rt = g.rectTransform();
    if (!rt || glyphs.empty()) return;
    // Pixels per local unit and the turn on screen, from the mapping: scaled or rotated labels
    // (popups growing in) draw their text accordingly.
    const Vector2 origin = map({0, 0}), along = map({1, 0});
    // The mapped length and direction of one local x unit stand for the whole mapping. If (1, 0)
    // lands 2 pixels straight below the origin, the scale is 2 and the turn 90 degrees, clockwise
    // on screen.
    const Vector2 axis{along.x - origin.x, along.y - origin.y};
    const float scale = std::hypot(axis.x, axis.y);
    // Written as a negated test so that a NaN scale is refused too; the scale is a divisor further
    // down.
    if (!(scale > 1e-4f)) return;
    const float turn = static_cast<float>(std::atan2(axis.y, axis.x) * 180.0 / 3.14159265358979323846);
    const Rect r = rt->rect();
    // Glyphs carry the label's colour (or a tag's); transitions and canvas groups come on top.
    const Color t = g.tintColor();
    const Color tint{t.r, t.g, t.b, t.a * CanvasGroup::EffectiveAlpha(rt)};
    float top = r.y + r.height; // local y grows upwards
    // In a rectangle from 0 to 100 with 40 of text, the middle case starts at 50 + 20 = 70 and
    // leaves 30 free on both sides.
    if (vAlign == 1) top = r.y + r.height * 0.5f + layout.height * 0.5f;
    if (vAlign == 2) top = r.y + layout.height;

    SdlTextRenderer::Style style;
    if (material == kOutlineMaterial || material == kOutlineAndShadowMaterial) {
        // Rounded to whole pixels but at least 1, so a label shrunk to scale 0.2 keeps its
        // outline.
        style.outline = std::max(1, static_cast<int>(std::lround(2.0f * scale)));
    }
    if (material == kShadowMaterial || material == kOutlineAndShadowMaterial) {
        style.shadow = true;
        style.shadowOffset = Vector2{2.0f * scale, 2.0f * scale};
    }
    // A tiny turn becomes exactly 0, the value the text renderer tests for to take its unrotated
    // path.
    style.angle = std::abs(turn) < 0.01f ? 0.f : turn;
    style.outlineColor.a = tint.a;
    style.shadowColor.a = 0.5f * tint.a;

    for (const TextLine& line : layout.lines) {
        float left = r.x;
        if (hAlign == 1) left = r.x + (r.width - line.width) * 0.5f;
        if (hAlign == 2) left = r.x + r.width - line.width;
        const int end = std::min<int>(line.firstGlyph + line.glyphCount, static_cast<int>(glyphs.size()));
        int i = line.firstGlyph;
        // Both limits are indexes into the full glyph list, so the visible count runs on across
        // lines and includes line breaks.
        while (i < end && i < visible) {
            const RichGlyph& first = glyphs[i];
            const float x = left + (i < static_cast<int>(layout.glyphX.size()) ? layout.glyphX[i] : 0.f);
            if (first.sprite >= 0) {
                std::shared_ptr<Sprite> icon;
                if (iconLookup)
                    icon = iconLookup(asset, first.sprite);
                else
                    icon = Resources::Load<Sprite>((asset.empty() ? "" : asset + "/") + std::to_string(first.sprite));
                if (icon) {
                    // Icons sit on the baseline, as tall as the text.
                    const float base = top - line.ascent;
                    const float s = first.size;
                    // The square starts a fifth of its size below the baseline: at size 20 it
                    // reaches 4 units under it and 16 above. It takes the label's tint but not the
                    // glyph's own colour.
                    sprites_.DrawSimple(icon, Rect(x, base - s * 0.2f, s, s), SdlSpriteDrawing::UvOf(*icon), map,
                                        Color{tint.r, tint.g, tint.b, tint.a});
                }
                ++i;
                continue;
            }
            std::u32string run;
            int j = i;
            while (j < end && j < visible && SameStyle(glyphs[j], first)) {
                const char32_t c = glyphs[j].codePoint;
                // Line breaks are left out of the drawn text but still stepped over, which keeps i
                // in step with the layout's glyph indexes.
                if (c != U'\n' && c != U'\r') run.push_back(c);
                ++j;
            }
            if (j == i) ++j; // never stall
            if (!run.empty()) {
                // Text is rasterised at its final size instead of being stretched: size 24 at
                // scale 1.5 asks for 36 pixels.
                const int px = std::clamp(static_cast<int>(std::lround(first.size * scale)), 1, 1000);
                // The line's top, pushed down so this run's ascent meets the line's baseline.
                const float runAscent = text_.Ascent(fontSet, px) / scale;
                // With the top at 100, a line ascent of 30 puts the baseline at 70, and a run with
                // ascent 20 then starts at 90. This lets small and large runs share a line.
                const Vector2 at = map({x, top - line.ascent + runAscent});
                style.color = Times(first.color, tint);
                text_.DrawLine(fontSet, run, px, at.x, at.y, style);
            }
            i = j;
        }
        top -= line.height;
    }
}

} // namespace engine
