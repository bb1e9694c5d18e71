#pragma once
// What marks a class as a cheat class: its GUID and its description.
#include <string>

namespace fw {

struct CheatClassAttribute {
    std::string guid;
    std::string description;
    const std::string& GUID() const { return guid; }
    const std::string& Description() const { return description; }
};

} // namespace fw
