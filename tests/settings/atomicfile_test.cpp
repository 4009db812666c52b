/*
 * Tests that a save either replaces the target whole or leaves the old content, and that a
 * finished, abandoned or failed save leaves no temporary file behind. Cases that kill the process
 * or limit its file size run the save in a forked child, so the test process itself goes on; the
 * parent then judges the child's wait status and the files it left.
 */
#include "platform/atomicfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/settings/ChildStatus.h"
#include "tests/settings/TempDir.h"

using platform::AtomicFile;

TEST(AtomicFile, ReplacesTheFileAndKeepsItsPermissions) {
    TempDir dir;
    dir.Write("Telvano.cfg", "old");
    chmod(dir.File("Telvano.cfg").c_str(), 0640);
    EXPECT_TRUE(platform::WriteFileAtomic(dir.File("Telvano.cfg"), "new content"));
    EXPECT_EQ(dir.Read("Telvano.cfg"), "new content");
    struct stat st;
    ASSERT_EQ(stat(dir.File("Telvano.cfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(dir.Listing(), "Telvano.cfg;");
}

TEST(AtomicFile, ASaveNotCommittedLeavesTheOldFile) {
    TempDir dir;
    dir.Write("a.seq", "old");
    {
        // The inner scope destroys the object without a Commit, and that has to happen before the
        // checks below.
        AtomicFile file;
        ASSERT_TRUE(file.Open(dir.File("a.seq")));
        ASSERT_TRUE(file.Write("half of the new"));
    }
    EXPECT_EQ(dir.Read("a.seq"), "old");
    EXPECT_EQ(dir.Listing(), "a.seq;");
}

// A process that ends in the middle of a save (before the rename) leaves the
// old file whole.
TEST(AtomicFile, AProcessKilledDuringTheSaveLeavesTheOldFile) {
    TempDir dir;
    dir.Write("a.mrp", "old");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile file;
        // The signal goes out only after both calls succeeded; if either fails, the child exits
        // with 1 and the WIFSIGNALED check reports it.
        if (file.Open(dir.File("a.mrp")) && file.Write(std::string(100000, 'x'))) kill(getpid(), SIGKILL);
        _exit(1);
    }
    const std::optional<int> ended = ChildStatus(child);
    ASSERT_TRUE(ended) << "the saving child did not end";
    const int status = *ended;
    ASSERT_TRUE(WIFSIGNALED(status));
    // The listing isn't checked here: a process ended by SIGKILL runs no destructor, so a
    // temporary file may remain.
    EXPECT_EQ(dir.Read("a.mrp"), "old");
}

// A write that fails (here: the file-size limit) refuses the commit and
// removes the temporary file.
TEST(AtomicFile, AFailedWriteRefusesTheCommit) {
    TempDir dir;
    dir.Write("a.mrp", "old");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write return an error that AtomicFile has to handle.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        AtomicFile file;
        bool opened = file.Open(dir.File("a.mrp"));
        bool written = file.Write(std::string(10000, 'x'));
        bool committed = file.Commit();
        // A failed gtest check in the child would not reach the parent, so the outcomes are folded
        // into the exit code. _exit also runs no destructors: the child's copy of TempDir must not
        // delete the folder the parent still reads.
        _exit(opened && !written && !committed && !file.Error().empty() ? 0 : 1);
    }
    const std::optional<int> ended = ChildStatus(child);
    ASSERT_TRUE(ended) << "the saving child did not end";
    const int status = *ended;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(dir.Read("a.mrp"), "old");
    EXPECT_EQ(dir.Listing(), "a.mrp;");
}

TEST(AtomicFile, ALinkedFileIsReplacedBehindTheLink) {
    TempDir dir;
    dir.Write("real.ini", "old");
    ASSERT_EQ(symlink(dir.File("real.ini").c_str(), dir.File("Telvano.ini").c_str()), 0);
    EXPECT_TRUE(platform::WriteFileAtomic(dir.File("Telvano.ini"), "new"));
    EXPECT_EQ(dir.Read("real.ini"), "new");
    struct stat st;
    // lstat looks at the link itself; stat would follow it and see the regular file.
    ASSERT_EQ(lstat(dir.File("Telvano.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}
