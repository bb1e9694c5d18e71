#pragma once
// A headless process with a data folder of its own, a local stand-in for the QA service, the
// HTTP helper and a cheats manager (not started).
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/Core/Settings.h"
#include "framework/Net/HttpRequestCore.h"

#include "peers/TestHttpServer.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <chrono>
#include <thread>

namespace qa_test {

inline constexpr const char* kQaCode = "ñqamodefortests";

// True once no request of the HTTP helper is in flight (a little real time passes per call, so
// the replies can arrive).
inline bool AllAnswered() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    auto* http = fw::HttpRequestCore::Instance();
    return http == nullptr || http->pendingCount() == 0;
}

class QaFixture : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Application::SetDataPath(data.path());
        fw::Settings::Set(fw::Settings::kQaServiceUrl, qa.Url("/api/v2/cheats"));
        fw::Settings::Set(fw::Settings::kQaModeCode, "ÑQAMODEforTests");
        fw::Settings::Set(fw::Settings::kQaMailDomain, "studio.example");
        engine::GameObject::Create("Http")->AddComponent<fw::HttpRequestCore>();
        manager = engine::GameObject::Create("Cheats")->AddComponent<fw::CheatsManager>();
        Step();
    }

    // Steps (with a little real time a frame) until the peer saw `count` requests and their
    // replies came back.
    bool AwaitReplies(std::size_t count) {
        if (!qa.WaitForRequests(count, std::chrono::seconds(5))) return false;
        return StepUntil(AllAnswered, 600);
    }

    engine::test::ScratchDir data;
    peers::TestHttpServer qa;
    fw::CheatsManager* manager = nullptr;
};

} // namespace qa_test
