/*
 * Offers three static functions as cheats, each leaving a recognisable marker in the error log so
 * that a run can be confirmed there. Register binds them to names, identifiers and descriptions in
 * one chained expression.
 */
#include "framework/CheatsSystem/TestCheatsDefinition.h"

#include "engine/core/Log.h"

#include "framework/CheatsSystem/CheatSystemUtility.h"

namespace fw {

void TestCheatsDefinition::DoSomethingA() { engine::Log::Error("AAA"); }
void TestCheatsDefinition::DoSomethingB() { engine::Log::Error("BBB"); }
// Called with 5 and "x", it logs "AAA with parameters int: 5, string: x".
void TestCheatsDefinition::DoSomethingWithParametersA(int integer, std::string text) {
    engine::Log::Error("AAA with parameters int: " + std::to_string(integer) + ", string: " + text);
}

void TestCheatsDefinition::Register() {
    using T = TestCheatsDefinition;
    // The closing name list follows the parameter order of DoSomethingWithParametersA, so a
    // changed signature needs a matching change here.
    CheatClassRegistrar<T>("TestCheatsDefinition", {kGuid, "Test Cheats Class Description"})
        .Method<&T::DoSomethingA>("DoSomethingA",
                                  {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description", false})
        .Method<&T::DoSomethingB>("DoSomethingB",
                                  {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description", false})
        .Method<&T::DoSomethingWithParametersA>(
            "DoSomethingWithParametersA",
            {"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description", false},
            {"integer", "text"});
}

} // namespace fw
