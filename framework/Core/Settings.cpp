/*
 * Keeps text settings in two maps: values holds the packaged defaults overlaid by the file, and
 * overrides holds what Set was given. GetString loads values on first use, then tries overrides,
 * values and the fallback in that order. Because the maps are separate, Reload can have values
 * rebuilt without touching the overrides.
 */
#include "framework/Core/Settings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace fw {
namespace {

struct Store {
    bool loaded = false;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, std::string, std::less<>> overrides;
};

Store& store() {
    // Built on first call, so it is ready even for code that runs during static initialisation.
    static Store s;
    return s;
}

// Unlike Reload, this drops the overrides too.
engine::ProcessResetRegistration resetSettings{"fw::Settings", [] { store() = Store{}; }};

// Copies the text members of a JSON object; `source` names the layer in warnings (never a value).
void Merge(std::string_view text, std::string_view source, std::map<std::string, std::string, std::less<>>& into) {
    auto parsed = engine::ParseJson(text);
    if (!parsed.ok() || !parsed.value.is_object()) {
        // Empty text passes silently; other unusable text warns. Either way the target map keeps
        // its earlier entries.
        if (parsed.status != engine::JsonParseStatus::Empty)
            engine::Log::Warning("Settings: " + std::string(source) + " is not a JSON object; ignored");
        return;
    }
    // With {"a":"x","b":1} only a is replaced; b keeps its value from the layer below.
    for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it)
        if (it->is_string()) into[it.key()] = it->get<std::string>();
}

std::filesystem::path SettingsFilePath() {
    if (const char* env = std::getenv(Settings::kPathVariable); env != nullptr && *env != '\0') return env;
    return engine::Application::persistentDataPath() / Settings::kFileName;
}

void EnsureLoaded() {
    Store& s = store();
    if (s.loaded) return;
    // Set before reading, so a missing or bad file is not tried again on every lookup.
    s.loaded = true;
    s.values.clear();
    if (auto defaults = engine::Resources::LoadText(Settings::kDefaultsResource))
        Merge(*defaults, "the packaged defaults", s.values);
    else
        engine::Log::Warning("Settings: no packaged defaults");
    std::error_code ec;
    auto path = SettingsFilePath();
    // A missing file is normal and gives no warning; the defaults stand alone.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    // A handful of addresses and switches; a huge file is no settings file and is not read.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > Settings::kMaxFileBytes) {
        engine::Log::Warning("Settings: the settings file is " + std::to_string(size) + " bytes; at most " +
                             std::to_string(Settings::kMaxFileBytes) + " are read; ignored");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Merge(text.str(), "the settings file", s.values);
}

} // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    EnsureLoaded();
    const Store& s = store();
    // A stored empty text counts as found and hides the layers below.
    if (auto it = s.overrides.find(key); it != s.overrides.end()) return it->second;
    if (auto it = s.values.find(key); it != s.values.end()) return it->second;
    return std::string(fallback);
}

void Settings::Set(std::string_view key, std::string value) { store().overrides[std::string(key)] = std::move(value); }

void Settings::Reload() { store().loaded = false; }

} // namespace fw
