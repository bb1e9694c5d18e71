#pragma once
// The framework's one sender of HTTP requests for its own services (code redemption, the QA
// service). Each request gets exactly one callback, on the main thread, whatever the outcome;
// nothing is added to a request and nothing is retried. Requests belong to the component: when
// it is destroyed or its object deactivated, the pending ones end without their callbacks.
// The only limit it sets is the client's time-out (`requestTimeout`), reported as a transport
// error.
#include "engine/net/HttpField.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/MultipartSection.h"
#include "engine/net/RequestHandle.h"
#include "engine/net/WWWForm.h"
#include "engine/scene/MonoBehaviour.h"

#include "framework/Net/WebRequest.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class HttpRequestCore : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(const WebRequest&)>;

    static inline engine::Handle<HttpRequestCore> instance;
    // `instance`, else the first one in the loaded scenes (then kept).
    static HttpRequestCore* Instance();

    // "" for no fields, else "?k=v&k2=v2" in order with every key and value percent-encoded.
    static std::string ProcessParameters(const std::vector<engine::HttpField>& parameters);

    void HTTPGET(const std::string& url, Callback callback);
    void HTTPGET(const std::string& url, const std::vector<engine::HttpField>& parameters, Callback callback);
    void HTTPPOST(const std::string& url, const std::vector<engine::MultipartSection>& sections, Callback callback);
    void HTTPPOST(const std::string& url, const engine::WWWForm& form, Callback callback);
    void HTTPPATCH(const std::string& url, const std::vector<engine::MultipartSection>& sections, Callback callback);
    void HTTPPATCH(const std::string& url, const engine::WWWForm& form, Callback callback);

    std::chrono::milliseconds requestTimeout{30000};
    std::size_t pendingCount() const { return pending_.size(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Send(engine::HttpRequest request, Callback callback);
    void DropPending();

    std::shared_ptr<int> owner_ = std::make_shared<int>(0);
    std::vector<engine::RequestHandle> pending_;
};

} // namespace fw
