#pragma once
// Deterministic metrics for headless runs and tests: every code point advances half the size,
// wide East Asian ones the whole size; lines are 1.2 sizes high with an ascent of 0.8.
#include "engine/ui/FontMetrics.h"

namespace engine {

class FixedFontMetrics : public FontMetrics {
public:
    FontMeasure Measure(std::u32string_view run, std::string_view fontSet, float size) const override;
};

} // namespace engine
