#pragma once
// What a cheat says while the feature it drives is not part of the game yet: a short toast and
// a warning in the log.
#include <string>

namespace fw {

void ReportMissingFeature(const std::string& feature);

} // namespace fw
