// Every test starts in a fresh "process": static stores are put back to their start state.
#include "engine/core/ProcessReset.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
class FreshProcess : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::ResetProcess(); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ResetProcess(); }
};
} // namespace

int main(int argc, char** argv) {
    // Tests that open a window draw with SDL's dummy drivers: no display, no sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    return RUN_ALL_TESTS();
}
