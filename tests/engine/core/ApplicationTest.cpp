/*
 * Exercises the process-wide application and screen settings: data folder, language, URL opening,
 * quitting and resolution. They live in static state, so the tests call ResetProcess to get back
 * to the defaults before the next query. Where the answer depends on the environment, an EnvGuard
 * changes the variables and restores them when the test ends.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Screen.h"

#include "support/ScratchDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace engine {
namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvGuard {
public:
    // Runs even when a test stops early, so later tests see the old environment. A variable that
    // was not set before is removed, not left empty, since the two can mean different things.
    ~EnvGuard() {
        for (const auto& [name, old] : saved_) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const char* value) {
        // The old value is saved on the first Set of a name alone. XDG_DATA_HOME is set three
        // times in one test, and what must come back is the value from before the test.
        if (!saved_.count(name)) {
            // getenv points into the environment, which setenv may change, so the text is copied
            // first.
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(ApplicationTest, DataPathPrefersFlagThenXdgThenHome) {
    test::ScratchDir dir;
    EnvGuard env;
    const auto home = dir / "home";
    const auto xdg = dir / "xdg";
    env.Set("HOME", home.c_str());
    env.Set("XDG_DATA_HOME", xdg.c_str());

    Application::SetDataPath(dir / "flag");
    EXPECT_EQ(Application::persistentDataPath(), dir / "flag");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "flag"));

    // Without the reset the path set by flag would still win.
    ResetProcess();
    EXPECT_EQ(Application::persistentDataPath(), xdg / "mirelot");
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "mirelot"));

    ResetProcess();
    env.Set("XDG_DATA_HOME", "");
    EXPECT_EQ(Application::persistentDataPath(), home / ".local/share/mirelot");

    ResetProcess();
    // An empty and a relative XDG_DATA_HOME are both passed over in favour of the folder under
    // HOME.
    env.Set("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(Application::persistentDataPath(), home / ".local/share/mirelot");
    EXPECT_TRUE(std::filesystem::is_directory(home / ".local/share/mirelot"));
}

TEST(ApplicationTest, LanguageComesFromTheFirstSetVariable) {
    EnvGuard env;
    env.Set("LANGUAGE", nullptr);
    // An empty LC_ALL counts as not set, so LC_MESSAGES decides and LANG is not reached.
    env.Set("LC_ALL", "");
    env.Set("LC_MESSAGES", "de_DE.UTF-8");
    env.Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);

    env.Set("LANGUAGE", "ja_JP");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);

    Application::SetSystemLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    ResetProcess();
    // The explicit choice goes with the reset, and LANGUAGE, still at ja_JP, decides again.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);

    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.Set(name, nullptr);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
}

TEST(ApplicationTest, OpenUrlIsRecordedAndHandedToTheOpener) {
    std::vector<std::string> opened;
    // This test has set no opener yet, so the address is recorded but not handed on, and setting
    // one later does not replay it.
    Application::OpenURL("https://example.org/a");
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Application::OpenURL("https://example.org/b?x=1&y=2");
    EXPECT_EQ(Application::OpenedURLs(),
              (std::vector<std::string>{"https://example.org/a", "https://example.org/b?x=1&y=2"}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/b?x=1&y=2"});
    ResetProcess();
    EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST(ApplicationTest, OpenUrlLogsOnlyTheScheme) {
    LogCapture log;
    // Addresses can carry personal data after the scheme, and that part must stay out of the log.
    Application::OpenURL("mailto:player@example.org?subject=my%20account");
    Application::OpenURL("javascript:alert(document.cookie)");
    EXPECT_TRUE(log.Contains("Application.OpenURL: mailto:"));
    EXPECT_TRUE(log.Contains("Application.OpenURL: javascript:"));
    for (const auto& [level, line] : log.Lines()) {
        EXPECT_EQ(line.find("player@"), std::string::npos) << line;
        EXPECT_EQ(line.find("cookie"), std::string::npos) << line;
    }
}

TEST(ApplicationTest, QuitRunsTheLoopsHandlerOnce) {
    int calls = 0;
    Application::SetQuitHandler([&] { ++calls; });
    EXPECT_FALSE(Application::isQuitting());
    Application::Quit();
    // The second call finds the application quitting already and must not run the handler again.
    Application::Quit();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(calls, 1);
    ResetProcess();
    EXPECT_FALSE(Application::isQuitting());
}

TEST(ApplicationTest, ResetRestoresSettings) {
    Application::targetFrameRate = 30;
    Application::runInBackground = true;
    Application::SetDebugKeys(true);
    Application::SetIsEditor(true);
    ResetProcess();
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_FALSE(Application::runInBackground);
    EXPECT_FALSE(Application::debugKeys());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::productName(), "Mirelot");
    EXPECT_FALSE(Application::version().empty());
}

TEST(ScreenTest, OrientationFollowsTheResolution) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::SetResolution(1280, 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // A width of zero is raised to 1, so code that divides by it stays defined.
    Screen::SetResolution(0, 0);
    EXPECT_EQ(Screen::width(), 1);
    ResetProcess();
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::dpi(), 160.0f);
}

} // namespace
} // namespace engine
