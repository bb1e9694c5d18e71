/*
 * Turns text into percent-escaped form and back, and builds query strings from fields.
 * EncodeFields runs each name and value through Escape, so the '&' and '=' it adds itself are the
 * only bare ones; AppendQuery splices that result into an existing URL.
 */
#include "engine/net/Url.h"

namespace engine {
namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string Url::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so bytes from 0x80 up give a table index of 0 to 15: 0xE9 becomes "%E9".
        auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string Url::Unescape(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a '+' that stays a plus even with plusAsSpace, since
            // decoded bytes are not looked at again.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else if (c == '+' && plusAsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Url::EncodeFields(const std::vector<HttpField>& fields) {
    std::string out;
    for (const auto& f : fields) {
        // Even a field with empty name and value leaves "=" behind, so a non-empty string means a
        // field came before.
        if (!out.empty()) out += '&';
        out += Escape(f.name);
        out += '=';
        out += Escape(f.value);
    }
    return out;
}

std::string Url::AppendQuery(std::string_view url, const std::vector<HttpField>& fields) {
    if (fields.empty()) return std::string(url);
    std::string_view fragment;
    // Cut off first, so a '?' inside the fragment is not taken for a query: "p?x=1#f" with k=v
    // becomes "p?x=1&k=v#f".
    if (auto hash = url.find('#'); hash != std::string_view::npos) {
        fragment = url.substr(hash);
        url = url.substr(0, hash);
    }
    std::string out(url);
    if (out.find('?') == std::string::npos)
        out += '?';
    else if (out.back() != '?' && out.back() != '&')
        out += '&';
    out += EncodeFields(fields);
    out += fragment;
    return out;
}

} // namespace engine
