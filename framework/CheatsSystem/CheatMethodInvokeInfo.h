#pragma once
// One call of a cheat: the class and method GUIDs and the arguments as typed texts (the form
// the cheat JSON of the QA service and the methods page use).
#include "engine/json/Json.h"

#include "framework/CheatsSystem/CheatSystemUtility.h"

#include <string>
#include <vector>

namespace fw {

struct CheatMethodInvokeInfo {
    struct ParameterInfo {
        std::string type; // the full type name, "System.Int32"
        std::string value;
    };

    std::string classGUID;
    std::string methodGUID;
    std::vector<ParameterInfo> parameters;

    CheatMethodInvokeInfo() = default;
    CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid, std::vector<ParameterInfo> arguments)
        : classGUID(std::move(classGuid)), methodGUID(std::move(methodGuid)), parameters(std::move(arguments)) {}

    const CheatClassEntry* GetClassType() const { return CheatSystemUtility::GetClassByGuid(classGUID); }
};
MIRELOT_JSON_RECORD(CheatMethodInvokeInfo::ParameterInfo, type, value)
MIRELOT_JSON_RECORD(CheatMethodInvokeInfo, classGUID, methodGUID, parameters)

struct ImportedCheatMethodsData {
    std::vector<CheatMethodInvokeInfo> methods;
};
MIRELOT_JSON_RECORD(ImportedCheatMethodsData, methods)

} // namespace fw
