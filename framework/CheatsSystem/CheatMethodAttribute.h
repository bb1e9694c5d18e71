#pragma once
// What marks a static method of a cheat class as a cheat: its GUID, its description and whether
// it is one of the framework's internal cheats.
#include <string>

namespace fw {

struct CheatMethodAttribute {
    std::string guid;
    std::string description;
    bool isInternal = false;
    const std::string& GUID() const { return guid; }
    const std::string& Description() const { return description; }
    bool IsInternal() const { return isInternal; }
};

} // namespace fw
