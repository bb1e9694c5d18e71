#pragma once
// The outcome of one request, delivered once on the main thread. `body` holds the raw bytes
// (also the text: services answer in UTF-8); `image` is set only for image downloads.
#include "engine/core/PixelBuffer.h"
#include "engine/net/HttpError.h"
#include "engine/net/HttpField.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpResponse {
    bool done = false;
    HttpError error = HttpError::None;
    std::string errorText;
    long status = 0;
    std::string body;
    std::string finalUrl;           // after redirects
    std::vector<HttpField> headers; // of the final response, in order
    std::optional<PixelBuffer> image;

    bool ok() const { return done && error == HttpError::None; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
    // First header of that name, ignoring case; empty when absent.
    std::string Header(std::string_view name) const;
};

} // namespace engine
