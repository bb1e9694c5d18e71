/*
 * Looks a header up by linear scan, comparing names byte by byte after lowercasing, and returns a
 * copy of the first match's value.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string HttpResponse::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The cast matters: tolower is undefined for negative char values other than
                   // EOF.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& h : headers)
        if (same(h.name, name)) return h.value;
    return {};
}

} // namespace engine
