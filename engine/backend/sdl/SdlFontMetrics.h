#pragma once
// Layout metrics from the window's real fonts, so labels wrap and fit as they are drawn. Holds
// the font library weakly: once the window is gone it measures as the headless metrics do.
#include "engine/backend/sdl/SdlFontLibrary.h"
#include "engine/ui/FixedFontMetrics.h"
#include "engine/ui/FontMetrics.h"

#include <memory>

namespace engine {

class SdlFontMetrics final : public FontMetrics {
public:
    explicit SdlFontMetrics(std::weak_ptr<SdlFontLibrary> fonts) : fonts_(std::move(fonts)) {}
    FontMeasure Measure(std::u32string_view run, std::string_view fontSet, float size) const override;

private:
    std::weak_ptr<SdlFontLibrary> fonts_;
    FixedFontMetrics fallback_;
};

} // namespace engine
