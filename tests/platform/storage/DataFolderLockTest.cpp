/*
 * Checks who may hold a data folder, first with two locks in one process, then with a parent and
 * its forked child. acquire returns nothing when it succeeds and a message when it is refused, so
 * EXPECT_FALSE on it means the lock was taken. A lock ends by release or by the death of its
 * process.
 */
#include "platform/storage/DataFolderLock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::DataFolderLock;

TEST(DataFolderLockTest, OneHolderAtATimeNamedByItsProcessAndFreeOnceLetGo) {
    testsupport::TempDir dir;
    DataFolderLock first;
    ASSERT_FALSE(first.acquire(dir.path()));
    EXPECT_TRUE(first.held());

    DataFolderLock second;
    const std::optional<std::string> refused = second.acquire(dir.path());
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("already running"), std::string::npos) << *refused;
    EXPECT_NE(refused->find(dir.path().string()), std::string::npos) << *refused;
    EXPECT_NE(refused->find("process " + std::to_string(::getpid())), std::string::npos) << *refused;
    EXPECT_FALSE(second.held());

    first.release();
    EXPECT_FALSE(second.acquire(dir.path())) << "free again";
}

TEST(DataFolderLockTest, AKilledHolderLetsGo) {
    testsupport::TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock;
        // A returned message means refusal, hence 'n' for a non-empty result. The parent's read
        // blocks until this byte comes, so it cannot try before the child has tried.
        const char held = lock.acquire(dir.path()) ? 'n' : 'y';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    DataFolderLock mine;
    EXPECT_TRUE(mine.acquire(dir.path())) << "the child holds it";
    ::kill(child, SIGKILL);
    int status = 0;
    // kill only sends the signal; waiting for the child makes sure it has ended before the lock is
    // tried again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(mine.acquire(dir.path())) << "the kernel let go of the killed holder's lock";
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
