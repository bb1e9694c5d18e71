#include "framework/Basic/SingularManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace fw {

void SingularManager::TutorialCompleteEvent() {
    engine::Log::Info("Singular. TutorialCompleteEvent.");
    engine::platform::Platform::attribution()->Event("sng_tutorial_complete",
                                                     engine::Json{{"sng_attr_success", "true"}});
}

} // namespace fw
