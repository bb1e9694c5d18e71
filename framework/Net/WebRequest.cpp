/*
 * Packs a finished response with its method and address into the record that callbacks receive.
 */
#include "framework/Net/WebRequest.h"

namespace fw {

WebRequest WebRequest::From(std::string method, std::string url, const engine::HttpResponse& response) {
    WebRequest r;
    r.method = std::move(method);
    r.url = std::move(url);
    r.isDone = true;
    r.responseCode = response.status;
    r.text = response.body;
    // An HTTP status error sets no error text: for a 404, callers must look at responseCode.
    if (response.error != engine::HttpError::None && response.error != engine::HttpError::Status) {
        r.error = response.errorText.empty() ? std::string(engine::ToString(response.error)) : response.errorText;
    }
    r.response = response;
    return r;
}

} // namespace fw
