#include "support/HeadlessFixture.h"

#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/SimulatedFrameClock.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include <cmath>
#include <memory>

namespace engine::test {

void HeadlessTest::SetUp() {
    ResetProcess();
    Loop::SetClock(std::make_unique<SimulatedFrameClock>());
    ResetStores();
    scene_ = SceneManager::CreateScene("Test");
    SceneManager::SetActiveScene(scene_);
}

void HeadlessTest::TearDown() { ResetProcess(); }

void HeadlessTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) Loop::Step();
}

void HeadlessTest::StepSeconds(double seconds) {
    // The tolerance keeps 1.0 at 60 frames despite 1.0 * 60 rounding up a hair.
    Step(static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)));
}

bool HeadlessTest::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Loop::Step();
    }
    return pred();
}

void HeadlessTest::ResetStores() {
    PlayerPrefs::UseMemory();
    // Services are fakes, so no test reaches the real clock, data folder or network.
    fakes_ = platform::Platform::UseFakes();
    Random::InitState(Random::DefaultSeed);
}

} // namespace engine::test
