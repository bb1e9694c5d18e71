#pragma once
// Opens a web page or a mail draft outside the game. Returns false when the URL was refused or
// could not be handed over.
#include <string>

namespace engine::platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

} // namespace engine::platform
