#pragma once
// A cheat class for checking the cheat system from the menu: its cheats only write to the log.
#include "framework/CheatsSystem/CheatDefinition.h"

#include <string>

namespace fw {

class TestCheatsDefinition : public CheatDefinition {
public:
    static constexpr const char* kGuid = "F95DD097-01B6-49FE-9173-C8303DAE263C";

    static void DoSomethingA();
    static void DoSomethingB();
    static void DoSomethingWithParametersA(int integer, std::string text);

    static void Register();
};

} // namespace fw
