/*
 * Runs an httplib server on a background thread, turns each request into a RecordedRequest and
 * answers it from a table of handlers keyed by method and path. The catch-all routes set up in the
 * constructor decode the request and pass it to Serve, which stores it, wakes waiting tests, and
 * then runs the handler and applies its Reply. The mutex guards the routes, the recorded requests
 * and the stopping flag, which the test's thread and the server's threads share; one condition
 * variable signals both new requests and shutdown.
 */
#include "peers/TestHttpServer.h"

#include "peers/SelfSignedCertificate.h"

#include <arpa/inet.h>
#include <filesystem>
#include <httplib.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>

namespace peers {
namespace {

// Gives -1 for a character that is not a hex digit, which Decode uses to leave a malformed escape
// as it stands.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding as a service would do it: '+' is a space, %XX a byte.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            // For "%2B" this is 2 * 16 + 11 = 43, a plus sign. The two digits are skipped here and
            // the '%' by the loop. A cut-off escape such as "%4" at the end is copied literally.
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits on '&' and the first '=' before decoding, so an encoded separator stays inside its name
// or value. "a=1&&b" gives a with "1" and b with an empty value; the empty pair is dropped.
std::vector<engine::HttpField> ParseFields(std::string_view text) {
    std::vector<engine::HttpField> fields;
    while (!text.empty()) {
        auto amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        if (pair.empty()) continue;
        auto eq = pair.find('=');
        if (eq == std::string_view::npos)
            fields.push_back({Decode(pair), ""});
        else
            fields.push_back({Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1))});
    }
    return fields;
}

RecordedRequest Record(const httplib::Request& req) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    r.target = req.target;
    // Parsed from the raw target, which keeps the pairs in wire order with their duplicates.
    if (auto q = req.target.find('?'); q != std::string::npos)
        r.query = ParseFields(std::string_view(req.target).substr(q + 1));
    for (const auto& [name, value] : req.headers) r.headers.push_back({name, value});
    return r;
}

// A prefix test, so a trailing "; charset=utf-8" is accepted.
bool IsForm(const RecordedRequest& r) {
    return r.Header("Content-Type").starts_with("application/x-www-form-urlencoded");
}

} // namespace

