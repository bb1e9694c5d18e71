/*
 * Answers questions about the running process from one AppState object that the static methods of
 * Application share through State(). Values set by the host win, and the environment is consulted
 * only where no override is present. The data folder is worked out once and kept, while the
 * language is worked out again on each call. Requests to quit or to open a URL go on to callbacks
 * if these are installed.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/UrlScheme.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {
struct AppState {
    std::optional<std::filesystem::path> dataPathOverride;
    std::optional<std::filesystem::path> dataPath;
    bool editor = false;
    std::optional<SystemLanguage> language;
    std::vector<std::string> openedUrls;
    std::function<void(const std::string&)> urlOpener;
    bool quitting = false;
    std::function<void()> quitHandler;
    bool debugKeys = false;
};
// A function-local static is built on first use, so initialisers in other translation units can
// reach the state whatever order they run in.
AppState& State() {
    static AppState state;
    return state;
}

// Unset and empty variables look the same to callers, which therefore test only for empty.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path ResolveDataPath() {
    auto& s = State();
    if (s.dataPathOverride) return *s.dataPathOverride;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    std::filesystem::path xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "mirelot";
    return HomeDir() / ".local" / "share" / "mirelot";
}

// The two settings are inline statics outside AppState, so a fresh AppState does not reach them;
// they go back by hand to the values they start with in the class. Installed handlers and recorded
// URLs are dropped with the old state.
ProcessResetRegistration reset{"Application", [] {
                                   State() = AppState{};
                                   Application::targetFrameRate = 60;
                                   Application::runInBackground = false;
                               }};
} // namespace

const std::filesystem::path& Application::persistentDataPath() {
    auto& s = State();
    if (!s.dataPath) {
        s.dataPath = ResolveDataPath();
        std::error_code ec;
        std::filesystem::create_directories(*s.dataPath, ec);
        // A failure is only logged. The path stays cached, so callers still get it and creation is
        // not tried again until the cache is cleared.
        if (ec) Log::Error("Application: cannot create data folder " + s.dataPath->string() + ": " + ec.message());
    }
    return *s.dataPath;
}

void Application::SetDataPath(const std::filesystem::path& dir) {
    auto& s = State();
    s.dataPathOverride = dir;
    // Makes the next persistentDataPath() resolve and create the new folder. A reference taken
    // from it earlier must be fetched again.
    s.dataPath.reset();
}

std::string Application::identifier() { return "org.mirelot.game"; }
std::string Application::productName() { return "Mirelot"; }
std::string Application::version() { return MIRELOT_VERSION; }
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }

bool Application::isEditor() { return State().editor; }
void Application::SetIsEditor(bool editor) { State().editor = editor; }

SystemLanguage Application::systemLanguage() {
    auto& s = State();
    if (s.language) return *s.language;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Env(name);
        if (!value.empty()) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

void Application::SetSystemLanguage(std::optional<SystemLanguage> language) { State().language = language; }

void Application::OpenURL(const std::string& url) {
    auto& s = State();
    // Only the scheme: the rest of a URL may carry personal data.
    Log::Info("Application.OpenURL: " + UrlSchemeForLog(url) + ":...");
    s.openedUrls.push_back(url);
    if (s.urlOpener) s.urlOpener(url);
}

const std::vector<std::string>& Application::OpenedURLs() { return State().openedUrls; }

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    State().urlOpener = std::move(opener);
}

void Application::Quit() {
    auto& s = State();
    if (s.quitting) return;
    // Set before the handler runs, so a Quit() made from inside it returns at once instead of
    // calling it again.
    s.quitting = true;
    if (s.quitHandler) s.quitHandler();
}

bool Application::isQuitting() { return State().quitting; }

void Application::SetQuitHandler(std::function<void()> handler) { State().quitHandler = std::move(handler); }

bool Application::debugKeys() { return State().debugKeys; }
void Application::SetDebugKeys(bool enabled) { State().debugKeys = enabled; }

} // namespace engine
