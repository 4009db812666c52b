// A bare round trip over a pseudo-terminal pair, what the run's serial
// exchange is set against: the benchmarks of reply latency and of the
// station's own share of a run on a pseudo-terminal measure it in the same
// run.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace benchrun {

// Reads from fd until a line feed has come.
inline void ReadLine(int fd) {
    char c = 0;
    do {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 1000);
        if (::read(fd, &c, 1) != 1) c = 0;
    } while (c != '\n');
}

// Round trips of a query and its reply over a bare pseudo-terminal pair:
// this thread writes on the terminal side, a second one answers on the
// master side. Seconds per round trip.
inline double RawRoundTrip(int count) {
    static constexpr char kCommand[] = "0;POW?\n";
    static constexpr char kReply[] = "-3.5\r\n";
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return 0;
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    std::thread answerer([&] {
        for (int i = 0; i < count; ++i) {
            ReadLine(master);
            [[maybe_unused]] ssize_t n = ::write(master, kReply, sizeof kReply - 1);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        [[maybe_unused]] ssize_t n = ::write(slave, kCommand, sizeof kCommand - 1);
        ReadLine(slave);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
    answerer.join();
    ::close(slave);
    ::close(master);
    return seconds;
}

}  // namespace benchrun
