/*
 * Sends HTTP requests and ties their callbacks to the life of the component. The public methods
 * build a request and pass it to Send, which sets the time-out and remembers the handle in
 * pending_. A completion removes its handle and then calls back with a WebRequest. DropPending
 * cancels what is left and replaces owner_, the token by which completions know whether they still
 * count.
 */
#include "framework/Net/HttpRequestCore.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

#include <algorithm>

namespace fw {
namespace {
engine::ProcessResetRegistration reset{"HttpRequestCore", [] { HttpRequestCore::instance = nullptr; }};

const char* MethodName(engine::HttpMethod m) {
    switch (m) {
    case engine::HttpMethod::Get: return "GET";
    case engine::HttpMethod::Post: return "POST";
    case engine::HttpMethod::Put: return "PUT";
    case engine::HttpMethod::Patch: return "PATCH";
    case engine::HttpMethod::Delete: return "DELETE";
    }
    return "GET";
}
} // namespace

HttpRequestCore* HttpRequestCore::Instance() {
    // Searches the loaded scenes only when no live instance is known, and keeps what it finds.
    if (!instance) instance = engine::FindObjectOfType<HttpRequestCore>();
    return instance.Get();
}

void HttpRequestCore::Awake() {
    if (!instance) instance = this;
}

// Fields a=1 and b="x y" give "?a=1&b=x%20y" when a space is escaped as %20. The "?" is part of
// the result, so the address must not already have a query.
std::string HttpRequestCore::ProcessParameters(const std::vector<engine::HttpField>& parameters) {
    if (parameters.empty()) return {};
    std::string text = "?";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) text += '&';
        text += engine::Url::Escape(parameters[i].name);
        text += '=';
        text += engine::Url::Escape(parameters[i].value);
    }
    return text;
}

void HttpRequestCore::HTTPGET(const std::string& url, Callback callback) {
    // Without a callback nobody could receive the outcome, so nothing is sent; the other public
    // senders follow the same rule.
    if (!callback) return;
    Send(engine::HttpRequest::Get(url), std::move(callback));
}

void HttpRequestCore::HTTPGET(const std::string& url, const std::vector<engine::HttpField>& parameters,
                              Callback callback) {
    if (!callback) return;
    Send(engine::HttpRequest::Get(url + ProcessParameters(parameters)), std::move(callback));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const std::vector<engine::MultipartSection>& sections,
                               Callback callback) {
    if (!callback) return;
    Send(engine::HttpRequest::PostMultipart(url, sections), std::move(callback));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const engine::WWWForm& form, Callback callback) {
    if (!callback) return;
    Send(form.ToPost(url), std::move(callback));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const std::vector<engine::MultipartSection>& sections,
                                Callback callback) {
    if (!callback) return;
    auto request = engine::HttpRequest::PostMultipart(url, sections);
    // The body is built as for a POST and only the method is changed, before Send reads its name.
    request.method = engine::HttpMethod::Patch;
    Send(std::move(request), std::move(callback));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const engine::WWWForm& form, Callback callback) {
    if (!callback) return;
    auto request = form.ToPost(url);
    request.method = engine::HttpMethod::Patch;
    Send(std::move(request), std::move(callback));
}

void HttpRequestCore::Send(engine::HttpRequest request, Callback callback) {
    // As a routine would not start there, a component on an inactive object sends nothing.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        engine::Log::Warning("HttpRequestCore: cannot send from an inactive object");
        return;
    }
    request.timeout = requestTimeout;
    // Method and address are copied out now because the request is moved away below, and the
    // callback's WebRequest needs both.
    std::string method = MethodName(request.method);
    std::string url = request.url;
    // The handle is known only once the client's Send returns, after the lambda is built, so the
    // lambda reads it through a shared pointer.
    auto handle = std::make_shared<engine::RequestHandle>();
    // A weak pointer, so that a waiting completion does not itself keep the owner alive.
    auto alive = std::weak_ptr<int>(owner_);
    *handle = engine::HttpClient::Send(
        std::move(request),
        [this, alive, handle, method = std::move(method), url = std::move(url),
         callback = std::move(callback)](const engine::HttpResponse& response) {
            // This test must come before any use of a member, as the component may be gone by now.
            if (alive.expired()) return;
            // Removed before the callback runs, so pendingCount no longer includes this request
            // there, and no member is touched after a callback that may drop the component's
            // requests.
            pending_.erase(std::remove(pending_.begin(), pending_.end(), *handle), pending_.end());
            callback(WebRequest::From(method, url, response));
        },
        owner_);
    pending_.push_back(*handle);
}

void HttpRequestCore::DropPending() {
    for (auto h : pending_) engine::HttpClient::Cancel(h);
    pending_.clear();
    owner_ = std::make_shared<int>(0); // completions already queued see the old owner gone
}

void HttpRequestCore::OnDisable() {
    // Deactivating the object stops its routines, and the requests with them; merely disabling
    // the component does not.
    if (!gameObject()->activeInHierarchy()) DropPending();
}

void HttpRequestCore::OnDestroy() {
    DropPending();
    // Only the registered instance clears the pointer; destroying a second component leaves the
    // first in place.
    if (instance == this) instance = nullptr;
}

} // namespace fw
