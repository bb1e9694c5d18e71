#pragma once
// Thrown when a saved text does not read as the type asked for (a number field holding "abc").
#include <stdexcept>
#include <string>

namespace fw {

class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& what) : std::runtime_error(what) {}
};

} // namespace fw
