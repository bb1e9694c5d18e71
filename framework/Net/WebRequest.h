#pragma once
// A finished request as HttpRequestCore hands it to its callback: the callback judges it.
// `error` is set only when the exchange itself failed (no connection, time-out, TLS, unusable
// reply); an HTTP error status is an answer, read from `responseCode`.
#include "engine/net/HttpResponse.h"

#include <optional>
#include <string>

namespace fw {

struct WebRequest {
    std::string method;
    std::string url;
    bool isDone = false;
    std::optional<std::string> error;
    long responseCode = 0;
    std::string text;
    engine::HttpResponse response; // everything the client got

    static WebRequest From(std::string method, std::string url, const engine::HttpResponse& response);
};

} // namespace fw
