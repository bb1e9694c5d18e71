#pragma once
// An in-process HTTP (or HTTPS) server on 127.0.0.1 and an ephemeral port, standing in for a
// web service in tests. It records every request, decoded in wire order, and answers scripted
// replies per method and path (unscripted: 404). Runs on its own thread; stops when destroyed.
//
//   peers::TestHttpServer server;
//   server.On("POST", "/api/claimV2/", peers::Reply{200, R"({"ok":true})"});
//   ... send to server.Url("/api/claimV2/") ...
//   ASSERT_TRUE(server.WaitForRequests(1, 2s));
#include "peers/RecordedRequest.h"
#include "peers/Reply.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace peers {

class SelfSignedCertificate;

class TestHttpServer {
public:
    enum class Scheme { Http, Https };
    using Handler = std::function<Reply(const RecordedRequest&)>;

    // Https serves a freshly made self-signed certificate; its PEM is at certificatePath().
    explicit TestHttpServer(Scheme scheme = Scheme::Http);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void On(std::string method, std::string path, Reply reply);
    void On(std::string method, std::string path, Handler handler);

    std::string Url(std::string_view path = "/") const;
    int port() const { return port_; }
    std::string certificatePath() const;

    std::vector<RecordedRequest> Requests() const;
    // Requests seen so far for one method and path.
    std::vector<RecordedRequest> RequestsTo(std::string_view method, std::string_view path) const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    void ClearRequests();

private:
    void Serve(const httplib::Request& req, httplib::Response& res, RecordedRequest recorded);
    void CloseConnection(int remotePort) const;

    Scheme scheme_;
    std::unique_ptr<SelfSignedCertificate> certificate_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::vector<RecordedRequest> requests_;
};

} // namespace peers