TestHttpServer::TestHttpServer(Scheme scheme) : scheme_(scheme) {
    if (scheme_ == Scheme::Https) {
        certificate_ = std::make_unique<SelfSignedCertificate>();
        server_ = std::make_unique<httplib::SSLServer>(certificate_->certificate(), certificate_->key());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // One request per connection: a client's idle keep-alive connection would otherwise hold
    // the destructor up for the keep-alive time-out.
    server_->set_keep_alive_max_count(1);

    auto plain = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res, Record(req)); };
    // For methods that may carry a body: the reader must be drained into the record before Serve,
    // since Serve makes the record visible to tests.
    auto withBody = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        RecordedRequest r = Record(req);
        if (req.is_multipart_form_data()) {
            // The first callback opens a part when its headers arrive; the second may run several
            // times per part and appends to the latest one.
            read(
                [&r](const httplib::MultipartFormData& part) {
                    r.parts.push_back({part.name, part.filename, part.content_type, {}});
                    return true;
                },
                [&r](const char* data, std::size_t size) {
                    if (!r.parts.empty()) r.parts.back().content.append(data, size);
                    return true;
                });
        } else {
            read([&r](const char* data, std::size_t size) {
                r.body.append(data, size);
                return true;
            });
            // Parsed only once the whole body is in, because a pair may be split between two
            // chunks.
            if (IsForm(r)) r.form = ParseFields(r.body);
        }
        Serve(req, res, std::move(r));
    };
    // The pattern matches every path, so the choice of reply, and the 404 for an unscripted path,
    // is left to Serve.
    server_->Get(".*", plain);
    server_->Options(".*", plain);
    server_->Post(".*", withBody);
    server_->Put(".*", withBody);
    server_->Patch(".*", withBody);
    server_->Delete(".*", withBody);

    // Binding happens before the thread starts, so the port is known, and a failure can be thrown,
    // on the caller's thread.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test peer cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
    {
        // Set under the mutex so that a delayed Serve cannot check the flag, miss the change and
        // then sleep through the notification. The join must come before the members are
        // destroyed, as the thread uses them.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all(); // cuts scripted delays short
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void TestHttpServer::On(std::string method, std::string path, Reply reply) {
    // A fixed reply becomes a handler returning a copy each time, so both overloads share one
    // table. Naming Handler explicitly selects the other overload.
    On(std::move(method), std::move(path), Handler([reply](const RecordedRequest&) { return reply; }));
}

void TestHttpServer::On(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    // Scripting the same method and path again replaces the earlier handler.
    routes_[{std::move(method), std::move(path)}] = std::move(handler);
}

std::string TestHttpServer::Url(std::string_view path) const {
    std::string url = scheme_ == Scheme::Https ? "https://127.0.0.1:" : "http://127.0.0.1:";
    url += std::to_string(port_);
    if (path.empty() || path.front() != '/') url += '/';
    url += path;
    return url;
}

std::string TestHttpServer::certificatePath() const { return certificate_ ? certificate_->pemPath() : std::string(); }

std::vector<RecordedRequest> TestHttpServer::Requests() const {
    // The caller gets a copy, which later requests do not change.
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> TestHttpServer::RequestsTo(std::string_view method, std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> out;
    for (const auto& r : requests_)
        if (r.method == method && r.path == path) out.push_back(r);
    return out;
}

bool TestHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Returns at once if enough requests are already stored. The count is a total since the start
    // or the last ClearRequests, not the number of new arrivals.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void TestHttpServer::Serve(const httplib::Request& req, httplib::Response& res, RecordedRequest recorded) {
    // The handler is copied under the lock but called outside it, so it may itself call On or
    // Requests without deadlock. The request is stored before any reply exists, so a waiting test
    // can wake before the client has its answer.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(recorded);
        if (auto it = routes_.find({recorded.method, recorded.path}); it != routes_.end()) handler = it->second;
    }
    changed_.notify_all();

    Reply reply = handler ? handler(recorded) : Reply::Text(404, "not scripted");
    if (reply.delay.count() > 0) {
        std::unique_lock lock(mutex_);
        // The wait releases the mutex, so other requests go on. Their notifications do not end the
        // delay, since the condition looks only at stopping_.
        changed_.wait_for(lock, reply.delay, [this] { return stopping_; });
    }
    if (reply.closeWithoutReply) {
        CloseConnection(req.remote_port);
        return;
    }
    res.status = reply.status;
    for (const auto& h : reply.headers) res.set_header(h.name, h.value);
    if (reply.truncateBody) {
        auto body = std::make_shared<std::string>(reply.body);
        // Declares 64 bytes more than it has: for "abc", 67 declared and 3 sent, then the call at
        // offset 3 returns false and ends the transfer. The shared pointer keeps the text alive
        // because the provider runs after Serve has returned.
        res.set_content_provider(body->size() + 64, reply.contentType,
                                 [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset >= body->size()) return false; // abort: the rest never comes
                                     sink.write(body->data() + offset, body->size() - offset);
                                     return true;
                                 });
        return;
    }
    res.set_content(reply.body, reply.contentType);
}

// httplib gives handlers no socket, so find ours among the process's descriptors by its two
// ends, and shut it down: the client sees the connection closed with nothing received.
void TestHttpServer::CloseConnection(int remotePort) const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t localLen = sizeof local, peerLen = sizeof peer;
        // Fails for descriptors that are not sockets, such as plain files.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0) continue;
        if (local.sin_family != AF_INET || ntohs(local.sin_port) != port_) continue;
        // The listening socket has the same local port but no peer, so it drops out here. A client
        // socket in this same process has the two ports the other way round and already failed the
        // local port test.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) continue;
        if (ntohs(peer.sin_port) != remotePort) continue;
        // Shut down rather than closed: httplib still owns the descriptor and closes it itself.
        shutdown(fd, SHUT_RDWR);
        return;
    }
}

} // namespace peers
