// A process killed right after the debounced write has lost nothing it set.
#include "SaveTestSupport.h"
#include "support/ScratchDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::PlayerPrefs;
using fw::SaveManager;
using namespace savetest;

namespace {

class SaveCrashTest : public SaveTest {};

// The child writes through a real database file, reports over a pipe and is then killed; the
// parent reopens the same file and reads the values. SIGKILL runs no destructors or exit handlers,
// so whatever is found had already been written by then.
TEST_F(SaveCrashTest, KilledAfterTheDebounceFiredLosesNothing) {
    engine::test::ScratchDir dir;
    const auto file = dir / "prefs.sqlite3";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // _exit keeps the child from running the exit handlers and stream flushes it inherited
        // from the test process.
        if (!PlayerPrefs::OpenSqlite(file)) _exit(2);
        SaveManager::SetPersistentVariable(Id(kInt), 41);
        SaveManager::SetPersistentVariable(Id(kString), std::string("kept"));
        SaveManager::SetPersistentVariable(Id(kDate), engine::DateTime(2026, 1, 2, 3, 4, 5));
        Pass(3000); // the debounce fires and the frame writes
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        for (;;) pause(); // wait for the kill
    }
    // With this copy of the write end closed, a child that dies early causes a hang-up: poll
    // returns and the read yields 0 bytes, so the test fails without waiting out the 20 seconds.
    close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 20000), 1) << "child did not report";
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file));
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kInt), 0), 41);
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>(Id(kString), ""), "kept");
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kDate), engine::DateTime()), engine::DateTime(2026, 1, 2, 3, 4, 5));
    PlayerPrefs::Close();
}

} // namespace
