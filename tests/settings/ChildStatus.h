// The end of a child process a test forked to run the program's code under
// limits of its own (a file-size limit, a kill in the middle of a save).
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

// The child's status once it has ended; nothing, with the child killed, when
// it has not ended within timeoutMs (far above what its few writes take), so
// that a child that hangs fails its test by name instead of holding it.
inline std::optional<int> ChildStatus(pid_t child, int timeoutMs = 30000) {
    const auto hung = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return status;
        if (ended < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() > hung) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
