// The settings file a player or tester edits by hand.
#include "framework/Core/Settings.h"

#include "fuzz/FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
// At namespace scope so that the captureless exit handler and every run can reach it.
std::string path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // The process id keeps fuzzers running in parallel from overwriting each other's file.
    path = "/tmp/mirelot-fuzz-settings-" + std::to_string(getpid()) + ".json";
    setenv(fw::Settings::kPathVariable, path.c_str(), 1);
    std::atexit([] { std::remove(path.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        // The bytes are buffered until fclose, so the file must be closed before Reload reads it.
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    fw::Settings::Reload();
    (void)fw::Settings::GetString(fw::Settings::kRewardsUrl);
    (void)fw::Settings::GetString(fw::Settings::kQaServiceUrl, "fallback");
    return 0;
}
