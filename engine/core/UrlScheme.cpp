/*
 * Returns a URL's text up to its first colon, or a short prefix without one, with unprintable
 * bytes masked.
 */
#include "engine/core/UrlScheme.h"

#include <algorithm>

namespace engine {

std::string UrlSchemeForLog(std::string_view url) {
    auto colon = url.find(':');
    std::string scheme(url.substr(0, colon == std::string_view::npos ? std::min<std::size_t>(url.size(), 16) : colon));
    // Compared as unsigned because plain char may be signed, which would make bytes from 0x80 up
    // negative.
    for (char& c : scheme)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return scheme;
}

} // namespace engine
