/*
 * Plays the far end of a serial line through the master of a pseudo-terminal. Open must succeed
 * before bytes can move; Drop closes both ends and leaves the object fit for another Open.
 * ReadUntil may take in more than it returns, and the surplus waits in m_pending, which both
 * reading methods use up before they turn to the system. There is no lock inside, so callers on
 * several threads must keep their calls apart.
 */
#include "sim/PtyLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;

// Rounded up: a wait of less than a millisecond is still a wait, not a
// look that returns at once and makes its caller spin.
int MsLeft(Clock::time_point deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

PtyLine::~PtyLine() { Drop(); }

bool PtyLine::Open(std::string* error) {
    Drop();
    auto fail = [&](const char* what) {
        // The message is made before Drop, whose close calls may change errno.
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        Drop();
        return false;
    };
    // O_NOCTTY keeps the terminal from becoming the process's controlling one. O_CLOEXEC keeps the
    // handle out of programs started from here, where a copy would hold the line up after Drop.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) return fail("posix_openpt");
    // The device end cannot be opened until it has been unlocked.
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) return fail("unlockpt");
    char name[128];
    if (::ptsname_r(m_master, name, sizeof name) != 0) return fail("ptsname");
    m_device = name;
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) return fail("open device end");
    // Raw mode turns off echo, line editing and the translation of line ends, so bytes pass
    // unchanged both ways.
    termios tio{};
    if (::tcgetattr(m_slave, &tio) != 0) return fail("tcgetattr");
    ::cfmakeraw(&tio);
    if (::tcsetattr(m_slave, TCSANOW, &tio) != 0) return fail("tcsetattr");
    // Without blocking, a write to a full line returns with EAGAIN, and Write can keep to its time
    // limit.
    int flags = ::fcntl(m_master, F_GETFL);
    ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK);
    return true;
}

bool PtyLine::Write(const std::string& bytes) {
    size_t done = 0;
    auto deadline = Clock::now() + std::chrono::seconds(5);
    // The system may take only a part at a time, so done marks where to go on. A full line is
    // tried again after up to 10 ms, for about five seconds in all.
    while (m_master >= 0 && done < bytes.size()) {
        ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (Clock::now() > deadline) return false;
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 10);
        } else {
            return false;
        }
    }
    return done == bytes.size();
}

bool PtyLine::Deliver(const std::string& bytes, int timeoutMs) {
    // Counted before the write: with 3 bytes waiting and 5 to send, the wait is for 8.
    const size_t target = AtDevice() + bytes.size();
    if (!Write(bytes)) return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (AtDevice() < target) {
        if (m_slave < 0 || Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

size_t PtyLine::AtDevice() const {
    int count = 0;
    if (m_slave < 0 || ::ioctl(m_slave, FIONREAD, &count) != 0 || count < 0) return 0;
    return static_cast<size_t>(count);
}

std::string PtyLine::Read(size_t max, int timeoutMs, int quietMs) {
    // Bytes left over from ReadUntil come first and count towards max.
    std::string out = m_pending.substr(0, max);
    m_pending.erase(0, out.size());
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_master >= 0 && out.size() < max) {
        // The full timeout applies only until something is there; from then on a pause of quietMs
        // ends the read.
        int wait = out.empty() ? MsLeft(deadline) : quietMs;
        pollfd p{m_master, POLLIN, 0};
        int r = ::poll(&p, 1, wait);
        if (r <= 0 || !(p.revents & POLLIN)) break;
        char buf[4096];
        ssize_t n = ::read(m_master, buf, std::min(sizeof buf, max - out.size()));
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
        // Keeps a steady trickle, which never pauses for quietMs, from holding the caller much
        // past its time.
        if (Clock::now() > deadline + std::chrono::milliseconds(quietMs)) break;
    }
    return out;
}

std::string PtyLine::ReadUntil(char end, int timeoutMs) {
    std::string out;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // With "AB\rCD" pending and '\r' as the end, "AB\r" is returned and "CD" stays. Without a
        // match everything pending moves to out, which makes room for the next read.
        size_t at = m_pending.find(end);
        if (at != std::string::npos) {
            out += m_pending.substr(0, at + 1);
            m_pending.erase(0, at + 1);
            return out;
        }
        out += m_pending;
        m_pending.clear();
        int left = MsLeft(deadline);
        if (left == 0 || m_master < 0) return out;
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, left) <= 0 || !(p.revents & POLLIN)) return out;
        char buf[4096];
        ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0) return out;
        // Keep what came before `end` in out, the rest for the next call.
        m_pending.assign(buf, static_cast<size_t>(n));
    }
}

void PtyLine::Discard() {
    // These bytes have already left the system's buffer, so the flush below would not reach them.
    m_pending.clear();
    if (m_master >= 0) ::tcflush(m_master, TCIFLUSH);
}

void PtyLine::Drop() {
    if (m_slave >= 0) ::close(m_slave);
    if (m_master >= 0) ::close(m_master);
    // The -1 marks both ends as closed, so a second Drop does nothing. The device path keeps its
    // last value.
    m_slave = m_master = -1;
    m_pending.clear();
}

}  // namespace sim
