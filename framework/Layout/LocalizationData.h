#pragma once
// One language's text of a LocalizationString.
#include "engine/core/SystemLanguage.h"

#include <string>

namespace fw {

struct LocalizationData {
    engine::SystemLanguage lang = engine::SystemLanguage::English;
    std::string textValue;
};

} // namespace fw
