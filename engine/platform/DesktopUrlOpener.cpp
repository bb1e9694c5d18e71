/*
 * Checks a URL against a short list of schemes and hands it to a replaceable spawner. Open returns
 * true once the program has started; whether that program then managed to show the URL is not
 * known, as its exit status is dropped.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"
#include "engine/core/UrlScheme.h"

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine::platform {
namespace {
// The prefix must be given in lower case, since only the text is folded.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
} // namespace

DesktopUrlOpener::DesktopUrlOpener(Spawner spawner)
    : spawner_(spawner ? std::move(spawner) : Spawner(&DesktopUrlOpener::SpawnDetached)) {}

bool DesktopUrlOpener::IsAllowed(std::string_view url) {
    for (char c : url) {
        // Where char is signed, bytes above 0x7f would be negative and pass for control characters
        // without this cast.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false; // blanks and control characters are never part of a sound URL
    }
    if (StartsWithIgnoreCase(url, "http://") || StartsWithIgnoreCase(url, "https://"))
        return url.find_first_not_of('/', url.find(':') + 1) != std::string_view::npos; // a host follows
    if (StartsWithIgnoreCase(url, "mailto:")) return url.size() > 7;
    return false;
}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open a URL of scheme \"" + UrlSchemeForLog(url) +
                     "\": only http, https and mailto are opened");
        return false;
    }
    if (!spawner_({"xdg-open", url})) {
        Log::Warning("Could not start xdg-open");
        return false;
    }
    return true;
}

bool DesktopUrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow the strings of argv, which outlive the posix_spawnp call.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reap it so no zombie is left; the opener itself returns at once.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace engine::platform
