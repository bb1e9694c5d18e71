#pragma once
// A free-form default text: a record-tagged definition whose default is this text itself.
#include "engine/json/Json.h"

#include <functional>
#include <string>

namespace fw {

class genericClass {
public:
    genericClass() = default;
    explicit genericClass(std::string text) : value(std::move(text)) {}

    std::string value;

    const std::string& ToString() const { return value; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(value); }
    friend bool operator==(const genericClass& a, const genericClass& b) { return a.value == b.value; }
};

MIRELOT_JSON_RECORD(genericClass, value)

} // namespace fw
