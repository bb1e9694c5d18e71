/*
 * Logs a warning text only when inserting it into a function-local set succeeds; the set is built
 * on first use, so static initialisation order does not matter.
 */
#include "engine/anim/AnimationWarnings.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <set>

namespace engine {
namespace {

std::set<std::string>& Given() {
    static std::set<std::string> given;
    return given;
}

ProcessResetRegistration resetGiven{"AnimationWarnings", [] { Given().clear(); }};

} // namespace

void AnimationWarnings::Once(const std::string& message) {
    if (Given().insert(message).second) Log::Warning(message);
}

} // namespace engine
