#pragma once
// Thrown when a number converts but does not fit the target type (1e12 into a 32-bit integer).
#include <stdexcept>
#include <string>

namespace fw {

class OverflowException : public std::runtime_error {
public:
    explicit OverflowException(const std::string& what) : std::runtime_error(what) {}
};

} // namespace fw
