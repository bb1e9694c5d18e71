#pragma once
// Thrown when a value of one kind cannot be turned into another at all (a date into a number).
#include <stdexcept>
#include <string>

namespace fw {

class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& what) : std::runtime_error(what) {}
};

} // namespace fw
