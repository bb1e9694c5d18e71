/*
 * Runs HTTP requests on a background thread with curl's multi interface and hands the results to
 * the main thread. Submit splits a request in two: a Transfer goes through incoming_ to Run, which
 * owns it until it ends, while a Pending waits in pending_ under the same id. Finish turns curl's
 * outcome into an HttpResponse, Post queues it and Deliver calls the callback. Cancel and Stop set
 * the Pending's finished flag, so a reply already queued is dropped. mutex_ guards what the
 * threads share, and callbacks run without it.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessReset.h"
#include "engine/net/HttpClientCurl.h"
#include "engine/net/ImageCodec.h"
#include "engine/net/Url.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Only called once a request went through, so with the library loaded.
const curl::Api& Curl() { return *curl::Load(); }

// What the main thread keeps of a request until it is delivered or cancelled.
struct Pending {
    HttpClient::Callback callback;
    std::weak_ptr<void> owner;
    // Needed beside `owner` because a weak_ptr that was never set also reports expired, and
    // Deliver would then drop replies to requests sent without an owner.
    bool hasOwner = false;
    std::atomic<bool> finished{false}; // delivered, cancelled or dropped by a reset
};

// What the worker thread keeps of a request while curl runs it.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request;
    bool decodeImage = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::string url;
    std::string postData; // curl reads POSTFIELDS in place, so it lives as long as the transfer
    HttpResponse response;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Copying is barred because curl holds raw pointers into this object (the callback context,
    // errorBuffer, postData) and the destructor frees the handles. It lives behind a unique_ptr,
    // so its address stays fixed while ownership moves.
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (mime) Curl().mime_free(mime);
        if (headers) Curl().slist_free_all(headers);
        if (easy) Curl().easy_cleanup(easy);
    }
};

// curl may call this many times per response, so the cap is tested against the total before each
// append. A body of exactly kMaxResponseBytes still passes.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto* t = static_cast<Transfer*>(context);
    const std::size_t n = size * count;
    if (t->response.body.size() + n > HttpClient::kMaxResponseBytes) {
        t->tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    t->response.body.append(data, n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* context) {
    auto* t = static_cast<Transfer*>(context);
    const std::size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // With a redirect curl reports the headers of both replies in turn: "HTTP/1.1 302" starts one
    // list, and "HTTP/1.1 200" empties it and starts the next. The blank line that ends a header
    // block has no colon and is skipped.
    if (line.starts_with("HTTP/")) {
        t->response.headers.clear(); // a new response (after a redirect): keep only the last one's
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        t->response.headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
    }
    // Returning anything but the full count would make curl abort the transfer, so ignored lines
    // report it too.
    return n;
}

HttpError Classify(CURLcode code, bool tooLarge) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return HttpError::Connection;
    case CURLE_FILESIZE_EXCEEDED: return HttpError::Data;
    // A short count from OnBody reaches here as a write error; the flag tells an oversized body
    // from other write failures.
    case CURLE_WRITE_ERROR: return tooLarge ? HttpError::Data : HttpError::Protocol;
    default: return HttpError::Protocol;
    }
}

// Builds the curl handle from the request, on the worker thread. False means that no handle could
// be created, and Run then completes the request through Finish with CURLE_FAILED_INIT, which
// Classify reports as Protocol.
bool Setup(Transfer& t) {
    t.easy = Curl().easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    t.url = Url::AppendQuery(r.url, r.query);

    Curl().easy_setopt(e, CURLOPT_URL, t.url.c_str());
    Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(HttpClient::kMaxRedirects));
    Curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!r.caInfoPath.empty()) Curl().easy_setopt(e, CURLOPT_CAINFO, r.caInfoPath.c_str());
    // curl takes 0 as "no time limit" here, so zero and negative values fall back to 30 seconds,
    // and to 10 seconds for connecting below.
    Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count() > 0 ? r.timeout.count() : 30000));
    Curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                       static_cast<long>(r.connectTimeout.count() > 0 ? r.connectTimeout.count() : 10000));
    // Lets curl refuse a reply whose announced length is over the cap before reading its body.
    // OnBody counts the bytes that really arrive, which covers replies of unannounced length and
    // bodies that grow when decompressed.
    Curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::kMaxResponseBytes));
    Curl().easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    Curl().easy_setopt(e, CURLOPT_WRITEDATA, &t);
    Curl().easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    Curl().easy_setopt(e, CURLOPT_HEADERDATA, &t);
    Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);

    auto addHeader = [&t](const std::string& line) { t.headers = Curl().slist_append(t.headers, line.c_str()); };
    for (const auto& h : r.headers) addHeader(h.name + ": " + h.value);
    addHeader("Expect:"); // no 100-continue round trip for larger bodies

    switch (r.method) {
    case HttpMethod::Get: Curl().easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Delete: Curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
    case HttpMethod::Post:
    case HttpMethod::Put:
    case HttpMethod::Patch:
        if (!r.multipart.empty()) {
            t.mime = Curl().mime_init(e);
            for (const auto& s : r.multipart) {
                curl_mimepart* part = Curl().mime_addpart(t.mime);
                Curl().mime_name(part, s.name.c_str());
                // A filename alone also selects `bytes`, so an empty file is sent as an empty file
                // and not as the text in `value`.
                if (!s.bytes.empty() || !s.filename.empty())
                    Curl().mime_data(part, reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size());
                else
                    Curl().mime_data(part, s.value.data(), s.value.size());
                if (!s.filename.empty()) Curl().mime_filename(part, s.filename.c_str());
                if (!s.contentType.empty()) Curl().mime_type(part, s.contentType.c_str());
            }
            Curl().easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
        } else {
            if (r.body) {
                t.postData = *r.body;
                addHeader("Content-Type: " + r.contentType);
            } else {
                t.postData = Url::EncodeFields(r.form);
                addHeader("Content-Type: application/x-www-form-urlencoded");
            }
            // The explicit size lets the body contain zero bytes; without it curl would measure
            // the text with strlen.
            Curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postData.size()));
            Curl().easy_setopt(e, CURLOPT_POSTFIELDS, t.postData.c_str());
        }
        // The options above make curl send a POST; this changes the method name and leaves the
        // body handling as it is.
        if (r.method == HttpMethod::Put) Curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        if (r.method == HttpMethod::Patch) Curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PATCH");
        break;
    }
    // Set after the last append, so the list is complete. curl reads it in place, which is why it
    // is freed in the destructor and not here.
    Curl().easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

// Fills in the outcome in order of precedence: a transfer error first, then a status of 400 or
// more, then a failed image decode. A Status error keeps its body, so the caller can read the
// server's explanation. `easy` is null when Setup could not create a handle.
void Finish(Transfer& t, CURLcode code) {
    HttpResponse& res = t.response;
    res.done = true;
    if (t.easy) {
        char* effective = nullptr;
        if (Curl().easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            res.finalUrl = effective;
        Curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &res.status);
    }
    if (code != CURLE_OK) {
        res.error = Classify(code, t.tooLarge);
        res.errorText = t.tooLarge         ? "response larger than the limit"
                        : t.errorBuffer[0] ? std::string(t.errorBuffer)
                                           : std::string(Curl().easy_strerror(code));
        res.body.clear(); // a partial body is not a reply
        return;
    }
    if (res.status >= 400) {
        res.error = HttpError::Status;
        res.errorText = "HTTP status " + std::to_string(res.status);
        return;
    }
    if (t.decodeImage) {
        res.image = ImageCodec::DecodeImage(res.bytes());
        if (!res.image) {
            res.error = HttpError::Data;
            res.errorText = "the body is not a PNG or JPEG image";
        }
    }
}

class Worker {
public:
    Worker() {
        // The queue must outlive this worker: construct it first so it is destroyed after.
        MainThreadQueue::Empty();
    }
    ~Worker() {
        Stop();
        if (curlLoaded_) Curl().global_cleanup();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    RequestHandle Submit(HttpRequest request, HttpClient::Callback callback, std::weak_ptr<void> owner, bool hasOwner,
                         bool decodeImage) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->decodeImage = decodeImage;
        auto pending = std::make_shared<Pending>();
        pending->callback = std::move(callback);
        pending->owner = std::move(owner);
        pending->hasOwner = hasOwner;

        std::lock_guard lock(mutex_);
        // True on the first request and again after Stop has joined the thread, so a reset client
        // starts afresh. multi_ must be set before the thread starts, because Run reads it without
        // the lock.
        if (!thread_.joinable()) {
            std::string why;
            if (!curl::Load(&why)) return Fail(std::move(pending), "the network is unavailable: " + why);
            curlLoaded_ = true;
            multi_ = Curl().multi_init();
            stop_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        const std::uint64_t id = nextId_++;
        transfer->id = id;
        pending_[id] = std::move(pending);
        incoming_.push_back(std::move(transfer));
        // Run may be sleeping in multi_poll. A wakeup sent just before it goes to sleep is not
        // lost: the next poll returns at once.
        Curl().multi_wakeup(multi_);
        return RequestHandle{id};
    }

    void Cancel(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        // Post may already have queued the reply, beyond the reach of pending_; the flag makes
        // that Deliver return early. An id that is unknown or already delivered never gets this
        // far.
        it->second->finished = true;
        pending_.erase(it);
        cancels_.push_back(id);
        if (multi_) Curl().multi_wakeup(multi_);
    }

    // Runs on the main thread with a finished response.
    void Deliver(std::uint64_t id, const std::shared_ptr<Pending>& pending, const HttpResponse& response) {
        // The exchange lets just one party complete the request: if Cancel, Stop or an earlier
        // delivery set the flag, this reply is dropped.
        if (pending->finished.exchange(true)) return;
        {
            std::lock_guard lock(mutex_);
            pending_.erase(id);
        }
        if (pending->hasOwner && pending->owner.expired()) return;
        // Called with mutex_ released, so the callback may itself send or cancel requests; the
        // mutex is not recursive and would deadlock.
        if (pending->callback) pending->callback(response);
    }

    // Stops the thread and drops every request unheard.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            if (multi_) Curl().multi_wakeup(multi_);
        }
        // Joined without the lock, because Run has to take mutex_ to see stop_. Only after the
        // join may the multi handle be cleaned up.
        if (thread_.joinable()) thread_.join();
        std::lock_guard lock(mutex_);
        // Replies already queued but not yet delivered are still in pending_, so this silences
        // them too.
        for (auto& [id, pending] : pending_) pending->finished = true;
        pending_.clear();
        incoming_.clear();
        cancels_.clear();
        if (multi_) Curl().multi_cleanup(multi_);
        multi_ = nullptr;
    }

    std::size_t PendingCount() {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    void Run() {
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        while (true) {
            std::vector<std::unique_ptr<Transfer>> fresh;
            std::vector<std::uint64_t> cancels;
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                fresh.swap(incoming_);
                cancels.swap(cancels_);
            }
            for (auto& t : fresh) {
                if (!Setup(*t)) {
                    Finish(*t, CURLE_FAILED_INIT);
                    Post(*t);
                    continue;
                }
                Curl().multi_add_handle(multi_, t->easy);
                CURL* key = t->easy;
                active[key] = std::move(t);
            }
            // Handled after the fresh requests, so one that was submitted and cancelled within the
            // same round is found in `active`. An id whose transfer has already ended matches
            // nothing.
            for (std::uint64_t id : cancels) {
                for (auto it = active.begin(); it != active.end(); ++it) {
                    if (it->second->id != id) continue;
                    Curl().multi_remove_handle(multi_, it->first);
                    active.erase(it);
                    break;
                }
            }

            int running = 0;
            Curl().multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = Curl().multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // Copied out first, because removing the handle invalidates `msg`.
                CURL* easy = msg->easy_handle;
                const CURLcode code = msg->data.result;
                Curl().multi_remove_handle(multi_, easy);
                auto it = active.find(easy);
                if (it == active.end()) continue;
                Finish(*it->second, code);
                Post(*it->second);
                active.erase(it);
            }
            // Sleeps until there is network activity, a wakeup or one second has passed, whichever
            // comes first.
            Curl().multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Handles must leave the multi handle before `active` goes out of scope and cleans them
        // up.
        for (auto& [easy, t] : active) Curl().multi_remove_handle(multi_, easy);
    }

    // Completes a request that never reached curl, as a failed connection (on the main thread,
    // like every reply). Called with mutex_ held.
    RequestHandle Fail(std::shared_ptr<Pending> pending, std::string why) {
        const std::uint64_t id = nextId_++;
        // Registered like any other request, so it can be cancelled and counts as pending. The
        // queue must not run the reply inside Post, since Deliver takes mutex_ again.
        pending_[id] = pending;
        HttpResponse response;
        response.done = true;
        response.error = HttpError::Connection;
        response.errorText = std::move(why);
        MainThreadQueue::Post([this, id, pending, response = std::move(response)] { Deliver(id, pending, response); });
        return RequestHandle{id};
    }

    // Worker thread side of a delivery. It moves the response out of the transfer, so call it
    // after Finish and use the transfer for nothing but disposal afterwards.
    void Post(Transfer& t) {
        std::shared_ptr<Pending> pending;
        {
            std::lock_guard lock(mutex_);
            auto it = pending_.find(t.id);
            if (it == pending_.end()) return; // cancelled meanwhile
            pending = it->second;
        }
        MainThreadQueue::Post(
            [this, id = t.id, pending, response = std::move(t.response)] { Deliver(id, pending, response); });
    }

    // Guards the two hand-over queues, pending_, stop_ and nextId_. multi_ changes only while no
    // worker thread is running, so Run may use it unlocked.
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::vector<std::uint64_t> cancels_;
    std::map<std::uint64_t, std::shared_ptr<Pending>> pending_;
    CURLM* multi_ = nullptr;
    std::thread thread_;
    bool stop_ = false;
    bool curlLoaded_ = false;
    // Keeps counting across Stop, so a handle from before a reset cannot name a later request.
    std::uint64_t nextId_ = 1;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

ProcessResetRegistration reset{"HttpClient", [] { TheWorker().Stop(); }};

bool HasOwner(const std::weak_ptr<void>& owner) {
    // An empty weak_ptr (never pointed anywhere) means "no owner"; an expired one does not.
    const std::weak_ptr<void> none;
    // Compares control blocks, not objects: two empty weak_ptrs order neither way, while an
    // expired one still has its control block and so differs from `none`.
    return owner.owner_before(none) || none.owner_before(owner);
}

} // namespace

RequestHandle HttpClient::Send(HttpRequest request, Callback callback) {
    return TheWorker().Submit(std::move(request), std::move(callback), {}, false, false);
}

RequestHandle HttpClient::Send(HttpRequest request, Callback callback, std::weak_ptr<void> owner) {
    const bool hasOwner = HasOwner(owner);
    return TheWorker().Submit(std::move(request), std::move(callback), std::move(owner), hasOwner, false);
}

RequestHandle HttpClient::GetImage(std::string url, Callback callback, std::weak_ptr<void> owner) {
    const bool hasOwner = HasOwner(owner);
    return TheWorker().Submit(HttpRequest::Get(std::move(url)), std::move(callback), std::move(owner), hasOwner, true);
}

void HttpClient::Cancel(RequestHandle handle) {
    if (handle) TheWorker().Cancel(handle.id);
}

std::size_t HttpClient::PendingCount() { return TheWorker().PendingCount(); }

} // namespace engine
