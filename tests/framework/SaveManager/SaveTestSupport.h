#pragma once
// Shared set-up of the save-system tests: the test definitions, a memory store and a save timer
// the test moves forward by hand.
#include "engine/core/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"

#include "framework/SaveManager/SaveController.h"
#include "framework/SaveManager/SaveManager.h"
#include "framework/SaveManager/SaveTimer.h"
#include "framework/TimeManager/NTimeManager.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace savetest {

inline const std::string kFixtures = std::string(MIRELOT_TEST_FIXTURES) + "/SaveManager";

// Test variables (tests/fixtures/SaveManager/assets).
inline const char* kInt = "10000000-0000-4000-8000-000000000001";
inline const char* kFloat = "10000000-0000-4000-8000-000000000002";
inline const char* kString = "10000000-0000-4000-8000-000000000003";
inline const char* kBool = "10000000-0000-4000-8000-000000000004";
inline const char* kDate = "10000000-0000-4000-8000-000000000005";
inline const char* kDouble = "10000000-0000-4000-8000-000000000006";
inline const char* kRecord = "10000000-0000-4000-8000-000000000007";
inline const char* kName = "c3ef3f30-2d12-47bb-824d-eb53d1d46b3a";
inline const char* kDays = "3d69df4e-4e87-4b92-b3c0-9a9848945ee3";

inline engine::Guid Id(const char* text) { return *engine::Guid::Parse(text); }

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(kFixtures + "/documents/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A save timer on a clock the test advances; the expiry only hands work over, so the test
// runs the frame's handed-over work to run the write.
class ManualClock {
public:
    long long now = 0;
    long long due = -1;
    int starts = 0;
    std::function<void()> expired;

    // Moves time on; fires an expiry that falls due. Does not drain the main-thread queue.
    void Advance(long long ms) {
        now += ms;
        if (due >= 0 && now >= due) {
            due = -1;
            auto fn = std::move(expired);
            expired = nullptr;
            if (fn) fn();
        }
    }
};

class ManualSaveTimer : public fw::SaveTimer {
public:
    explicit ManualSaveTimer(std::shared_ptr<ManualClock> clock) : clock_(std::move(clock)) {}
    void Start(std::chrono::milliseconds delay, std::function<void()> expired) override {
        clock_->due = clock_->now + delay.count();
        clock_->expired = std::move(expired);
        ++clock_->starts;
    }
    void Stop() override {
        clock_->due = -1;
        clock_->expired = nullptr;
    }

private:
    std::shared_ptr<ManualClock> clock_;
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseMemory();
        UseAssets("assets");
        fw::SaveController::SetSaveTimer(std::make_unique<ManualSaveTimer>(clock));
    }
    void UseAssets(const std::string& folder) { engine::Resources::SetAssetsRoot(kFixtures + "/" + folder); }
    // Time passes and the frame's main-thread work runs.
    void Pass(long long ms) {
        clock->Advance(ms);
        RunFrameWork();
    }
    // What the loop runs each frame for work handed over from other threads.
    static void RunFrameWork() {
        engine::MainThreadQueue::Drain();
        fw::NTimeManager::RunQueued();
    }
    static std::string Document() { return engine::PlayerPrefs::GetString(fw::SaveManager::kSaveKey); }
    static fw::VariableBase& Var(const char* id) {
        fw::VariableBase* v = fw::SaveManager::GetPersistentVariableBase(Id(id));
        if (v == nullptr) throw std::runtime_error("test variable missing");
        return *v;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

} // namespace savetest
