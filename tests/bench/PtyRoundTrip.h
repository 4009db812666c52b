// A bare round trip over a pseudo-terminal pair, what the run's serial
// exchange is set against: the benchmark of reply latency measures it in
// the same run.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace benchrun {

// Reads from fd until a line feed has come: each read takes all that has
// come, as the least a program would do (a read per byte would make the
// bare round trip slower than it need be, and the program beside it look
// faster than it is).
inline void ReadLine(int fd) {
    char buffer[256];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0) return;  // nothing came within a second
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0 || std::memchr(buffer, '\n', static_cast<size_t>(n))) return;
    }
}

// Round trips of a query and its reply over a bare pseudo-terminal pair:
// this thread writes on the terminal side, a second one answers on the
// master side. Seconds per round trip; a first trip, while the answering
// thread starts, is not counted.
inline double RawRoundTrip(int count) {
    static constexpr char kCommand[] = "0;POW?\n";
    static constexpr char kReply[] = "-3.5\r\n";
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master < 0) return 0;
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return 0;
    }
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        ::close(master);
        return 0;
    }
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    std::thread answerer([&] {
        for (int i = 0; i <= count; ++i) {
            ReadLine(master);
            [[maybe_unused]] ssize_t n = ::write(master, kReply, sizeof kReply - 1);
        }
    });
    auto trip = [slave] {
        [[maybe_unused]] ssize_t n = ::write(slave, kCommand, sizeof kCommand - 1);
        ReadLine(slave);
    };
    trip();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) trip();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
    answerer.join();
    ::close(slave);
    ::close(master);
    return seconds;
}

}  // namespace benchrun
