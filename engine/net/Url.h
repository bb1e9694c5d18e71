#pragma once
// Percent-encoding for URLs and form bodies. On the wire every field name and value is escaped
// the RFC 3986 way: the unreserved set (A-Z a-z 0-9 - . _ ~) stays, every other byte becomes
// %XX (upper-case hex), so a space is "%20", '+' is "%2B" and UTF-8 goes byte by byte. Query
// strings and application/x-www-form-urlencoded bodies use the same escaping; every form
// decoder reads "%20" as a space, while a bare '+' would be ambiguous.
#include "engine/net/HttpField.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Url {
public:
    static std::string Escape(std::string_view text);
    // Decodes %XX; a '%' not followed by two hex digits stays as it is. With `plusAsSpace`
    // (form bodies), '+' reads as a space.
    static std::string Unescape(std::string_view text, bool plusAsSpace = false);
    // "a=1&b=2" with names and values escaped, in order, duplicates kept.
    static std::string EncodeFields(const std::vector<HttpField>& fields);
    // Appends encoded fields to a URL's query, before any "#fragment".
    static std::string AppendQuery(std::string_view url, const std::vector<HttpField>& fields);
};

} // namespace engine
