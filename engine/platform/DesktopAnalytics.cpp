/*
 * Appends each accepted event to the log file, which is opened anew on every call. A refused event
 * is turned away before the path is looked up, so it touches no file.
 */
#include "engine/platform/DesktopAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

#include <fstream>

namespace engine::platform {

AnalyticsResult DesktopAnalytics::CustomEvent(const std::string& name, const Json& values) {
    if (!enabled_) return AnalyticsResult::AnalyticsDisabled;
    // Null values pass and are written as {}, while an array, string or number is refused.
    if (name.empty() || !(values.is_null() || values.is_object())) return AnalyticsResult::InvalidData;
    if (file_.empty()) file_ = Application::persistentDataPath() / kFileName;
    Json line = Json::object();
    line["time"] = DateTime::UtcNow().ToString("o");
    line["event"] = name;
    line["values"] = values.is_null() ? Json::object() : values;
    std::ofstream out(file_, std::ios::app);
    out << ToJsonText(line) << '\n';
    // This also catches a file that failed to open.
    if (!out) {
        Log::Warning("Analytics: could not write " + file_.string());
        return AnalyticsResult::InvalidData;
    }
    return AnalyticsResult::Ok;
}

} // namespace engine::platform
