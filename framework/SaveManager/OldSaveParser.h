#pragma once
// Copies the values of an older save onto the variables the migration map names.
#include "framework/SaveManager/OldSave.h"

#include <string_view>

namespace fw {

class OldSaveParser {
public:
    static void OnParse(std::string_view oldText, const OldSave& map);
};

} // namespace fw
