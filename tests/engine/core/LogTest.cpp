/*
 * Exercises the limit on repeated log lines through LogCapture sinks. A capture built with true
 * receives the limited stream, while a plain one receives each copy. Quiet mode is switched on
 * around the noisy calls, and the captures still record during it. The limit, its time window and
 * the counts belong to the process, so a process reset starts them over.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace engine {
namespace {

TEST(LogTest, ALineRepeatedPastTheLimitIsHeldBackAndCountedLater) {
    LogCapture log(true);
    LogCapture everything;
    Log::SetQuiet(true);
    Log::SetRepeatLimit(3, std::chrono::milliseconds(200));
    for (int i = 0; i < 1000; ++i) Log::Error("PlayerPrefs: write failed: database or disk is full");
    Log::Warning("PlayerPrefs: write failed: database or disk is full"); // another level: its own line
    Log::Error("another line");
    // Three of the 1000 errors pass the limit, and the warning passes on its own count, which
    // makes 4.
    EXPECT_EQ(log.Count("disk is full"), 4);
    EXPECT_EQ(log.Count("another line"), 1);
    EXPECT_EQ(everything.Count("disk is full"), 1001) << "a plain sink sees every line";

    // Outlasts the 200 ms window, so the next copy is shown again and carries the tally of 1000 -
    // 3 = 997 held back.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Log::Error("PlayerPrefs: write failed: database or disk is full");
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count("disk is full"), 5);
    EXPECT_TRUE(log.Contains("(and 997 more times before, not shown)")) << log.Lines().back().second;
}

TEST(LogTest, TheDefaultLimitLetsAFewCopiesThrough) {
    LogCapture log(true);
    Log::SetQuiet(true);
    for (int i = 0; i < 11011; ++i) Log::Error("same");
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count("same"), Log::kRepeatLines);
    ResetProcess();
    Log::SetQuiet(true);
    Log::Error("same");
    Log::SetQuiet(false);
    // The capture keeps its earlier lines across the reset, so the one new copy adds to the old
    // count.
    EXPECT_EQ(log.Count("same"), Log::kRepeatLines + 1) << "a fresh process starts counting anew";
}

} // namespace
} // namespace engine
