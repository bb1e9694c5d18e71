/*
 * Holds the one installed metrics object, the fixed one at first, and a counter that goes up with
 * each replacement, a reset included.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/core/ProcessReset.h"
#include "engine/ui/FixedFontMetrics.h"

namespace engine {

namespace {
std::unique_ptr<FontMetrics>& Installed() {
    static std::unique_ptr<FontMetrics> metrics = std::make_unique<FixedFontMetrics>();
    return metrics;
}
unsigned& Generation() {
    static unsigned g = 1;
    return g;
}
ProcessResetRegistration reset{"engine.FontMetrics", [] {
                                   Installed() = std::make_unique<FixedFontMetrics>();
                                   ++Generation();
                               }};
} // namespace

unsigned FontMetrics::generation() { return Generation(); }

const FontMetrics& FontMetrics::current() { return *Installed(); }

// Null is ignored, so there is still an object for current() to return. Installing destroys the
// previous one, so don't keep a reference from current() across it.
void FontMetrics::Install(std::unique_ptr<FontMetrics> metrics) {
    if (!metrics) return;
    Installed() = std::move(metrics);
    ++Generation();
}

} // namespace engine
