// Replay macros: any text plays to its end within a bounded number of frames, without a crash.
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include "framework/ReplayInputsSystem/ReadReplayInputs.h"

#include "fuzz/FuzzInput.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0; // long waits make long runs, not new paths
    engine::ResetProcess();
    engine::platform::Platform::UseFakes();
    engine::SceneManager::CreateScene("Fuzz");
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<fw::ReadReplayInputs>();
    engine::Handle<fw::ReadReplayInputs> handle = reader;
    reader->StartReadingFile(std::string(fuzz::Text(data, size)));
    // A macro's waits are game time: a bounded number of frames, then it is stopped.
    for (int frame = 0; frame < 120 && handle && handle->IsReading(); ++frame) engine::Loop::Step();
    if (handle) handle->StopReadingFile();
    engine::ResetProcess();
    return 0;
}
