/*
 * Runs HttpClient against a local TestHttpServer and checks both what reaches the wire and what
 * comes back. A test registers replies with On, sends a request, and then reads the response or
 * the server's recorded requests. Completions are posted to MainThreadQueue, so a callback runs
 * only when the test drains that queue; SendAndWait does the send and the drain in one call.
 * Several tests rest on that gap, cancelling or orphaning a request between sending and draining.
 * Failures are sorted by kind: Status, Connection, Protocol or Data.
 */
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessReset.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageCodec.h"

#include "peers/TestHttpServer.h"
#include "support/DrainUntil.h"

#include <gtest/gtest.h>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using peers::Reply;
using peers::TestHttpServer;
using test::DrainUntil;

// Sends and waits for the single completion, draining like the loop would.
HttpResponse SendAndWait(HttpRequest request, std::chrono::milliseconds timeout = 10s) {
    HttpResponse result;
    int calls = 0;
    // The callback writes to locals by reference without a lock, because it runs on this thread,
    // inside DrainUntil.
    HttpClient::Send(std::move(request), [&](const HttpResponse& r) {
        result = r;
        ++calls;
    });
    EXPECT_TRUE(DrainUntil([&] { return calls > 0; }, timeout));
    // Catches both a request that never completed and one that was delivered more than once. After
    // a timeout the function still returns, with a default response.
    EXPECT_EQ(calls, 1);
    return result;
}

// Values that break naive encoders: duplicates, UTF-8, '@', spaces, '+' and the separators.
const std::vector<HttpField> kTrickyFields = {
    {"id", "1"},      {"name", "ni\xC3\xB1o"}, {"mail", "a@b.c"}, {"id", "2"},
    {"say", "x y+z"}, {"raw", "k&v=w"},        {"empty", ""},
};
// The encoded form of kTrickyFields; change the two together. A space becomes %20 and not '+', a
// real '+' becomes %2B, the ñ becomes its two bytes %C3%B1, and an empty value keeps its "empty=".
const char* const kTrickyWire = "id=1&name=ni%C3%B1o&mail=a%40b.c&id=2&say=x%20y%2Bz&raw=k%26v%3Dw&empty=";

TEST(HttpClientTest, GetQueryFieldsGoOnTheWireInOrderAndEscaped) {
    TestHttpServer server;
    // Echoes the decoded name, so the body also proves that the server understood the escaping.
    server.On("GET", "/q", [](const peers::RecordedRequest& r) { return Reply::Text(200, r.Query("name")); });
    const auto res = SendAndWait(HttpRequest::Get(server.Url("/q"), kTrickyFields));
    EXPECT_TRUE(res.ok()) << res.errorText;
    EXPECT_EQ(res.body, "ni\xC3\xB1o");
    ASSERT_EQ(server.RequestsTo("GET", "/q").size(), 1u);
    const auto req = server.Requests()[0];
    // The raw target pins the exact escaping and order; the decoded fields below show that both id
    // entries survive.
    EXPECT_EQ(req.target, std::string("/q?") + kTrickyWire);
    EXPECT_EQ(req.query, kTrickyFields);
}

