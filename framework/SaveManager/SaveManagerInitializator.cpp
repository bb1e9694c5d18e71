/*
 * Starts the save store when its scene object awakens, unless the flag is set, and asks for that
 * object's destruction in Start, which runs after Awake.
 */
#include "framework/SaveManager/SaveManagerInitializator.h"

#include "engine/core/ProcessReset.h"

#include "framework/SaveManager/SaveManager.h"

namespace fw {

namespace {
engine::ProcessResetRegistration resetInitializator{"fw.SaveManagerInitializator",
                                                    [] { SaveManagerInitializator::_initialized = false; }};
}

void SaveManagerInitializator::Awake() {
    if (!_initialized) SaveManager::Initialize();
}

void SaveManagerInitializator::Start() { engine::Destroy(gameObject()); }

} // namespace fw
