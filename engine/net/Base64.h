#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding). Decoding skips ASCII whitespace and
// refuses anything else that is not Base64, rather than guessing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    // Decoded bytes as a string (for text payloads).
    static std::optional<std::string> DecodeToString(std::string_view text);
};

} // namespace engine
