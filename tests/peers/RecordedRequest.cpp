/*
 * Finds a recorded request's values by name; the string lookups share one search that returns the
 * first match, or an empty string.
 */
#include "peers/RecordedRequest.h"

#include <algorithm>
#include <cctype>

namespace peers {
namespace {

std::string First(const std::vector<engine::HttpField>& fields, std::string_view name, bool ignoreCase) {
    for (const auto& f : fields) {
        // Passing both ends makes std::equal reject names of different length.
        bool same = ignoreCase ? std::equal(f.name.begin(), f.name.end(), name.begin(), name.end(),
                                            [](char a, char b) {
                                                // tolower is undefined for negative char values,
                                                // hence the casts.
                                                return std::tolower(static_cast<unsigned char>(a)) ==
                                                       std::tolower(static_cast<unsigned char>(b));
                                            })
                               : f.name == name;
        if (same) return f.value;
    }
    return {};
}

} // namespace

// HTTP header names ignore case; query and form names must match exactly.
std::string RecordedRequest::Header(std::string_view name) const { return First(headers, name, true); }
std::string RecordedRequest::Query(std::string_view name) const { return First(query, name, false); }
std::string RecordedRequest::Form(std::string_view name) const { return First(form, name, false); }

// The pointer refers into parts, and is null when nothing matches.
const RecordedPart* RecordedRequest::Part(std::string_view name) const {
    for (const auto& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace peers
