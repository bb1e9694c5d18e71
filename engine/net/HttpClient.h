#pragma once
// HTTP over libcurl's multi interface on one worker thread, started on first use and stopped
// by a process reset and at exit. Each request completes exactly once, on the main thread,
// through MainThreadQueue (so nothing arrives until the loop drains it). A cancelled request,
// or one whose owner token has died, never calls back. Redirects are followed (at most 5),
// TLS peer and host verification are always on, every request has a time-out and responses
// are capped at kMaxResponseBytes.
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/RequestHandle.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr std::size_t kMaxResponseBytes = 64u * 1024u * 1024u;
    static constexpr int kMaxRedirects = 5;

    static RequestHandle Send(HttpRequest request, Callback callback);
    // The callback is dropped unheard if `owner` has expired by completion time.
    static RequestHandle Send(HttpRequest request, Callback callback, std::weak_ptr<void> owner);
    // Downloads and decodes a PNG or JPEG (on the worker thread) into `response.image`; a body
    // that does not decode is a Data error.
    static RequestHandle GetImage(std::string url, Callback callback, std::weak_ptr<void> owner = {});
    static void Cancel(RequestHandle handle);
    // Requests sent and not yet delivered or cancelled.
    static std::size_t PendingCount();
};

} // namespace engine
