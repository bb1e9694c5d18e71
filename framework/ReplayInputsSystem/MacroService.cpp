/*
 * Holds the one MacroService shared by the process and replaces it with an empty one on a process
 * reset.
 */
#include "framework/ReplayInputsSystem/MacroService.h"

#include "engine/core/ProcessReset.h"

namespace fw {
namespace {

MacroService& Store() {
    static MacroService service;
    return service;
}

engine::ProcessResetRegistration reset{"MacroService", [] { Store() = {}; }};

} // namespace

MacroService& MacroService::Current() { return Store(); }

} // namespace fw
