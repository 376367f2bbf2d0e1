#include "base/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"

namespace base {
namespace {

// Whether a fresh process can take the lock (exit 0) or finds it held (exit 1).
bool OtherProcessGetsIt(const std::filesystem::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) _exit(FolderLock::TryAcquire(folder) ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLockTest, OneHolderAtATimeAcrossAndWithinProcesses) {
    TemporaryDirectory dir;
    {
        auto first = FolderLock::TryAcquire(dir.Path());
        ASSERT_TRUE(first);
        EXPECT_FALSE(FolderLock::TryAcquire(dir.Path())) << "a second lock in the same process";
        EXPECT_FALSE(OtherProcessGetsIt(dir.Path()));
        FolderLock moved = std::move(*first);
        first.reset();
        EXPECT_FALSE(OtherProcessGetsIt(dir.Path())) << "the lock moved with the object";
    }
    EXPECT_TRUE(OtherProcessGetsIt(dir.Path())) << "released with its holder";
    EXPECT_TRUE(FolderLock::TryAcquire(dir.Path()));
    EXPECT_THROW(FolderLock::TryAcquire(dir.Path() / "missing"), IOError);
}

TEST(FolderLockTest, AKilledHolderLeavesTheFolderFree) {
    TemporaryDirectory dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        auto lock = FolderLock::TryAcquire(dir.Path());
        char c = lock ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_FALSE(FolderLock::TryAcquire(dir.Path()));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(FolderLock::TryAcquire(dir.Path()));
}

}  // namespace
}  // namespace base
