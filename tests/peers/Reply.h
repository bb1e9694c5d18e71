#pragma once
// What a test peer answers to a scripted method and path: `Reply{200, "{\"ok\":true}"}`.
#include "engine/net/HttpField.h"

#include <chrono>
#include <string>
#include <vector>

namespace peers {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<engine::HttpField> headers;
    std::chrono::milliseconds delay{0}; // wait before answering (cut short when the peer stops)
    bool truncateBody = false;          // declare a longer body than sent, then close
    bool closeWithoutReply = false;     // close the connection without a byte of reply

    static Reply Text(int status, std::string body) { return Reply{status, std::move(body), "text/plain"}; }
    static Reply Delayed(std::chrono::milliseconds delay, Reply reply) {
        reply.delay = delay;
        return reply;
    }
    static Reply Truncated(std::string body) {
        Reply r{200, std::move(body)};
        r.truncateBody = true;
        return r;
    }
    static Reply Close() {
        Reply r;
        r.closeWithoutReply = true;
        return r;
    }
};

} // namespace peers