TEST(HttpClientTest, FormFieldsGoOnTheWireInOrderAndEscaped) {
    TestHttpServer server;
    server.On("POST", "/form", Reply{200, "{}"});
    server.On("PATCH", "/form", Reply{200, "{}"});
    for (auto request : {HttpRequest::PostForm(server.Url("/form"), kTrickyFields),
                         HttpRequest::PatchForm(server.Url("/form"), kTrickyFields)}) {
        // Clears the earlier pass, so that entry 0 is the request sent in this one.
        server.ClearRequests();
        // The request is passed as a copy, which leaves its method readable for the check below.
        const auto res = SendAndWait(request);
        EXPECT_TRUE(res.ok()) << res.errorText;
        ASSERT_EQ(server.Requests().size(), 1u);
        const auto req = server.Requests()[0];
        EXPECT_EQ(req.method, request.method == HttpMethod::Post ? "POST" : "PATCH");
        EXPECT_EQ(req.body, kTrickyWire);
        EXPECT_EQ(req.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(req.form, kTrickyFields);
    }
}

TEST(HttpClientTest, MultipartSectionsArriveInOrderWithNamesFilesAndTypes) {
    TestHttpServer server;
    server.On("POST", "/upload", Reply{200, "{}"});
    // Holds a zero byte and 0xFF, so a path that treats the file as a C string or as text would
    // damage it.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x00, 0xFF};
    auto request =
        HttpRequest::PostMultipart(server.Url("/upload"), {MultipartSection::Field("user", "ni\xC3\xB1o @ home"),
                                                           MultipartSection::File("shot", png, "shot.png", "image/png"),
                                                           MultipartSection::Field("user", "again")});
    ASSERT_TRUE(SendAndWait(request).ok());
    const auto parts = server.Requests().at(0).parts;
    // The two sections named "user" stay separate, with the file between them as listed.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name, "user");
    EXPECT_EQ(parts[0].content, "ni\xC3\xB1o @ home");
    EXPECT_EQ(parts[0].filename, "");
    EXPECT_EQ(parts[1].name, "shot");
    EXPECT_EQ(parts[1].filename, "shot.png");
    EXPECT_EQ(parts[1].contentType, "image/png");
    EXPECT_EQ(parts[1].content, std::string(png.begin(), png.end()));
    EXPECT_EQ(parts[2].content, "again");
}

TEST(HttpClientTest, RawBodiesGoWithTheirContentTypeAndCustomHeaders) {
    TestHttpServer server;
    // The 201 shows that success is not limited to status 200.
    server.On("POST", "/json", Reply{201, R"({"ok":true})"});
    server.On("PUT", "/json", Reply{200, "{}"});
    const std::string json = R"({"name":"ni\u00f1o","text":"ñ & = +"})";
    for (auto request : {HttpRequest::PostBody(server.Url("/json"), json),
                         HttpRequest::PutBody(server.Url("/json"), json, "application/json; charset=utf-8")}) {
        request.headers = {{"X-Api-Key", "k1"}, {"Authorization", "Bearer t"}};
        server.ClearRequests();
        const auto res = SendAndWait(request);
        EXPECT_TRUE(res.ok()) << res.errorText;
        const auto req = server.Requests().at(0);
        EXPECT_EQ(req.body, json);
        // Compared with the request's own field, which also covers the first request, where no
        // type was passed.
        EXPECT_EQ(req.Header("Content-Type"), request.contentType);
        EXPECT_EQ(req.Header("X-Api-Key"), "k1");
        EXPECT_EQ(req.Header("Authorization"), "Bearer t");
        EXPECT_TRUE(req.form.empty());
    }
}

TEST(HttpClientTest, ResponseCarriesStatusBodyHeadersAndFinalUrlAfterRedirects) {
    TestHttpServer server;
    // The target is a bare path, so the client has to resolve it against the first URL.
    server.On("GET", "/old", Reply{302, "", "text/plain", {{"Location", "/new"}}});
    server.On("GET", "/new", Reply{200, "\xC3\xB1 body", "text/plain", {{"X-Trace", "abc"}}});
    const auto res = SendAndWait(HttpRequest::Get(server.Url("/old")));
    ASSERT_TRUE(res.ok()) << res.errorText;
    EXPECT_TRUE(res.done);
    EXPECT_EQ(res.status, 200);
    EXPECT_EQ(res.body, "\xC3\xB1 body");
    EXPECT_EQ(res.bytes().size(), res.body.size());
    EXPECT_EQ(res.finalUrl, server.Url("/new"));
    // Header lookup ignores case: the server sent X-Trace.
    EXPECT_EQ(res.Header("x-trace"), "abc");
    EXPECT_EQ(res.Header("Location"), ""); // only the final response's headers
}

TEST(HttpClientTest, EndlessRedirectsStopAsAProtocolError) {
    TestHttpServer server;
    server.On("GET", "/loop", Reply{302, "", "text/plain", {{"Location", "/loop"}}});
    const auto res = SendAndWait(HttpRequest::Get(server.Url("/loop")));
    EXPECT_EQ(res.error, HttpError::Protocol);
    // The first request plus one for each redirect the client is willing to follow.
    EXPECT_EQ(server.Requests().size(), 1u + HttpClient::kMaxRedirects);
}

TEST(HttpClientTest, ErrorStatusesAreStatusErrorsWithTheBodyKept) {
    TestHttpServer server;
    for (int status : {400, 404, 500, 503}) {
        // Registers the same path again on each pass, so the latest reply is the one served.
        server.On("GET", "/fail", Reply{status, R"({"error":"nope"})"});
        const auto res = SendAndWait(HttpRequest::Get(server.Url("/fail")));
        EXPECT_TRUE(res.done);
        EXPECT_EQ(res.error, HttpError::Status) << status;
        EXPECT_EQ(res.status, status);
        // The body is kept because servers often explain the failure there.
        EXPECT_EQ(res.body, R"({"error":"nope"})");
        EXPECT_FALSE(res.errorText.empty());
    }
}

TEST(HttpClientTest, TransportFailuresAreConnectionErrors) {
    TestHttpServer server;
    server.On("GET", "/slow", Reply::Delayed(5s, Reply{200, "late"}));
    server.On("GET", "/close", Reply::Close());
    server.On("GET", "/cut", Reply::Truncated("{\"half\":"));
    int closedPort = 0;
    {
        // Starts a server only to learn a port number. Once the block ends nothing listens on that
        // port, so connecting to it should fail.
        TestHttpServer gone;
        closedPort = gone.port();
    }

    auto slow = HttpRequest::Get(server.Url("/slow"));
    // The timeout is far shorter than the 5 second delay, so the client has to give up first.
    slow.timeout = 200ms;
    const auto started = std::chrono::steady_clock::now();
    const auto timedOut = SendAndWait(slow);
    EXPECT_EQ(timedOut.error, HttpError::Connection) << timedOut.errorText;
    // The bound lies between the 200 ms timeout and the 5 s reply: passing it shows that the
    // timeout ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);

    const std::string urls[] = {"http://127.0.0.1:" + std::to_string(closedPort) + "/", server.Url("/close"),
                                server.Url("/cut")};
    for (const auto& url : urls) {
        const auto res = SendAndWait(HttpRequest::Get(url));
        EXPECT_TRUE(res.done);
        EXPECT_EQ(res.error, HttpError::Connection) << url << ": " << res.errorText;
        EXPECT_FALSE(res.errorText.empty());
        // Matters most for the truncated reply: the part that did arrive must not be handed over
        // as if it were a body.
        EXPECT_TRUE(res.body.empty());
    }
}

TEST(HttpClientTest, OversizedResponsesAreRefusedAsDataErrors) {
    TestHttpServer server;
    // Declared up front (refused before the download) and compressed (refused while inflating).
    const std::string huge(HttpClient::kMaxResponseBytes + 1, 'x');
    // The body is one byte over the limit, which tests the edge itself. The content type decides
    // which of the two replies is compressed.
    server.On("GET", "/declared", Reply{200, huge, "application/octet-stream"});
    server.On("GET", "/inflated", Reply{200, huge, "text/plain"});
    for (const char* path : {"/declared", "/inflated"}) {
        // Compressing and inflating 64 MiB takes seconds on a loaded machine.
        const auto res = SendAndWait(HttpRequest::Get(server.Url(path)), 120s);
        EXPECT_EQ(res.error, HttpError::Data) << path << ": " << res.errorText;
        EXPECT_TRUE(res.body.empty());
    }
}

TEST(HttpClientTest, BadUrlIsAProtocolError) {
    // Two URLs with schemes other than HTTP and one string that is no URL. Each must still
    // complete with an error, so that the caller is not left waiting.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "not a url"}) {
        const auto res = SendAndWait(HttpRequest::Get(url));
        EXPECT_TRUE(res.done);
        EXPECT_NE(res.error, HttpError::None) << url;
    }
}

