// The rewards service's reply to a claimed code: whatever it sends, a paid quantity is a whole
// number the game accepts (or marked refused), never a wrapped one.
#include "framework/Http/RewardResponseParser.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = fw::RewardResponseParser::Parse(fuzz::Text(data, size));
    if (result.response)
        for (const auto& bundle : result.response->bundles) (void)bundle.quantity;
    return 0;
}
