// The processor time of threads of this process over a span, in
// nanoseconds: each thread is read at both ends from its scheduler
// statistics (/proc/self/task/<id>/schedstat, its time on a processor
// summed by the scheduler), held open across the span, so that a thread
// that ended fails its reading and a thread id the system gave to a new
// thread meanwhile is another file. A thread is known by its id and its
// start time, as ids come round again. A thread that came or went within
// the span was not there for the whole of it: it is named, never counted.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace benchrun {

// A thread of this process: its id and its start, in clock ticks since the
// system started.
struct ThreadId {
    long tid = 0;
    unsigned long long start = 0;
    auto operator<=>(const ThreadId&) const = default;
};

// The start of thread tid; 0 when it is gone.
inline unsigned long long ThreadStart(long tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // The fields after the command's name, which is in parentheses and may
    // hold anything; the start is the 22nd field of the line.
    const size_t name = stat.rfind(')');
    if (name == std::string::npos) return 0;
    const char* p = stat.c_str() + name + 1;
    for (int field = 3; field < 22 && *p; ++field) {
        while (*p == ' ') ++p;
        while (*p && *p != ' ') ++p;
    }
    return std::strtoull(p, nullptr, 10);
}

// This process's threads now.
inline std::set<ThreadId> Threads() {
    std::set<ThreadId> threads;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        const long tid = std::stol(entry.path().filename().string());
        if (const unsigned long long start = ThreadStart(tid)) threads.insert({tid, start});
    }
    return threads;
}

inline std::set<ThreadId> Without(const std::set<ThreadId>& threads, const std::set<ThreadId>& others) {
    std::set<ThreadId> rest;
    for (const ThreadId& t : threads)
        if (!others.count(t)) rest.insert(t);
    return rest;
}

// "thread 1234 (name)", its name as the system has it.
inline std::string Named(const ThreadId& thread) {
    std::ifstream in("/proc/self/task/" + std::to_string(thread.tid) + "/comm");
    std::string name;
    std::getline(in, name);
    return "thread " + std::to_string(thread.tid) + (name.empty() ? "" : " (" + name + ")");
}

// The threads given, read when it is made; Read reads them again.
class ThreadClocks {
public:
    struct Reading {
        int64_t nanoseconds = 0;  // the threads' time on a processor since the first reading
        std::string fault;        // a thread that came or went, named; empty when none did
        std::set<ThreadId> read;  // the threads read at both ends: those the time is of
    };

    explicit ThreadClocks(const std::set<ThreadId>& threads) {
        for (const ThreadId& thread : threads) {
            const std::string path = "/proc/self/task/" + std::to_string(thread.tid) + "/schedstat";
            Clock clock{::open(path.c_str(), O_RDONLY | O_CLOEXEC), -1, Named(thread)};
            // Opened after the thread was listed: it is the same only if it
            // still started then.
            if (clock.fd >= 0 && ThreadStart(thread.tid) == thread.start) clock.first = Nanoseconds(clock.fd);
            if (clock.first < 0) Note(clock.name + " went before the first reading");
            m_clocks.emplace(thread, clock);
        }
    }
    ~ThreadClocks() {
        for (auto& [thread, clock] : m_clocks)
            if (clock.fd >= 0) ::close(clock.fd);
    }
    ThreadClocks(const ThreadClocks&) = delete;
    ThreadClocks& operator=(const ThreadClocks&) = delete;

    // The threads of `now` not read at first and not among `others` came
    // since: the first of them is named, as is the first that went.
    void NoteCame(const std::set<ThreadId>& now, const std::set<ThreadId>& others) {
        for (const ThreadId& thread : Without(now, others))
            if (!m_clocks.count(thread)) return Note(Named(thread) + " came after the first reading");
    }

    Reading Read() {
        Reading reading;
        for (const auto& [thread, clock] : m_clocks) {
            if (clock.first < 0) continue;
            const int64_t now = Nanoseconds(clock.fd);
            if (now < 0) {
                Note(clock.name + " went after the first reading");
                continue;
            }
            reading.nanoseconds += now - clock.first;
            reading.read.insert(thread);
        }
        reading.fault = m_fault;
        return reading;
    }

private:
    struct Clock {
        int fd = -1;
        int64_t first = -1;
        std::string name;  // Named, while the thread was there
    };

    // The first field of a thread's schedstat; -1 once the thread has ended.
    static int64_t Nanoseconds(int fd) {
        char text[128];
        const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
        if (n <= 0) return -1;
        text[n] = '\0';
        return std::strtoll(text, nullptr, 10);
    }
    void Note(const std::string& fault) {
        if (m_fault.empty()) m_fault = fault;
    }

    std::map<ThreadId, Clock> m_clocks;
    std::string m_fault;
};

}  // namespace benchrun
