#pragma once
// Opens URLs with xdg-open, started through posix_spawnp with the URL as one argument, never
// through a shell. Only http, https and mailto URLs are opened (links may come from servers);
// any other URL, or one holding control characters or blanks, is refused and logged.
#include "engine/platform/IUrlOpener.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine::platform {

class DesktopUrlOpener : public IUrlOpener {
public:
    // Starts the program argv[0] with the arguments; returns whether it started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    // `spawner` empty: posix_spawnp (the child is reaped in the background).
    explicit DesktopUrlOpener(Spawner spawner = {});

    bool Open(const std::string& url) override;

    static bool IsAllowed(std::string_view url);
    static bool SpawnDetached(const std::vector<std::string>& argv);

private:
    Spawner spawner_;
};

} // namespace engine::platform
