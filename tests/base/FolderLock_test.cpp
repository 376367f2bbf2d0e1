#include "base/FolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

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

// Handing a lock on over another one lets the other folder go.
TEST(FolderLockTest, ALockAssignedOverAnotherReleasesTheOther) {
    TemporaryDirectory a, b;
    auto onA = FolderLock::TryAcquire(a.Path());
    auto onB = FolderLock::TryAcquire(b.Path());
    ASSERT_TRUE(onA && onB);
    *onA = std::move(*onB);
    EXPECT_TRUE(OtherProcessGetsIt(a.Path()));
    EXPECT_FALSE(OtherProcessGetsIt(b.Path()));
}

// A program the holder starts (a browser for a link, a helper) must not keep the folder locked
// once the holder has let go.
TEST(FolderLockTest, AProgramTheHolderStartsDoesNotKeepTheLock) {
    TemporaryDirectory dir;
    auto lock = FolderLock::TryAcquire(dir.Path());
    ASSERT_TRUE(lock);
    // The pipe closes at the exec: reading its end tells the program has started.
    int started[2];
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    close(started[1]);
    char c;
    EXPECT_EQ(read(started[0], &c, 1), 0);
    close(started[0]);
    lock.reset();
    EXPECT_TRUE(OtherProcessGetsIt(dir.Path()));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// A folder on a read-only file system, with the lock file an earlier run left: still one holder at a
// time. In a child with a mount namespace of its own; skipped where the machine allows none.
TEST(FolderLockTest, AReadOnlyFolderWithItsLockFileStillTakesTheLock) {
    TemporaryDirectory dir;
    const pid_t pid = fork();
    if (pid == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", dir.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(77);
        std::ofstream(dir.Path() / FolderLock::kFileName).close();
        if (mount("tmpfs", dir.Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0) _exit(77);
        try {
            auto first = FolderLock::TryAcquire(dir.Path());
            if (!first) _exit(1);
            _exit(FolderLock::TryAcquire(dir.Path()) ? 2 : 0);
        } catch (const IOError&) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not taken, 2: taken twice, 3: refused with an error";
}

}  // namespace
}  // namespace base
