/*
 * Splits command lines into words and runs a program by fork and execv, waiting for it within a
 * time limit. RunProcess finds the program and makes the pipes before the fork; the child then
 * sets up its group, signals, folder and descriptors and calls execv. Two pipes lead back: one
 * carries the errno of a failed start, the other the captured output, which is drained between
 * checks for the program's end. What happened is gathered in one ProcessOutcome, handed by
 * reference to the helpers that fill it.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform {

// A quote may open or close in mid-word: a "b c"d gives the words a and b cd. A quote left open
// runs to the end of the line.
std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Set by the quote itself, so that an empty pair still counts as a word although no
            // character was added.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

namespace {

using Clock = std::chrono::steady_clock;

// The program's path as execv wants it; empty when a bare name is not found.
std::string ResolveProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // With <= the last entry is taken even when it is empty; start then passes the size and the
    // loop ends. An empty PATH gives one empty entry, which is skipped.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // An empty entry would mean the current folder: never searched.
        if (!dir.empty()) {
            std::string candidate = dir + "/" + name;
            struct stat st {};
            if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

// The descriptor becomes -1, so a second call does nothing instead of closing a number that may
// have been reused.
void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// Everything above the standard descriptors is closed by the exec; the
// error pipe must stay open until then, so it is marked rather than closed.
void MarkDescriptorsCloseOnExec() {
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
    struct rlimit rl {};
    long max = getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY
                   ? static_cast<long>(rl.rlim_cur)
                   : 65536;
    // Reached when close_range fails: each possible number is marked, and fcntl merely fails on
    // those not open.
    for (long fd = 3; fd < max; ++fd) fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
}

[[noreturn]] void RunChild(const std::string& program, const std::vector<char*>& argv,
                           const std::string& dir, int nullFd, int outFd, int errPipe) {
    // A group of its own, numbered as the child's pid, lets RunProcess kill the program's
    // descendants in that group too.
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    // A signal mask and an ignored SIGPIPE would both outlast the exec, so they are reset here.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    int error = 0;
    if (!dir.empty() && chdir(dir.c_str()) != 0) error = errno;
    if (error == 0) {
        const int out = outFd >= 0 ? outFd : nullFd;
        // Copies made by dup2 do not inherit close-on-exec, so 0, 1 and 2 stay open in the
        // program.
        if (dup2(nullFd, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) error = errno;
    }
    if (error == 0) {
        MarkDescriptorsCloseOnExec();
        execv(program.c_str(), argv.data());
        error = errno;
    }
    ssize_t ignored = write(errPipe, &error, sizeof error);
    (void)ignored;
    // Unlike exit, _exit runs no exit handlers and flushes no stdio buffers copied from the
    // parent.
    _exit(127);
}

// Reads what the pipe holds now; false at its end or on an error.
bool DrainOnce(int fd, const ProcessSpec& launch, ProcessOutcome& out) {
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // With a limit of 4096 and 4000 bytes held, a read of 500 adds 96 and drops 404;
            // reading goes on so that the pipe empties.
            size_t room = launch.outputLimit > out.output.size() ? launch.outputLimit - out.output.size() : 0;
            out.output.append(buffer, std::min(room, static_cast<size_t>(n)));
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
        out.readError = true;
        return false;
    }
}

// A program ended by a signal counts as exited, but exitStatus keeps its -1.
void RecordExit(int status, ProcessOutcome& out) {
    out.exited = true;
    if (WIFEXITED(status)) out.exitStatus = WEXITSTATUS(status);
}

}  // namespace

ProcessOutcome RunProcess(const ProcessSpec& launch) {
    ProcessOutcome out;
    if (launch.argv.empty() || launch.argv[0].empty()) {
        out.startError = ENOENT;
        return out;
    }
    const std::string program = ResolveProgram(launch.argv[0]);
    if (program.empty()) {
        out.startError = ENOENT;
        return out;
    }
    std::vector<char*> argv;
    // The pointers refer to the strings in launch, which outlive the fork; execv needs the closing
    // null pointer.
    for (const std::string& word : launch.argv) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
    int errPipe[2] = {-1, -1};
    int outPipe[2] = {-1, -1};
    if (nullFd < 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        out.startError = errno;
        CloseFd(nullFd);
        return out;
    }
    if (launch.captureOutput && pipe2(outPipe, O_CLOEXEC) != 0) {
        out.pipeError = true;
        // A failed output pipe does not stop the start: with -1 here the child writes to
        // /dev/null.
        outPipe[0] = outPipe[1] = -1;
    }

    const pid_t pid = fork();
    if (pid == 0) RunChild(program, argv, launch.workingDirectory, nullFd, outPipe[1], errPipe[1]);
    // Saved at once, as the closes below may change errno.
    const int forkError = errno;
    CloseFd(nullFd);
    // The parent's write ends must go, or the reads would never see the end of either pipe.
    CloseFd(errPipe[1]);
    CloseFd(outPipe[1]);
    if (pid < 0) {
        out.startError = forkError;
        CloseFd(errPipe[0]);
        CloseFd(outPipe[0]);
        return out;
    }

    // The error pipe closes with a successful exec, or brings the reason.
    int childError = 0;
    ssize_t n;
    do {
        n = read(errPipe[0], &childError, sizeof childError);
    } while (n < 0 && errno == EINTR);
    CloseFd(errPipe[0]);
    // A whole int means the child failed before or in execv, so it is reaped here; a read of 0
    // bytes means that the exec closed the pipe.
    if (n == static_cast<ssize_t>(sizeof childError)) {
        waitpid(pid, nullptr, 0);
        CloseFd(outPipe[0]);
        out.startError = childError;
        return out;
    }
    out.started = true;

    // DrainOnce reads until EAGAIN and would block without this. Only the read end changes; the
    // program's writes still block as usual.
    if (outPipe[0] >= 0) fcntl(outPipe[0], F_SETFL, fcntl(outPipe[0], F_GETFL) | O_NONBLOCK);
    const auto deadline = Clock::now() + std::chrono::milliseconds(launch.waitMs);
    int status = 0;
    for (;;) {
        // Checked before the deadline, so even a waitMs of 0 looks once for an ended program.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            RecordExit(status, out);
            break;
        }
        const auto now = Clock::now();
        if (now >= deadline) break;
        // The cast cuts off fractions, so 1 is added: 0.4 ms left gives a slice of 1, not a busy
        // loop of 0; 25 ms left gives 10.
        const int slice = static_cast<int>(std::min<long long>(
            10, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1));
        if (outPipe[0] >= 0) {
            struct pollfd pfd {outPipe[0], POLLIN, 0};
            // At its end the pipe is closed here, as poll would return at once from then on; later
            // rounds sleep instead.
            if (poll(&pfd, 1, slice) > 0 && !DrainOnce(outPipe[0], launch, out)) CloseFd(outPipe[0]);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(slice));
        }
    }

    if (!out.exited) {
        if (launch.killOnTimeout) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            out.exited = true;
            out.killed = true;
        } else {
            // Left running: reaped when it ends, so it leaves no zombie.
            std::thread([pid] {
                int ignored;
                while (waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        }
    }
    // What the program wrote before it ended; a descendant that still holds
    // the pipe open is not waited for.
    if (outPipe[0] >= 0) DrainOnce(outPipe[0], launch, out);
    CloseFd(outPipe[0]);
    return out;
}

}  // namespace platform
