// Dates and time spans as players' saves, services and testers write them.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    engine::DateTime d;
    if (engine::DateTime::TryParse(text, d)) {
        engine::DateTime back;
        // What the game writes it reads again.
        FUZZ_CHECK(engine::DateTime::TryParse(d.ToString("o"), back));
    }
    // First line: the text; the rest: the exact pattern it must match.
    auto [value, pattern] = fuzz::SplitAtNewline(text);
    if (engine::DateTime::TryParseExact(value, pattern, d)) (void)d.ToString(pattern);
    engine::TimeSpan span;
    if (engine::TimeSpan::TryParse(text, span)) {
        engine::TimeSpan back;
        FUZZ_CHECK(engine::TimeSpan::TryParse(span.ToString(), back) && back == span);
    }
    return 0;
}
