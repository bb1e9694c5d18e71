/*
 * Runs each class's Register in turn; a new framework cheat class joins them by adding its call
 * here.
 */
#include "framework/CheatsSystem/RegisterFrameworkCheats.h"

#include "framework/CheatsSystem/QuenframeworkCheats.h"
#include "framework/CheatsSystem/TestCheatsDefinition.h"
#include "framework/ReplayInputsSystem/ReplaySystemCheats.h"

namespace fw {

void RegisterFrameworkCheats() {
    QuenframeworkCheats::Register();
    ReplaySystemCheats::Register();
    TestCheatsDefinition::Register();
}

} // namespace fw
