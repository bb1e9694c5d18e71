/*
 * Flattens a class entry and a method entry of the registry into one description and writes such
 * descriptions as JSON. The constructor copies the texts, so a description holds no pointer into
 * the registry. Find resolves the two GUIDs first and then uses that same constructor.
 */
#include "framework/CheatsSystem/CheatMethodInfo.h"

namespace fw {

// The internal flag is the caller's word and is not read from the method's attribute;
// GetAllCheatMethods passes the attribute's flag.
CheatMethodInfo::CheatMethodInfo(const CheatClassEntry& type, const CheatMethodEntry& method, bool internal)
    : classGUID(type.attribute.guid), className(type.name), classDescription(type.attribute.description),
      methodGUID(method.attribute.guid), methodName(method.name), methodDescription(method.attribute.description),
      isInternal(internal) {
    // Keeps the declared order, which is the order Invoke expects its arguments in. "System.Int32"
    // is stored whole and also as "Int32".
    for (const auto& p : method.parameters)
        parameters.push_back({p.internalType, std::string(cheat_types::SimpleName(p.internalType)), p.name,
                              p.defaultValue.has_value(), p.defaultValue, p.options});
}

// The method is searched for just within the class found, so a method GUID of another class fails.
// `error` may be null and is left untouched on success.
std::optional<CheatMethodInfo> CheatMethodInfo::Find(std::string_view classGuid, std::string_view methodGuid,
                                                     bool internal, std::string* error) {
    const CheatClassEntry* type = CheatSystemUtility::GetClassByGuid(classGuid);
    if (type == nullptr) {
        if (error) *error = "There's no Cheat Class with the GUID " + std::string(classGuid);
        return std::nullopt;
    }
    const CheatMethodEntry* method = CheatSystemUtility::GetMethodInfoByGuid(*type, methodGuid);
    if (method == nullptr) {
        if (error)
            *error = "There's no Cheat Method in the class " + type->name + " with the GUID " + std::string(methodGuid);
        return std::nullopt;
    }
    return CheatMethodInfo(*type, *method, internal);
}

void to_json(engine::Json& j, const CheatMethodInfo::ParameterInfo& p) {
    j = engine::Json::object();
    j["internalType"] = p.internalType;
    j["type"] = p.type;
    j["name"] = p.name;
    j["hasDefaultValue"] = p.hasDefaultValue;
    // The key is written even without a default, so hasDefaultValue is what tells a missing
    // default from an empty text.
    j["defaultValue"] = p.defaultValue ? engine::Json(*p.defaultValue) : engine::Json();
}

void to_json(engine::Json& j, const CheatMethodInfo& info) {
    j = engine::Json::object();
    j["classGUID"] = info.classGUID;
    j["className"] = info.className;
    j["classDescription"] = info.classDescription;
    j["methodGUID"] = info.methodGUID;
    j["methodName"] = info.methodName;
    j["methodDescription"] = info.methodDescription;
    j["isInternal"] = info.isInternal;
    // Each element goes through the ParameterInfo overload above.
    j["parameters"] = info.parameters;
}

} // namespace fw
