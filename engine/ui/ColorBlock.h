#pragma once
// The tints a selectable's target graphic takes in each state.
#include "engine/core/Color.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
    Color pressedColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1.f};
    Color selectedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
    Color disabledColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 128.f / 255.f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
};

} // namespace engine
