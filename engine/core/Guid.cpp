/*
 * Makes 16-byte ids from system entropy and converts them to and from hex text. Parsing strips
 * outer white space and one pair of brackets, then packs the digits in text order, the order in
 * which ToString writes them back, so each format it writes can be parsed again.
 */
#include "engine/core/Guid.h"

#include <random>

namespace engine {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
} // namespace

Guid Guid::NewGuid() {
    static thread_local std::random_device device;
    std::array<std::uint8_t, 16> b{};
    for (std::size_t i = 0; i < 16; i += 4) {
        std::uint32_t r = device();
        for (std::size_t k = 0; k < 4; ++k) b[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Keeps the low four bits and fixes the high ones: 0xB7 becomes 0x47, so the 13th hex digit is
    // 4.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid{b};
}

bool Guid::TryParse(std::string_view s, Guid& out) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    // The brackets must match, and trimming comes first so that they sit at the ends; white space
    // inside them fails as a non-digit.
    if (s.size() == 38 && ((s.front() == '{' && s.back() == '}') || (s.front() == '(' && s.back() == ')')))
        s = s.substr(1, 36);
    bool dashed = s.size() == 36;
    if (!dashed && s.size() != 32) return false;
    std::array<std::uint8_t, 16> b{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (dashed && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (s[i] != '-') return false;
            continue;
        }
        int v = HexValue(s[i]);
        if (v < 0) return false;
        // The first digit of a pair fills the high half: "a7" gives 0xA0, then 0xA7. Both accepted
        // lengths leave exactly 32 digits, so the index stays below 16.
        b[nibble / 2] = static_cast<std::uint8_t>(b[nibble / 2] | (nibble % 2 == 0 ? v << 4 : v));
        ++nibble;
    }
    // Written only on success; a failed parse leaves the caller's value as it was.
    out = Guid{b};
    return true;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    Guid g;
    if (!TryParse(text, g)) return std::nullopt;
    return g;
}

std::string Guid::ToString() const { return ToString("D"); }

std::string Guid::ToString(std::string_view format) const {
    static constexpr char kDigits[] = "0123456789abcdef";
    bool dashes = format != "N" && format != "n";
    std::string out;
    out.reserve(38);
    if (format == "B" || format == "b") out += '{';
    if (format == "P" || format == "p") out += '(';
    for (std::size_t i = 0; i < 16; ++i) {
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += kDigits[bytes_[i] >> 4];
        out += kDigits[bytes_[i] & 15];
    }
    if (format == "B" || format == "b") out += '}';
    if (format == "P" || format == "p") out += ')';
    return out;
}

} // namespace engine
