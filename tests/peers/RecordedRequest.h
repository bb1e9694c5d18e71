#pragma once
// One request as a test peer saw it, decoded in order so tests can check what went on the wire.
#include "engine/net/HttpField.h"

#include <string>
#include <string_view>
#include <vector>

namespace peers {

struct RecordedPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

struct RecordedRequest {
    std::string method;
    std::string path;                     // without the query
    std::string target;                   // path and raw query, as sent
    std::vector<engine::HttpField> query; // decoded, in order, duplicates kept
    std::vector<engine::HttpField> form;  // decoded urlencoded body, in order
    std::vector<engine::HttpField> headers;
    std::string body;                // raw (empty for multipart: see parts)
    std::vector<RecordedPart> parts; // multipart sections, in order

    // First value of that name; empty when absent. Header names ignore case.
    std::string Header(std::string_view name) const;
    std::string Query(std::string_view name) const;
    std::string Form(std::string_view name) const;
    const RecordedPart* Part(std::string_view name) const;
};

} // namespace peers
