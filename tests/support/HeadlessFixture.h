#pragma once
// The headless test fixture: a fresh process, the simulated clock (exactly 1/60 s a frame), an
// empty active scene named "Test", and helpers that step frames.
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <gtest/gtest.h>

namespace engine::test {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs whole frames.
    void Step(int frames = 1);
    // Runs ceil(seconds * 60) frames.
    void StepSeconds(double seconds);
    // Steps until pred() holds (checked before each frame); false if maxFrames ran out.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);

    Scene& scene() { return *scene_; }

    // Puts the process-wide stores in their test form: in-memory preferences, the fixed seed and
    // a fake behind every platform service.
    void ResetStores();

    // The fakes behind the platform services, for scripting answers and moving clocks.
    platform::Platform::Fakes& fakes() { return fakes_; }

private:
    Scene* scene_ = nullptr;
    platform::Platform::Fakes fakes_;
};

} // namespace engine::test
