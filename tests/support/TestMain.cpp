// Every test starts in a fresh "process": static stores are put back to their start state.
#include "engine/core/ProcessReset.h"

#include <gtest/gtest.h>

namespace {
class FreshProcess : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::ResetProcess(); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ResetProcess(); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    return RUN_ALL_TESTS();
}
