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

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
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

// Bare round trips measured alongside a run, in short bursts at a slow
// pace: on a shared machine the time of a round trip drifts with the load,
// so one measured only before or after a run of half a minute may be far
// from what the run met. A burst keeps its two threads busy for a few
// milliseconds every quarter second.
class RoundTripsAlongside {
public:
    RoundTripsAlongside() : m_thread([this] { Sample(); }) {}
    ~RoundTripsAlongside() { Stop(); }
    RoundTripsAlongside(const RoundTripsAlongside&) = delete;
    RoundTripsAlongside& operator=(const RoundTripsAlongside&) = delete;

    // Ends the sampling; the round trip the run met on average, in seconds.
    // That is the bursts' harmonic mean: a burst stands for a stretch of
    // the run's time, and in a stretch where round trips are slow the run
    // makes fewer of them.
    double Stop() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable()) m_thread.join();
        return m_inverseSum > 0 ? m_bursts / m_inverseSum : 0;
    }
    int Bursts() const { return m_bursts; }
    // The slowest burst's round trip against the quickest one's.
    double Spread() const { return m_quickest > 0 ? m_slowest / m_quickest : 0; }

private:
    static constexpr int kTripsPerBurst = 20;

    void Sample() {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            lock.unlock();
            const double trip = RawRoundTrip(kTripsPerBurst);
            lock.lock();
            if (trip > 0) {
                m_inverseSum += 1 / trip;
                ++m_bursts;
                m_slowest = std::max(m_slowest, trip);
                m_quickest = m_quickest > 0 ? std::min(m_quickest, trip) : trip;
            }
            m_changed.wait_for(lock, std::chrono::milliseconds(250), [this] { return m_stop; });
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    double m_inverseSum = 0, m_slowest = 0, m_quickest = 0;
    int m_bursts = 0;
    std::thread m_thread;
};

}  // namespace benchrun
