#pragma once
// Facts about the running game and its process (data folder, name, version, language, platform)
// and the requests a game makes of it (open a URL, quit). Main thread only.
#include "engine/core/RuntimePlatform.h"
#include "engine/core/SystemLanguage.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    // The data folder: the one set by SetDataPath (--data-dir), else $XDG_DATA_HOME/mirelot, else
    // ~/.local/share/mirelot. Created on first use.
    static const std::filesystem::path& persistentDataPath();
    static void SetDataPath(const std::filesystem::path& dir);

    static std::string identifier();
    static std::string productName();
    static std::string version();
    static RuntimePlatform platform();

    static bool isEditor();
    static void SetIsEditor(bool editor);

    // From the override, else LANGUAGE, LC_ALL, LC_MESSAGES, LANG (the first one set).
    static SystemLanguage systemLanguage();
    // Fixes the language (tests, --language); nullopt goes back to the environment.
    static void SetSystemLanguage(std::optional<SystemLanguage> language);

    // Logs and records the URL, then hands it to the opener if one is installed.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Asks the loop to end; the loop installs the handler that does it.
    static void Quit();
    static bool isQuitting();
    static void SetQuitHandler(std::function<void()> handler);

    // The --debug-keys flag: developer shortcuts are live.
    static bool debugKeys();
    static void SetDebugKeys(bool enabled);

    // Settings games write and the loop reads.
    static inline int targetFrameRate = 60;
    static inline bool runInBackground = false;
};

} // namespace engine
