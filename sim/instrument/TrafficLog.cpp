/*
 * Appends one escaped line per entry to a file, under a lock so that entries from several threads
 * do not mix; without an open file the entries are dropped.
 */
#include "sim/instrument/TrafficLog.h"

#include <cstdlib>

namespace sim {

TrafficLog& TrafficLog::FromEnvironment() {
    // The variable is read once, on the first call; changing it later has no effect on this log.
    static TrafficLog log([] {
        const char* path = std::getenv("TELVANO_SIM_LOG");
        return std::string(path ? path : "");
    }());
    return log;
}

TrafficLog::TrafficLog(const std::string& path) {
    if (!path.empty()) m_file = std::fopen(path.c_str(), "a");
}

TrafficLog::~TrafficLog() {
    if (m_file) std::fclose(m_file);
}

void TrafficLog::Line(const std::string& label, char direction, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_file) return;
    std::fprintf(m_file, "%s %c %s\n", label.c_str(), direction, Escape(text).c_str());
    std::fflush(m_file);  // readable by a test while the program still runs
}

std::string Escape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default:
                // Byte 0x1B becomes \x1B. Bytes from 0x80 up pass unchanged, which needs c to be
                // unsigned: as negative chars they would count as below 0x20.
                if (c < 0x20 || c == 0x7F) {
                    static const char hex[] = "0123456789ABCDEF";
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

}  // namespace sim
