#pragma once
// One part of a multipart/form-data body: a text field, or bytes sent as a file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MultipartSection {
    std::string name;
    std::string value;               // used when `bytes` is empty
    std::vector<std::uint8_t> bytes; // file content
    std::string filename;            // empty: no filename in the disposition
    std::string contentType;         // empty: curl's default for the part

    static MultipartSection Field(std::string name, std::string value) {
        MultipartSection s;
        s.name = std::move(name);
        s.value = std::move(value);
        return s;
    }
    static MultipartSection File(std::string name, std::vector<std::uint8_t> bytes, std::string filename,
                                 std::string contentType) {
        MultipartSection s;
        s.name = std::move(name);
        s.bytes = std::move(bytes);
        s.filename = std::move(filename);
        s.contentType = std::move(contentType);
        return s;
    }
};

} // namespace engine
