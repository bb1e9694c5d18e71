#pragma once
// What went wrong with a request, by kind, so callers can tell "retry later" (Connection) from
// "the service said no" (Status) and "the reply was unusable" (Data).
#include <string_view>

namespace engine {

enum class HttpError {
    None,
    Connection, // DNS, connect, time-out, connection closed
    Protocol,   // TLS, malformed HTTP, too many redirects, bad URL
    Status,     // the server answered with status >= 400
    Data,       // the body could not be used (too large, or not the image asked for)
};

constexpr std::string_view ToString(HttpError e) {
    switch (e) {
    case HttpError::None: return "None";
    case HttpError::Connection: return "Connection";
    case HttpError::Protocol: return "Protocol";
    case HttpError::Status: return "Status";
    case HttpError::Data: return "Data";
    }
    return "Unknown";
}

} // namespace engine
