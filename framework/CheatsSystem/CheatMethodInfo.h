#pragma once
// One cheat described for listing and export: its class, its method and its parameters.
#include "engine/json/Json.h"

#include "framework/CheatsSystem/CheatSystemUtility.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

struct CheatMethodInfo {
    struct ParameterInfo {
        std::string internalType; // "System.Int32"
        std::string type;         // "Int32"
        std::string name;
        bool hasDefaultValue = false;
        std::optional<std::string> defaultValue;
        // An enum's value names (for the cheat menu's drop-down; not exported).
        std::vector<std::string> options;
    };

    std::string classGUID, className, classDescription;
    std::string methodGUID, methodName, methodDescription;
    bool isInternal = false;
    std::vector<ParameterInfo> parameters;

    CheatMethodInfo() = default;
    CheatMethodInfo(const CheatClassEntry& type, const CheatMethodEntry& method, bool isInternal);
    // Looks both GUIDs up; nullopt and `error` ("There's no Cheat Class with the GUID ...")
    // when either is unknown.
    static std::optional<CheatMethodInfo> Find(std::string_view classGuid, std::string_view methodGuid, bool isInternal,
                                               std::string* error = nullptr);
};

void to_json(engine::Json& j, const CheatMethodInfo::ParameterInfo& p);
void to_json(engine::Json& j, const CheatMethodInfo& info);

// The diagnostic export of every listed cheat.
struct ExportedCheatMethodsData {
    std::vector<CheatMethodInfo> methods;
};
inline void to_json(engine::Json& j, const ExportedCheatMethodsData& d) { j = engine::Json{{"methods", d.methods}}; }

} // namespace fw
