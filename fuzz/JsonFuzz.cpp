// The JSON reader under every document the game takes in: whatever it accepts, every writer can
// write and the reader reads back the same.
#include "engine/json/Json.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = engine::ParseJson(fuzz::Text(data, size));
    if (!parsed.ok()) return 0;
    const std::string compact = engine::ToJsonText(parsed.value);
    (void)engine::ToJsonText(parsed.value, true);
    auto again = engine::ParseJson(compact);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(engine::ToJsonText(again.value) == compact);
    engine::Json copy = parsed.value;
    FUZZ_CHECK(copy == parsed.value);
    return 0;
}
