/*
 * Checks Base64 against fixed text pairs, a round trip over the whole byte range, and input that
 * must be refused. Decoding returns an optional, so bad text gives no value, while empty text
 * gives an empty one.
 */
#include "engine/net/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Base64Test, KnownVectorsBothWays) {
    // Lengths from 0 to 6 cover each padding form: one byte left over ends in "==", two end in
    // "=", none needs no padding.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xC3\xB1@", "w7FA"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64::DecodeToString(encoded), std::optional<std::string>(plain)) << encoded;
    }
}

TEST(Base64Test, AllByteValuesRoundTrip) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    const std::string text = Base64::Encode(bytes);
    // The data must produce both special characters of the standard alphabet, or the round trip
    // would not test them.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64Test, WhitespaceIsSkipped) {
    EXPECT_EQ(Base64::DecodeToString("Zm9v\r\nYmFy\n"), std::optional<std::string>("foobar"));
}

TEST(Base64Test, InvalidTextIsRefused) {
    const char* cases[] = {
        "Zm9",      // not a multiple of four
        "Zm9v!",    // outside the alphabet
        "Zm9vY===", // three padding characters
        "Zg==Zm9v", // padding in the middle
        "Z===",
        "=Zm9",
        "Zm-v", // the URL-safe alphabet is not this one
        "\xC3\xB1\xC3\xB1",
    };
    for (const char* c : cases) EXPECT_FALSE(Base64::Decode(c).has_value()) << c;
}

} // namespace
} // namespace engine
