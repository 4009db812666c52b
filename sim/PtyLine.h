// The far end of a simulated serial line: the master side of a
// pseudo-terminal whose device path the program opens as its serial port.
// The line keeps a handle on its own device end as well, so the program may
// close and reopen the port without the line hanging up.
#pragma once

#include <cstddef>
#include <string>

namespace sim {

class PtyLine {
public:
    PtyLine() = default;
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    // Creates the pseudo-terminal in raw mode. False, with the reason in
    // *error, when the system has none to give.
    bool Open(std::string* error = nullptr);
    bool IsOpen() const { return m_master >= 0; }
    // The device the program opens (/dev/pts/N).
    const std::string& DevicePath() const { return m_device; }

    bool Write(const std::string& bytes);
    // Writes the bytes and returns once they have arrived at the device end,
    // where the program's port takes them in at its next look (the system
    // hands them across a little later than the write, and on a busy
    // machine much later); false when they have not after timeoutMs. For a
    // few bytes at a time, while nothing else reads the device end.
    bool Deliver(const std::string& bytes, int timeoutMs = 60000);
    // Bytes at the device end that the program's port has not taken in.
    size_t AtDevice() const;
    // What arrives within timeoutMs (at most max bytes); returns as soon as
    // something has arrived and the line then stays quiet for quietMs.
    std::string Read(size_t max, int timeoutMs, int quietMs = 5);
    // Bytes up to and including the first `end`, waiting at most timeoutMs;
    // what came when the time ran out otherwise.
    std::string ReadUntil(char end, int timeoutMs);
    // Drops what the program has written and not yet been read.
    void Discard();

    // Hangs the line up: both ends held here are closed, so the program's
    // port sees the line gone.
    void Drop();

    int MasterFd() const { return m_master; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_device;
    std::string m_pending;  // read past a ReadUntil end
};

}  // namespace sim
