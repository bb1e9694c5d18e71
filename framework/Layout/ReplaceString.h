#pragma once
// A text replacement of a LocalizationString.
#include <string>

namespace fw {

struct ReplaceString {
    std::string before;
    std::string after;
};

} // namespace fw
