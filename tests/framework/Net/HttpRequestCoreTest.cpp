// What HttpRequestCore puts on the wire, and that each request calls back exactly once, on the
// main thread, whatever the outcome.
#include "engine/scene/GameObject.h"

#include "framework/Net/HttpRequestCore.h"

#include "peers/ClosedPort.h"
#include "peers/TestHttpServer.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::HttpField;
using fw::HttpRequestCore;
using fw::WebRequest;
using peers::ClosedPort;
using peers::Reply;
using peers::TestHttpServer;

// Pairs one HttpRequestCore in the scene with a local server. A test registers replies, sends with
// Record() as the callback, then steps frames until the answers have been delivered.
class HttpRequestCoreTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        object = engine::GameObject::Create("Http");
        core = object->AddComponent<HttpRequestCore>();
    }
    // Steps frames until `count` callbacks came; each frame sleeps a little for the wire.
    bool StepUntilCalls(std::size_t count, int maxFrames = 600) {
        // With a 5 ms sleep per check, 600 frames allow roughly 3 s of real time. False means the
        // frames ran out, so callers assert on the result before they index calls. The count is a
        // minimum; extra callbacks do not fail here.
        return StepUntil(
            [&] {
                std::this_thread::sleep_for(5ms);
                return calls.size() >= count;
            },
            maxFrames);
    }
    // Keeps a copy of the request and the thread it came on, in matching positions. The lambda
    // holds the fixture's address and writes without a lock, so it relies on callbacks arriving on
    // the main thread during the test.
    HttpRequestCore::Callback Record() {
        return [this](const WebRequest& r) {
            calls.push_back(r);
            threads.push_back(std::this_thread::get_id());
        };
    }

    TestHttpServer server;
    // The scene owns both objects. Once a test destroys object, core must not be used either.
    engine::GameObject* object = nullptr;
    HttpRequestCore* core = nullptr;
    std::vector<WebRequest> calls;
    std::vector<std::thread::id> threads;
};

TEST_F(HttpRequestCoreTest, QueryTextKeepsOrderAndEncodesEveryKeyAndValue) {
    // No parameters give no text at all, not a lone "?". The first pair is led by "?" and later
    // ones by "&", so the result can be appended straight to a URL.
    EXPECT_EQ(HttpRequestCore::ProcessParameters({}), "");
    EXPECT_EQ(HttpRequestCore::ProcessParameters({{"a", "1"}, {"b", "x y"}}), "?a=1&b=x%20y");
    // Text from a player cannot add fields or change the path.
    EXPECT_EQ(HttpRequestCore::ProcessParameters({{"code", "a&admin=1/../#x"}, {"n", "ni\xC3\xB1o@mail"}}),
              "?code=a%26admin%3D1%2F..%2F%23x&n=ni%C3%B1o%40mail");
}

TEST_F(HttpRequestCoreTest, GetSendsTheQueryFieldsInOrderDecodedByThePeer) {
    server.On("GET", "/game/redeem/ABC", Reply{200, "ok"});
    // The repeated "uuid" shows that parameters are a list and not a map: both values must arrive,
    // each in its own position.
    core->HTTPGET(server.Url("/game/redeem/ABC"),
                  {{"uuid", "u 1"}, {"name", "ni\xC3\xB1o"}, {"mail", "a@b.c"}, {"uuid", "dup"}}, Record());
    ASSERT_TRUE(StepUntilCalls(1));
    auto recorded = server.RequestsTo("GET", "/game/redeem/ABC");
    ASSERT_EQ(recorded.size(), 1u);
    // The target is the text as sent and the query is what the peer decoded from it, so the pair
    // checks the encoding in both directions.
    EXPECT_EQ(recorded[0].target, "/game/redeem/ABC?uuid=u%201&name=ni%C3%B1o&mail=a%40b.c&uuid=dup");
    EXPECT_EQ(recorded[0].query,
              (std::vector<HttpField>{{"uuid", "u 1"}, {"name", "ni\xC3\xB1o"}, {"mail", "a@b.c"}, {"uuid", "dup"}}));
    EXPECT_TRUE(calls[0].isDone);
    EXPECT_FALSE(calls[0].error);
    EXPECT_EQ(calls[0].responseCode, 200);
    EXPECT_EQ(calls[0].text, "ok");
}

TEST_F(HttpRequestCoreTest, FormPostKeepsFieldOrderAndDuplicates) {
    server.On("POST", "/api/claimV2/", Reply{200, "{}"});
    engine::WWWForm form;
    form.AddField("uuid", "dev 1");
    form.AddField("reward", "ñ@+");
    form.AddField("reward", "second");
    core->HTTPPOST(server.Url("/api/claimV2/"), form, Record());
    ASSERT_TRUE(StepUntilCalls(1));
    auto recorded = server.RequestsTo("POST", "/api/claimV2/");
    ASSERT_EQ(recorded.size(), 1u);
    // A plus sign has to travel as %2B, since form decoders read a bare "+" as a space. Both
    // "reward" fields are kept in the order they were added.
    EXPECT_EQ(recorded[0].body, "uuid=dev%201&reward=%C3%B1%40%2B&reward=second");
    EXPECT_EQ(recorded[0].form, (std::vector<HttpField>{{"uuid", "dev 1"}, {"reward", "ñ@+"}, {"reward", "second"}}));
}

