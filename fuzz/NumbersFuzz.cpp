// Numbers, booleans, GUIDs and colours as texts, and numbers stored under another kind in the
// preference store.
#include "engine/core/Color.h"
#include "engine/core/Culture.h"
#include "engine/core/Guid.h"
#include "engine/prefs/PlayerPrefs.h"

#include "fuzz/FuzzInput.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// Feeds the same text to each parser. Doubles, ints and GUIDs are also written out and read again;
// for the rest it is enough that the call returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    double d = 0;
    // Infinities and NaN are left out of the round trip. For finite values the check is only that
    // the written text reads again, not that it gives an equal number.
    if (engine::Culture::TryParseDouble(text, d) && std::isfinite(d)) {
        double back = 0;
        FUZZ_CHECK(engine::Culture::TryParseDouble(engine::Culture::ToString(d), back));
    }
    float f = 0;
    engine::Culture::TryParseFloat(text, f);
    int i = 0;
    // An int has one exact decimal text, so here the value itself must come back.
    if (engine::Culture::TryParseInt(text, i)) {
        int back = 0;
        FUZZ_CHECK(engine::Culture::TryParseInt(std::to_string(i), back) && back == i);
    }
    std::int64_t l = 0;
    engine::Culture::TryParseInt64(text, l);
    bool b = false;
    engine::Culture::TryParseBool(text, b);
    engine::Guid g;
    if (engine::Guid::TryParse(text, g)) {
        engine::Guid back;
        FUZZ_CHECK(engine::Guid::TryParse(g.ToString(), back) && back == g);
    }
    engine::Color c;
    engine::Color::TryParseHtmlString(text, c);

    // Stored as a string and then read as an int and a float, which drives the store's handling of
    // a mismatched kind with arbitrary text.
    engine::PlayerPrefs::SetString("k", std::string(text));
    (void)engine::PlayerPrefs::GetInt("k");
    (void)engine::PlayerPrefs::GetFloat("k");
    return 0;
}
