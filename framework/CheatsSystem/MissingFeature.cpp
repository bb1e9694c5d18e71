/*
 * Appends a fixed ending to the name, so "Replay" gives "Replay is not built yet" in toast and log
 * alike.
 */
#include "framework/CheatsSystem/MissingFeature.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace fw {

void ReportMissingFeature(const std::string& feature) {
    const std::string text = feature + " is not built yet";
    engine::platform::Platform::dialogs()->ShowToast(text, engine::platform::ToastLength::Short);
    engine::Log::Warning(text);
}

} // namespace fw