TEST_F(HttpRequestCoreTest, FormWithFileDataAndPatchGoAsMultipart) {
    server.On("PATCH", "/snap", Reply{204, ""});
    engine::WWWForm form;
    form.AddField("name", "a b");
    // One binary field turns the whole body into multipart, so the plain text field becomes a part
    // as well. Parts keep the order in which they were added.
    form.AddBinaryData("file", {1, 2, 3}, "snap.json", "application/json");
    core->HTTPPATCH(server.Url("/snap"), form, Record());
    ASSERT_TRUE(StepUntilCalls(1));
    auto recorded = server.RequestsTo("PATCH", "/snap");
    ASSERT_EQ(recorded.size(), 1u);
    ASSERT_EQ(recorded[0].parts.size(), 2u);
    EXPECT_EQ(recorded[0].parts[0].name, "name");
    EXPECT_EQ(recorded[0].parts[0].content, "a b");
    EXPECT_EQ(recorded[0].parts[1].filename, "snap.json");
    EXPECT_EQ(recorded[0].parts[1].content, std::string("\x01\x02\x03", 3));
    EXPECT_EQ(calls[0].method, "PATCH");
    EXPECT_EQ(calls[0].responseCode, 204);
}

TEST_F(HttpRequestCoreTest, ErrorStatusIsAnAnswerNotATransportError) {
    server.On("GET", "/missing", Reply{404, "nope"});
    core->HTTPGET(server.Url("/missing"), Record());
    ASSERT_TRUE(StepUntilCalls(1));
    // Any answer from the server leaves error unset, even a 404. Code using the callback has to
    // look at responseCode as well to know whether the request succeeded.
    EXPECT_FALSE(calls[0].error);
    EXPECT_EQ(calls[0].responseCode, 404);
    EXPECT_EQ(calls[0].text, "nope");
}

TEST_F(HttpRequestCoreTest, ClosedPortTimeOutAndDroppedConnectionAreTransportErrors) {
    server.On("GET", "/slow", Reply::Delayed(3s, Reply{200, "late"}));
    server.On("GET", "/close", Reply::Close());
    // The limit is far below the 3 s delay of "/slow", so that request ends by timing out long
    // before its reply is due.
    core->requestTimeout = 300ms;
    core->HTTPGET("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", Record());
    core->HTTPGET(server.Url("/slow"), Record());
    core->HTTPGET(server.Url("/close"), Record());
    ASSERT_TRUE(StepUntilCalls(3));
    // The three failures may come back in any order, so they get the same checks and print their
    // URL. The ASSERT guards the dereference of the optional error on the following line.
    for (const auto& c : calls) {
        EXPECT_TRUE(c.isDone) << c.url;
        ASSERT_TRUE(c.error) << c.url;
        EXPECT_FALSE(c.error->empty()) << c.url;
        EXPECT_EQ(c.response.error, engine::HttpError::Connection) << c.url;
    }
}

TEST_F(HttpRequestCoreTest, EachRequestCallsBackExactlyOnceOnTheMainThread) {
    server.On("GET", "/a", Reply{200, "a"});
    for (int i = 0; i < 5; ++i) core->HTTPGET(server.Url("/a"), {{"i", std::to_string(i)}}, Record());
    ASSERT_TRUE(StepUntilCalls(5));
    // StepUntilCalls stops as soon as five callbacks exist. Running on for a while gives a second
    // callback for the same request the chance to show up.
    StepSeconds(0.5);
    EXPECT_EQ(calls.size(), 5u);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(core->pendingCount(), 0u);
}

TEST_F(HttpRequestCoreTest, NoCallbackSendsNothing) {
    server.On("GET", "/a", Reply{200, "a"});
    // Without a callback the request is refused at once: it is never counted as pending, and the
    // frames stepped below bring nothing to the server.
    core->HTTPGET(server.Url("/a"), nullptr);
    core->HTTPPOST(server.Url("/a"), engine::WWWForm{}, nullptr);
    EXPECT_EQ(core->pendingCount(), 0u);
    StepSeconds(0.2);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpRequestCoreTest, DestroyedOrDeactivatedOwnerDropsPendingCallbacks) {
    server.On("GET", "/slow", Reply::Delayed(200ms, Reply{200, "late"}));
    core->HTTPGET(server.Url("/slow"), Record());
    // The request is still waiting for its delayed reply when its owner goes away. The same holds
    // for the second owner, which is merely deactivated.
    engine::Destroy(object);
    Step();

    auto* other = engine::GameObject::Create("Other");
    auto* second = other->AddComponent<HttpRequestCore>();
    second->HTTPGET(server.Url("/slow"), Record());
    other->SetActive(false);
    StepSeconds(1.0);
    // One check covers both owners: a late reply reaches neither the destroyed nor the inactive
    // one.
    EXPECT_TRUE(calls.empty());
    // An inactive object sends nothing at all.
    second->HTTPGET(server.Url("/slow"), Record());
    // Zero here also shows that the earlier request was dropped from the count when its owner was
    // deactivated.
    EXPECT_EQ(second->pendingCount(), 0u);
}

TEST_F(HttpRequestCoreTest, InstanceFallsBackToTheFirstInTheScene) {
    EXPECT_EQ(HttpRequestCore::Instance(), core);
    // Clearing the static pointer forces Instance() to find the component by searching the scene.
    HttpRequestCore::instance = nullptr;
    EXPECT_EQ(HttpRequestCore::Instance(), core);
}

} // namespace