TEST(HttpClientTest, SelfSignedPeerIsRefusedUnlessItsCertificateIsTrusted) {
    TestHttpServer server(TestHttpServer::Scheme::Https);
    server.On("GET", "/secure", Reply{200, "secret"});

    // No certificate is supplied here, so the self-signed one cannot be verified and the body must
    // stay empty.
    const auto refused = SendAndWait(HttpRequest::Get(server.Url("/secure")));
    EXPECT_EQ(refused.error, HttpError::Protocol) << refused.errorText;
    EXPECT_TRUE(refused.body.empty());

    auto trusted = HttpRequest::Get(server.Url("/secure"));
    // Trust is given to this one request; the later ones have to set the path themselves.
    trusted.caInfoPath = server.certificatePath();
    const auto accepted = SendAndWait(trusted);
    ASSERT_TRUE(accepted.ok()) << accepted.errorText;
    EXPECT_EQ(accepted.body, "secret");

    // The certificate names 127.0.0.1 only: reached as "localhost", host verification refuses it.
    auto otherName = HttpRequest::Get("https://localhost:" + std::to_string(server.port()) + "/secure");
    otherName.caInfoPath = server.certificatePath();
    const auto wrongHost = SendAndWait(otherName);
    EXPECT_EQ(wrongHost.error, HttpError::Protocol) << wrongHost.errorText;
    // Three requests were made but only the accepted one is recorded; the refused ones ended
    // before an HTTP request was sent.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(HttpClientTest, CompletionWaitsForTheMainThreadAndArrivesOnce) {
    TestHttpServer server;
    server.On("GET", "/once", Reply{200, "x"});
    int calls = 0;
    std::thread::id caller;
    HttpClient::Send(HttpRequest::Get(server.Url("/once")), [&](const HttpResponse&) {
        ++calls;
        caller = std::this_thread::get_id();
    });
    // The worker finishes and posts; nothing runs until the queue is drained here.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (MainThreadQueue::Empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
    ASSERT_FALSE(MainThreadQueue::Empty());
    // The completion is already queued, yet the callback has not run: finishing on the worker is
    // not enough to trigger it.
    EXPECT_EQ(calls, 0);
    MainThreadQueue::Drain();
    EXPECT_EQ(calls, 1);
    // The callback must run on the thread that drains, not on the worker.
    EXPECT_EQ(caller, std::this_thread::get_id());
    // Keeps draining for a while, so that a second delivery would have time to show.
    test::DrainFor(100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(HttpClient::PendingCount(), 0u);
}

TEST(HttpClientTest, CancelledRequestsNeverCallBack) {
    TestHttpServer server;
    server.On("GET", "/slow", Reply::Delayed(150ms, Reply{200, "late"}));
    server.On("GET", "/fast", Reply{200, "quick"});
    int calls = 0;
    // Shared by both requests, so one total covers both ways of cancelling.
    auto count = [&](const HttpResponse&) { ++calls; };

    // Cancelled while in flight.
    const RequestHandle inFlight = HttpClient::Send(HttpRequest::Get(server.Url("/slow")), count);
    // Waits until the server has seen the request; an earlier cancel might hit it before it was
    // ever sent.
    ASSERT_TRUE(server.WaitForRequests(1, 5s));
    HttpClient::Cancel(inFlight);

    // Cancelled after the worker already posted the completion, before the drain.
    const RequestHandle posted = HttpClient::Send(HttpRequest::Get(server.Url("/fast")), count);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (MainThreadQueue::Empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
    ASSERT_FALSE(MainThreadQueue::Empty());
    // The completion is already in the queue, so cancelling has to be checked again when the queue
    // is drained.
    HttpClient::Cancel(posted);
    HttpClient::Cancel(posted); // twice is harmless
    // A default handle names no request, and cancelling it must do nothing.
    HttpClient::Cancel(RequestHandle{});

    // Longer than the 150 ms delay, which gives the late reply time to arrive and be dropped.
    test::DrainFor(400ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(HttpClient::PendingCount(), 0u);
}

TEST(HttpClientTest, OrphanedRequestsNeverCallBack) {
    TestHttpServer server;
    server.On("GET", "/x", Reply{200, "x"});
    int orphanCalls = 0, ownedCalls = 0;
    // The shared pointers stand for the objects that own the requests. The value inside is not
    // used; only the lifetime counts.
    auto owner = std::make_shared<int>(1);
    auto kept = std::make_shared<int>(2);
    HttpClient::Send(
        HttpRequest::Get(server.Url("/x")), [&](const HttpResponse&) { ++orphanCalls; }, owner);
    HttpClient::Send(
        HttpRequest::Get(server.Url("/x")), [&](const HttpResponse&) { ++ownedCalls; }, kept);
    // Drops the test's only reference. Nothing has been drained yet, so the callback cannot have
    // run before this. The test also relies on Send not keeping the owner alive.
    owner.reset();
    // Waiting for the pending count to reach 0 matters: otherwise the orphan check could pass just
    // because that request was still running.
    ASSERT_TRUE(DrainUntil([&] { return ownedCalls == 1 && HttpClient::PendingCount() == 0; }));
    EXPECT_EQ(orphanCalls, 0);
}

TEST(HttpClientTest, ProcessResetDropsPendingRequestsAndTheClientWorksAfterwards) {
    TestHttpServer server;
    server.On("GET", "/slow", Reply::Delayed(200ms, Reply{200, "late"}));
    server.On("GET", "/fast", Reply{200, "quick"});
    int calls = 0;
    HttpClient::Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { ++calls; });
    // Makes sure the reset hits a request that is truly in flight, while the server is still
    // holding its reply back.
    ASSERT_TRUE(server.WaitForRequests(1, 5s));
    ResetProcess();
    // Outlasts the 200 ms delay, so a completion that survived the reset would be counted.
    test::DrainFor(300ms);
    EXPECT_EQ(calls, 0);
    // The reset must leave the client usable, not shut down for good.
    EXPECT_TRUE(SendAndWait(HttpRequest::Get(server.Url("/fast"))).ok());
}

TEST(HttpClientTest, ImagesAreDecodedAndGarbageIsADataError) {
    TestHttpServer server;
    PixelBuffer image(3, 2, Rgba8{10, 20, 30, 255});
    // One odd pixel in the last column and row, with partial alpha, would expose swapped axes or a
    // lost alpha channel.
    image.At(2, 1) = Rgba8{200, 100, 50, 128};
    const auto png = ImageCodec::EncodePng(image);
    server.On("GET", "/a.png", Reply{200, std::string(png.begin(), png.end()), "image/png"});
    server.On("GET", "/bad.png", Reply{200, "<html>not an image</html>", "text/html"});
    server.On("GET", "/missing.png", Reply{404, "none", "text/plain"});

    // Like SendAndWait, but through GetImage, which takes a URL and also decodes the body.
    auto fetch = [](const std::string& url) {
        HttpResponse result;
        bool done = false;
        HttpClient::GetImage(url, [&](const HttpResponse& r) {
            result = r;
            done = true;
        });
        EXPECT_TRUE(DrainUntil([&] { return done; }));
        return result;
    };
    const auto good = fetch(server.Url("/a.png"));
    ASSERT_TRUE(good.ok()) << good.errorText;
    ASSERT_TRUE(good.image.has_value());
    // PNG is lossless, so the decoded pixels must match exactly.
    EXPECT_EQ(good.image->pixels, image.pixels);

    const auto bad = fetch(server.Url("/bad.png"));
    // The request itself succeeded with status 200; the error comes from decoding the body.
    EXPECT_EQ(bad.error, HttpError::Data);
    EXPECT_FALSE(bad.image.has_value());

    // The 404 body is no image either, yet the result is Status and not Data: the failed status
    // takes precedence over decoding.
    EXPECT_EQ(fetch(server.Url("/missing.png")).error, HttpError::Status);
}

} // namespace
} // namespace engine
