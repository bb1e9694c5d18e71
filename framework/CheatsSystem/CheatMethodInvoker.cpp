/*
 * Turns the registry into a list of cheats and turns a call given as text into a real function
 * call. Invoke works in stages: find the class and method, compare the argument count, check and
 * parse each argument, and only then run the cheat. GetInvokeInfo builds the input for Invoke from
 * a listed description, while ExportJson writes the whole list.
 */
#include "framework/CheatsSystem/CheatMethodInvoker.h"

#include "engine/core/Log.h"

#include <exception>

namespace fw {

// Abstract classes do not appear, because GetAllCheatClasses leaves them out. Internal cheats are
// listed too, marked by their flag.
std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
    std::vector<CheatMethodInfo> all;
    for (const CheatClassEntry* type : CheatSystemUtility::GetAllCheatClasses())
        for (const auto& method : CheatSystemUtility::GetAllCheatMethods(*type))
            all.emplace_back(*type, method, method.attribute.isInternal);
    return all;
}

namespace {

// Logs first, since the message is moved into the result afterwards.
CheatInvokeResult Refuse(std::string message) {
    engine::Log::Error("Cheat refused: " + message);
    return {false, std::move(message)};
}

} // namespace

CheatInvokeResult CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& info) {
    const CheatClassEntry* type = CheatSystemUtility::GetClassByGuid(info.classGUID);
    if (type == nullptr) return Refuse("There's no Cheat Class with the GUID " + info.classGUID);
    const CheatMethodEntry* method = CheatSystemUtility::GetMethodInfoByGuid(*type, info.methodGUID);
    if (method == nullptr)
        return Refuse("There's no Cheat Method in the class " + type->name + " with the GUID " + info.methodGUID);
    const std::string cheat = type->name + "." + method->name;
    // Defaults are not filled in here: a cheat with two parameters, one of them with a default,
    // still needs two arguments. Equal counts also make indexing the declared parameters by `i`
    // valid in the loop below.
    if (info.parameters.size() != method->parameters.size())
        return Refuse(cheat + " takes " + std::to_string(method->parameters.size()) + " arguments, not " +
                      std::to_string(info.parameters.size()));
    // All values are parsed before the call, so a bad third argument stops the cheat before it has
    // changed anything.
    std::vector<CheatValue> values;
    values.reserve(info.parameters.size());
    for (std::size_t i = 0; i < info.parameters.size(); ++i) {
        const auto& given = info.parameters[i];
        const auto& declared = method->parameters[i];
        // An argument without a type is taken as the parameter's own.
        if (!given.type.empty() && given.type != declared.internalType)
            return Refuse(cheat + ": argument " + declared.name + " is a " + declared.internalType + ", not a " +
                          given.type);
        // The parser yields the variant alternative that the typed call later reads back; for an
        // enum that is an int index.
        auto value = declared.parse(given.value);
        if (!value)
            return Refuse(std::string(kCannotParse) + " " + cheat + ": " + declared.name + " (" +
                          declared.internalType + ") = \"" + given.value + "\"");
        values.push_back(std::move(*value));
    }
    engine::Log::Info("Cheat: " + cheat);
    // A cheat that throws halfway also comes back with invoked false, so false does not prove that
    // nothing was changed.
    try {
        method->call(values);
    } catch (const std::exception& e) {
        engine::Log::Error("Cheat " + cheat + " failed: " + e.what());
        return {false, cheat + " failed: " + e.what()};
    }
    return {true, {}};
}

CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& info,
                                                        const std::vector<std::string>& values) {
    // Nothing is checked here. Three values for a two-parameter cheat give a third argument with
    // an empty type, and Invoke then refuses the call by its count.
    CheatMethodInvokeInfo call(info.classGUID, info.methodGUID, {});
    for (std::size_t i = 0; i < values.size(); ++i)
        call.parameters.push_back(
            {i < info.parameters.size() ? info.parameters[i].internalType : std::string(), values[i]});
    return call;
}

std::string CheatMethodInvoker::ExportJson() {
    ExportedCheatMethodsData data{GetAllCheatMethods()};
    engine::Json j = data;
    return engine::ToJsonText(j, true);
}

} // namespace fw
