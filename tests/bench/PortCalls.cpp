// The program's library calls poll, read, write and tcflush through the
// dynamic linker, so these definitions in the benchmark program stand in
// for the system's for it: they pass every call on to the system's and time
// those of the run's thread on its port.
#include "tests/bench/PortCalls.h"

#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <vector>

extern "C" int __poll(struct pollfd* fds, nfds_t count, int timeout);
extern "C" ssize_t __read(int fd, void* buffer, size_t count);
extern "C" ssize_t __write(int fd, const void* buffer, size_t count);

namespace {

using Clock = std::chrono::steady_clock;

// One kind of call: the times of as many calls as a run of every plug-in
// makes, kept in place (a time is written while the run goes, and read
// once the run has ended).
class CallTimes {
public:
    CallTimes() : m_times(kMostCalls) {}
    void Reset() { m_count = 0; }
    void Add(Clock::duration d) {
        const size_t i = m_count.load(std::memory_order_relaxed);
        m_count.store(i + 1, std::memory_order_relaxed);
        if (i < m_times.size()) m_times[i] = std::chrono::duration<double>(d).count();
    }
    benchrun::PortCall Figures() const {
        benchrun::PortCall call;
        call.count = m_count;
        std::vector<double> times(m_times.begin(), m_times.begin() + static_cast<std::ptrdiff_t>(
                                                                       std::min<size_t>(m_count, m_times.size())));
        for (double t : times) call.seconds += t;
        if (!times.empty()) {
            auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
            std::nth_element(times.begin(), middle, times.end());
            call.medianSeconds = *middle;
        }
        return call;
    }

private:
    static constexpr size_t kMostCalls = 400'000;
    std::vector<double> m_times;
    std::atomic<size_t> m_count{0};
};

std::atomic<int> g_timedWake{-1};
std::atomic<int> g_port{-1};
std::atomic<unsigned> g_generation{0};
CallTimes g_waits, g_writes, g_dataReads, g_emptyReads, g_purges;
// The timing round in which this thread last waited for the port.
thread_local unsigned t_timedIn = 0;

bool OnTimedPort(int fd) { return t_timedIn == g_generation.load(std::memory_order_relaxed) && fd == g_port; }

}  // namespace

// A wait for a port's input is the one poll of two descriptors whose first
// is the run's wake-up (platform::WaitForInputOrWake). The system's header
// marks the descriptors as written only, though poll reads them first.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern "C" int poll(struct pollfd* fds, nfds_t count, int timeout) {
    const int wake = g_timedWake.load(std::memory_order_relaxed);
    if (count != 2 || wake < 0 || fds[0].fd != wake) return __poll(fds, count, timeout);
    const unsigned generation = g_generation.load(std::memory_order_relaxed);
    t_timedIn = generation;
    g_port = fds[1].fd;
    const auto start = Clock::now();
    const int result = __poll(fds, count, timeout);
    g_waits.Add(Clock::now() - start);
    return result;
}

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    if (!OnTimedPort(fd)) return __write(fd, buffer, count);
    const auto start = Clock::now();
    const ssize_t result = __write(fd, buffer, count);
    g_writes.Add(Clock::now() - start);
    return result;
}

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    if (!OnTimedPort(fd)) return __read(fd, buffer, count);
    const auto start = Clock::now();
    const ssize_t result = __read(fd, buffer, count);
    const int error = errno;
    (result > 0 ? g_dataReads : g_emptyReads).Add(Clock::now() - start);
    errno = error;
    return result;
}

extern "C" int tcflush(int fd, int queue) {
    using Flush = int (*)(int, int);
    static const Flush system = reinterpret_cast<Flush>(::dlsym(RTLD_NEXT, "tcflush"));
    if (!OnTimedPort(fd)) return system(fd, queue);
    const auto start = Clock::now();
    const int result = system(fd, queue);
    g_purges.Add(Clock::now() - start);
    return result;
}

namespace benchrun {

void TimePortCallsWith(int wakeDescriptor) {
    g_timedWake = -1;
    g_port = -1;
    for (CallTimes* times : {&g_waits, &g_writes, &g_dataReads, &g_emptyReads, &g_purges}) times->Reset();
    ++g_generation;
    g_timedWake = wakeDescriptor;
}

PortCalls PortCallsSoFar() {
    return {g_waits.Figures(), g_writes.Figures(), g_dataReads.Figures(), g_emptyReads.Figures(),
            g_purges.Figures()};
}

}  // namespace benchrun
