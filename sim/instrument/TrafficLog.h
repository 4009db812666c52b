// The traffic log of the simulated instruments: one line per command
// received, reply sent or bus event, appended to the file named by
// TELVANO_SIM_LOG (nothing is written when it is not set). Tests read it to
// assert the traffic of a program under test.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace sim {

class TrafficLog {
public:
    // The log named by the environment; opened on first use.
    static TrafficLog& FromEnvironment();

    explicit TrafficLog(const std::string& path);
    ~TrafficLog();
    TrafficLog(const TrafficLog&) = delete;
    TrafficLog& operator=(const TrafficLog&) = delete;

    // "<label> > <command>", "<label> < <reply>", "<label> ! <event>".
    void Received(const std::string& label, const std::string& text) { Line(label, '>', text); }
    void Sent(const std::string& label, const std::string& text) { Line(label, '<', text); }
    void Event(const std::string& label, const std::string& text) { Line(label, '!', text); }

private:
    void Line(const std::string& label, char direction, const std::string& text);
    std::mutex m_mutex;
    std::FILE* m_file = nullptr;
};

// Control characters as C escapes, so every entry stays on one line.
std::string Escape(const std::string& text);

}  // namespace sim
