// The QA service's reply to a redeemed code.
#include "framework/Http/QaCheatResponse.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fw::QaCheatResponse reply;
    std::string error;
    auto status = fw::ParseQaCheatResponse(fuzz::Text(data, size), reply, error);
    // Reads as an implication: a Malformed status must come with an error text, while the other
    // statuses pass whatever error holds.
    FUZZ_CHECK(status != engine::JsonParseStatus::Malformed || !error.empty());
    return 0;
}
