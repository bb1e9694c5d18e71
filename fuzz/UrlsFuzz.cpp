// URLs (escaping, the opener's allow-list, what a log shows of them) and Base64.
#include "engine/core/UrlScheme.h"
#include "engine/net/Base64.h"
#include "engine/net/Url.h"
#include "engine/platform/DesktopUrlOpener.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // Escaping has to be lossless for arbitrary bytes, not just for well-formed URLs.
    FUZZ_CHECK(engine::Url::Unescape(engine::Url::Escape(text)) == text);
    (void)engine::Url::Unescape(text, true);
    (void)engine::Url::Unescape(text, false);
    (void)engine::platform::DesktopUrlOpener::IsAllowed(text);
    const std::string scheme = engine::UrlSchemeForLog(text);
    FUZZ_CHECK(scheme.find(':') == std::string::npos);

    // Bytes are compared with bytes, not with the input text, so a decoder that accepts several
    // spellings of the same data still passes.
    if (auto bytes = engine::Base64::Decode(text)) {
        auto again = engine::Base64::Decode(engine::Base64::Encode(*bytes));
        FUZZ_CHECK(again && *again == *bytes);
    }
    // The other direction has no precondition: any input must encode to something that decodes,
    // and decodes to the same bytes.
    auto encoded = engine::Base64::Encode(text);
    auto decoded = engine::Base64::DecodeToString(encoded);
    FUZZ_CHECK(decoded && *decoded == text);
    return 0;
}
