#pragma once
// Lists the cheats and calls one by its class and method GUIDs with arguments given as text.
// Each argument is read by the parameter's type (locale-free); a call with an unknown GUID, the
// wrong number of arguments, an argument of another type or a value that does not read is
// refused with a message (logged as an error) and nothing is called. A cheat that throws is
// logged; the app goes on.
#include "framework/CheatsSystem/CheatMethodInfo.h"
#include "framework/CheatsSystem/CheatMethodInvokeInfo.h"

#include <string>
#include <vector>

namespace fw {

struct CheatInvokeResult {
    bool invoked = false;
    std::string message; // why it was refused or failed; empty when it ran
};

class CheatMethodInvoker {
public:
    static constexpr const char* kCannotParse = "The value cannot be parsed.";

    // Every cheat of every class, in order.
    static std::vector<CheatMethodInfo> GetAllCheatMethods();
    static CheatInvokeResult Invoke(const CheatMethodInvokeInfo& info);
    // A call of `info`'s cheat with these texts, typed as its parameters.
    static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& info, const std::vector<std::string>& values);
    // The pretty JSON of every listed cheat.
    static std::string ExportJson();
};

} // namespace fw
