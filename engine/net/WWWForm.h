#pragma once
// A form to post, built field by field in order (duplicates kept). Sent URL-encoded, or as
// multipart/form-data once it holds file data, as the phone engine's form does.
#include "engine/net/HttpField.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/MultipartSection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WWWForm {
public:
    void AddField(std::string name, std::string value) {
        sections_.push_back(MultipartSection::Field(std::move(name), std::move(value)));
    }
    void AddBinaryData(std::string name, std::vector<std::uint8_t> bytes, std::string filename = "file.dat",
                       std::string contentType = "application/octet-stream") {
        sections_.push_back(
            MultipartSection::File(std::move(name), std::move(bytes), std::move(filename), std::move(contentType)));
        hasFileData_ = true;
    }
    bool hasFileData() const { return hasFileData_; }
    const std::vector<MultipartSection>& sections() const { return sections_; }

    // A POST of this form to `url`.
    HttpRequest ToPost(std::string url) const {
        if (hasFileData_) return HttpRequest::PostMultipart(std::move(url), sections_);
        std::vector<HttpField> fields;
        fields.reserve(sections_.size());
        for (const auto& s : sections_) fields.push_back({s.name, s.value});
        return HttpRequest::PostForm(std::move(url), std::move(fields));
    }

private:
    std::vector<MultipartSection> sections_;
    bool hasFileData_ = false;
};

} // namespace engine
