/*
 * Runs a helper program through platform::RunProcess and checks the outcome it reports: started,
 * exited or killed, exit status, captured output and start error. The command-line splitter is
 * tested by itself, on strings alone. Most launches go through one shared function that captures
 * output; tests that need a working directory or the default timeout handling fill in the spec
 * themselves. The helper's first argument selects what it does, so each test provokes one
 * behaviour of the launcher.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/process.h"

namespace {

const std::string kTool = FAKE_TOOL;

// Counts the entries of /proc/self/fd, leaving out "." and "..". The descriptor that opendir holds
// is counted too, so a result is only good for comparison with another call. Returns 0 if the
// directory cannot be opened.
int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') ++count;
        closedir(dir);
    }
    return count;
}

platform::ProcessOutcome Launch(std::vector<std::string> argv, DWORD waitMs = 5000, bool kill = true) {
    platform::ProcessSpec launch;
    launch.argv = std::move(argv);
    launch.captureOutput = true;
    launch.waitMs = waitMs;
    launch.killOnTimeout = kill;
    return platform::RunProcess(launch);
}

}  // namespace

// Quotes group characters without ending a word, so a"b c"d gives the one word ab cd, and an empty
// pair still yields an empty word. Shell operators are ordinary text.
TEST(SplitCommandLine, WordsAndQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"tool rx 5", {"tool", "rx", "5"}},
        {"  tool\t rx  ", {"tool", "rx"}},
        {"\"C:/Program Files/le tool\" -c 12", {"C:/Program Files/le tool", "-c", "12"}},
        {"a\"b c\"d", {"ab cd"}},
        {"x \"\" y", {"x", "", "y"}},
        {"echo $(rm -rf x); `id` | cat", {"echo", "$(rm", "-rf", "x);", "`id`", "|", "cat"}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SplitCommandLine(c.line), c.words) << c.line;
}

TEST(RunProcess, CapturesStandardOutputAndErrorAndPassesWordsAsTheyAre) {
    auto out = Launch({kTool, "print", "le_test_end", "success", "num_packets:", "1500"});
    EXPECT_TRUE(out.started);
    EXPECT_TRUE(out.exited);
    EXPECT_FALSE(out.killed);
    EXPECT_EQ(out.exitStatus, 0);
    EXPECT_EQ(out.output, "le_test_end success num_packets: 1500\n");

    EXPECT_EQ(Launch({kTool, "stderr", "oops"}).output, "oops\n");
    // Shell syntax reaches the program untouched.
    EXPECT_EQ(Launch({kTool, "args", "$(id)", "a;b", "*", "<ch>"}).output, "$(id)\na;b\n*\n<ch>\n");
    EXPECT_EQ(Launch({kTool, "exit", "3"}).exitStatus, 3);
}

TEST(RunProcess, RunsInTheWorkingDirectoryAndFindsRelativePathsThere) {
    // Must be a writable array, since mkdtemp replaces the six X characters in place.
    char tmpl[] = "/tmp/tvprocXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    platform::ProcessSpec launch;
    launch.argv = {kTool, "cwd"};
    launch.workingDirectory = dir;
    launch.captureOutput = true;
    launch.waitMs = 5000;
    EXPECT_EQ(platform::RunProcess(launch).output, dir + "\n");

    ASSERT_EQ(symlink(kTool.c_str(), (dir + "/tool").c_str()), 0);
    // The link exists only in the temporary directory, so this starts only if the relative path is
    // resolved there and not in the test's own directory.
    launch.argv = {"./tool", "print", "here"};
    EXPECT_EQ(platform::RunProcess(launch).output, "here\n");
    // The link goes first because rmdir removes only an empty directory.
    unlink((dir + "/tool").c_str());
    rmdir(dir.c_str());
}

TEST(RunProcess, ProgramsThatCannotStartAreReported) {
    for (std::vector<std::string> argv : std::vector<std::vector<std::string>>{
             {"/nonexistent/tool"}, {"no-such-program-anywhere"}, {""}, {}}) {
        auto out = Launch(argv);
        EXPECT_FALSE(out.started);
        EXPECT_NE(out.startError, 0);
    }
    platform::ProcessSpec launch;
    // The program itself is valid here, so the failed start comes from the directory alone.
    launch.argv = {kTool, "print", "x"};
    launch.workingDirectory = "/nonexistent/dir";
    EXPECT_FALSE(platform::RunProcess(launch).started);
}

TEST(RunProcess, AChattyProgramIsDrainedAndKilledAtTheTimeout) {
    const auto begin = std::chrono::steady_clock::now();
    // The wait is long enough for a sanitizer-built tool to start on a busy
    // machine, and far shorter than the tool's sleep.
    auto out = Launch({kTool, "flood", "102400", "30000"}, 3000, true);
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_TRUE(out.started);
    EXPECT_TRUE(out.killed);
    // The capture is expected to stop at 4096 characters, though the tool is asked for 102400.
    EXPECT_EQ(out.output.size(), 4096u);
    EXPECT_LT(took, std::chrono::seconds(15));
}

TEST(RunProcess, AProgramLeftRunningDoesNotHoldTheCaller) {
    const auto begin = std::chrono::steady_clock::now();
    // killOnTimeout is left at its default, which must let the program live on after the 100 ms
    // wait.
    platform::ProcessSpec launch;
    launch.argv = {kTool, "sleep", "8000"};
    launch.waitMs = 100;
    auto out = platform::RunProcess(launch);
    EXPECT_TRUE(out.started);
    EXPECT_FALSE(out.exited);
    EXPECT_FALSE(out.killed);
    // Back after its wait, long before the program ends, however busy the
    // machine.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
}

TEST(RunProcess, NoDescriptorLeaksEitherWay) {
    const int before = OpenDescriptors();
    // The child sees only its three standard descriptors.
    EXPECT_EQ(Launch({kTool, "fds"}).output, "3\n");
    // Together with the launch above and the one below, this covers a normal end, a kill at the
    // timeout and a failed start before the count is compared.
    Launch({kTool, "flood", "10000", "10000"}, 100, true);
    Launch({"/nonexistent/tool"});
    EXPECT_EQ(OpenDescriptors(), before);
}
