#include "platform/serialport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "platform/serialbaud.h"
#include "platform/wakeevent.h"

namespace platform {

namespace {

struct BaudEntry {
    DWORD baud;
    speed_t code;
};

constexpr BaudEntry kBaudTable[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000},
};

bool BaudCode(DWORD baud, speed_t* code) {
    for (const auto& e : kBaudTable)
        if (e.baud == baud) { *code = e.code; return true; }
    return false;
}

bool BaudFromCode(speed_t code, DWORD* baud) {
    for (const auto& e : kBaudTable)
        if (e.code == code) { *baud = e.baud; return true; }
    return false;
}

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// How long a look that took in all the device held may stand for a count:
// about the time one call of the port takes itself, so a count served from
// it is as current as one that looked.
constexpr auto kFreshLook = std::chrono::microseconds(500);

// The device ends of pseudo-terminals (the current kind and the old one).
bool IsPseudoTerminal(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned kind = major(st.st_rdev);
    return (kind >= 136 && kind <= 143) || kind == 3;
}

// Waits for the descriptor, at most ms (negative: without limit).
int WaitFor(int fd, short events, int64_t ms) {
    pollfd p{fd, events, 0};
    int timeout = ms < 0 ? -1 : static_cast<int>(std::min<int64_t>(ms, 60'000));
    int r;
    do r = ::poll(&p, 1, timeout);
    while (r < 0 && errno == EINTR);
    return r;
}

}  // namespace

bool ApplyModeText(const char* text, SerialMode* mode) {
    if (!text || !mode) return false;
    std::vector<std::string> fields;
    std::string field;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            size_t a = field.find_first_not_of(' ');
            size_t b = field.find_last_not_of(' ');
            fields.push_back(a == std::string::npos ? std::string() : field.substr(a, b - a + 1));
            field.clear();
            if (*p == '\0') break;
        } else {
            field += *p;
        }
    }
    if (fields.size() < 4 || fields.size() > 5) return false;

    SerialMode m = *mode;
    const std::string& baud = fields[0];
    if (baud.empty() || baud.size() > 9 || baud.find_first_not_of("0123456789") != std::string::npos) return false;
    m.baudRate = static_cast<DWORD>(std::stoul(baud));
    if (m.baudRate == 0) return false;

    const std::string& parity = fields[1];
    if (parity.size() != 1) return false;
    switch (parity[0]) {
        case 'N': case 'n': m.parity = Parity::None; break;
        case 'E': case 'e': m.parity = Parity::Even; break;
        case 'O': case 'o': m.parity = Parity::Odd; break;
        case 'M': case 'm': m.parity = Parity::Mark; break;
        default: return false;
    }

    const std::string& data = fields[2];
    if (data.size() != 1 || data[0] < '5' || data[0] > '8') return false;
    m.dataBits = static_cast<BYTE>(data[0] - '0');

    const std::string& stop = fields[3];
    if (stop == "1") m.stopBits = StopBits::One;
    else if (stop == "1.5") m.stopBits = StopBits::OneAndHalf;
    else if (stop == "2") m.stopBits = StopBits::Two;
    else return false;

    m.handshake = Handshake::None;
    if (fields.size() == 5) {
        const std::string& hs = fields[4];
        if (hs == "x" || hs == "X") m.handshake = Handshake::XonXoff;
        else if (hs == "p" || hs == "P") m.handshake = Handshake::RtsCts;
        else return false;
    }
    *mode = m;
    return true;
}

std::unique_ptr<SerialPort> SerialPort::Open(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return std::unique_ptr<SerialPort>();
    };
    if (path.empty()) return fail("no device");
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(errno == EBUSY ? "in use" : std::strerror(errno));
    termios tio{};
    if (!::isatty(fd) || ::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return fail("not a serial device");
    }
    // Nobody else may open the port while we hold it: the lock keeps out
    // everyone who asks for it (also with full rights), the exclusive mode
    // every other opener without them.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return fail("in use");
    }
    if (::ioctl(fd, TIOCEXCL) != 0) {
        std::string why = std::strerror(errno);
        ::close(fd);
        return fail(why);
    }
    // Raw at once: no echo or line editing may touch the first bytes.
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // One byte minimum: with nothing there a non-blocking read then says
    // "try again", while a read of 0 bytes means the line has hung up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        std::string why = std::strerror(errno);
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        return fail(why);
    }
    return std::unique_ptr<SerialPort>(new SerialPort(fd, path, IsPseudoTerminal(fd)));
}

SerialPort::~SerialPort() {
    // The exclusive claim stays on the device while anyone holds it open;
    // give it up so the next opening (ours or another program's) succeeds.
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
}

bool SerialPort::GetMode(SerialMode* mode) const {
    termios tio{};
    if (!mode || m_failed || ::tcgetattr(m_fd, &tio) != 0) return false;
    SerialMode m;
    if (!BaudFromCode(::cfgetospeed(&tio), &m.baudRate)) {
        uint32_t baud = 0;
        if (detail::GetCustomBaud(m_fd, &baud) && baud != 0) m.baudRate = baud;
    }
    if (!(tio.c_cflag & PARENB)) m.parity = Parity::None;
    else if ((tio.c_cflag & CMSPAR) && (tio.c_cflag & PARODD)) m.parity = Parity::Mark;
    else if (tio.c_cflag & CMSPAR) m.parity = Parity::None;  // space parity is not offered
    else m.parity = (tio.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
    switch (tio.c_cflag & CSIZE) {
        case CS5: m.dataBits = 5; break;
        case CS6: m.dataBits = 6; break;
        case CS7: m.dataBits = 7; break;
        default: m.dataBits = 8; break;
    }
    m.stopBits = (tio.c_cflag & CSTOPB) ? StopBits::Two : StopBits::One;
    if (tio.c_cflag & CRTSCTS) m.handshake = Handshake::RtsCts;
    else if (tio.c_iflag & (IXON | IXOFF)) m.handshake = Handshake::XonXoff;
    else m.handshake = Handshake::None;
    m.eventChar = m_eventChar;
    int lines = 0;
    m.dtrOn = ::ioctl(m_fd, TIOCMGET, &lines) != 0 || (lines & TIOCM_DTR) != 0;
    *mode = m;
    return true;
}

bool SerialPort::SetMode(const SerialMode& mode, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = m_path + ": " + why;
        return false;
    };
    if (m_failed) return fail("the device has failed");
    if (mode.dataBits < 5 || mode.dataBits > 8) return fail("data bits must be 5 to 8");
    if (mode.eventChar < -1 || mode.eventChar > 255) return fail("bad event character");
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0) return fail(ErrnoText("reading the mode"));
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // One byte minimum: with nothing there a non-blocking read then says
    // "try again", while a read of 0 bytes means the line has hung up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;

    tio.c_cflag &= ~CSIZE;
    static constexpr tcflag_t kSize[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag |= kSize[mode.dataBits - 5];

    tio.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (mode.parity) {
        case Parity::None: break;
        case Parity::Even: tio.c_cflag |= PARENB; break;
        case Parity::Odd: tio.c_cflag |= PARENB | PARODD; break;
        case Parity::Mark: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    }
    // A UART sends one and a half stop bits for "two" at five data bits;
    // termios has no separate setting for it.
    if (mode.stopBits == StopBits::One) tio.c_cflag &= ~CSTOPB;
    else tio.c_cflag |= CSTOPB;

    tio.c_cflag &= ~CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (mode.handshake == Handshake::RtsCts) tio.c_cflag |= CRTSCTS;
    else if (mode.handshake == Handshake::XonXoff) tio.c_iflag |= IXON | IXOFF;

    speed_t code;
    bool custom = !BaudCode(mode.baudRate, &code);
    if (custom) code = B38400;  // placeholder, replaced by the free speed below
    if (mode.baudRate == 0) return fail("baud rate 0");
    ::cfsetispeed(&tio, code);
    ::cfsetospeed(&tio, code);
    m_lookFresh = false;
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) return fail(ErrnoText("setting the mode"));
    if (custom && !detail::SetCustomBaud(m_fd, mode.baudRate))
        return fail("baud rate " + std::to_string(mode.baudRate) + " not supported");

    // Pseudo-terminals have no modem lines; only a real port can refuse.
    int dtr = TIOCM_DTR;
    ::ioctl(m_fd, mode.dtrOn ? TIOCMBIS : TIOCMBIC, &dtr);
    m_eventChar = mode.eventChar;
    return true;
}

void SerialPort::SetInputQueueSize(DWORD bytes) { m_rxCapacity = std::max<DWORD>(bytes, 16); }

bool SerialPort::Fill() {
    m_lookFresh = false;
    if (m_failed) return false;
    BYTE chunk[4096];
    auto emptied = [this] {
        m_lookFresh = true;
        m_lookedAt = Clock::now();
        return true;
    };
    while (m_rx.size() < m_rxCapacity) {
        size_t want = std::min(sizeof chunk, m_rxCapacity - m_rx.size());
        ssize_t n = ::read(m_fd, chunk, want);
        if (n > 0) {
            m_rx.insert(m_rx.end(), chunk, chunk + n);
            // Less than asked for is all the device held: asking again at
            // once would only cost another call that finds nothing.
            if (static_cast<size_t>(n) < want) return emptied();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return emptied();
        // End of file or an I/O error: the line is gone (hang-up, unplugged,
        // the other end of a pseudo-terminal closed).
        m_failed = true;
        return false;
    }
    // The queue is full: the device may hold more.
    return true;
}

bool SerialPort::StillOpen() {
    Fill();
    return !m_failed;
}

bool SerialPort::TakeFreshLook() {
    const bool fresh = m_lookFresh && !m_failed && Clock::now() - m_lookedAt < kFreshLook;
    m_lookFresh = false;
    return fresh;
}

DWORD SerialPort::TakeQueued(BYTE* out, DWORD n) {
    DWORD k = static_cast<DWORD>(std::min<size_t>(n, m_rx.size()));
    if (k == 0) return 0;
    std::copy(m_rx.begin(), m_rx.begin() + k, out);
    m_rx.erase(m_rx.begin(), m_rx.begin() + k);
    m_scanned -= std::min<size_t>(k, m_scanned);
    return k;
}

bool SerialPort::Purge(DWORD flags) {
    if (m_failed) return false;
    bool ok = true;
    // Only what still waits to be sent is dropped. (A pseudo-terminal has
    // no such queue; flushing it would throw away what the other end has
    // not read yet.)
    int unsent = 0;
    if ((flags & PURGE_TXCLEAR) && !m_sendsAtOnce && !m_outputDrained && ::ioctl(m_fd, TIOCOUTQ, &unsent) == 0 &&
        unsent > 0)
        ok = ::tcflush(m_fd, TCOFLUSH) == 0;
    if (flags & PURGE_RXCLEAR) {
        const bool flushed = ::tcflush(m_fd, TCIFLUSH) == 0;
        ok = flushed && ok;
        m_rx.clear();
        m_scanned = 0;
        // The device holds nothing now, as after a look that took it all.
        m_lookFresh = flushed;
        m_lookedAt = Clock::now();
    }
    return ok;
}

DWORD SerialPort::InputQueue() {
    // A fresh look left nothing with the device.
    const bool fresh = TakeFreshLook();
    if (!fresh) Fill();
    m_lookFresh = false;  // one count from a look: the next one looks again
    // The device holds more only when the queue stopped taking it in.
    int waiting = 0;
    if (fresh || m_failed || m_rx.size() < m_rxCapacity || ::ioctl(m_fd, FIONREAD, &waiting) != 0) waiting = 0;
    return static_cast<DWORD>(m_rx.size()) + static_cast<DWORD>(std::max(waiting, 0));
}

bool SerialPort::ClearError(DWORD* errors, ComStat* stat) {
    if (errors) *errors = 0;
    ComStat s;
    s.inQueue = InputQueue();
    int out = 0;
    if (!m_failed && !m_outputDrained && ::ioctl(m_fd, TIOCOUTQ, &out) == 0 && out > 0)
        s.outQueue = static_cast<DWORD>(out);
    if (stat) *stat = s;
    return !m_failed;
}

bool SerialPort::Write(const void* data, DWORD n, DWORD* written, DWORD timeoutMs) {
    const BYTE* p = static_cast<const BYTE*>(data);
    DWORD done = 0;
    m_lookFresh = false;  // the answer may be on its way
    // The bound's clock is read only once the device makes the write wait,
    // or the bytes are to be seen leaving the port: most writes take their
    // bytes at once and need none. The calls before cannot block, so the
    // bound starts later only by the little they took.
    Clock::time_point start;
    bool started = false;
    auto since = [&] {
        if (!started) {
            start = Clock::now();
            started = true;
        }
        return MsSince(start);
    };
    while (done < n && !m_failed) {
        ssize_t k = ::write(m_fd, p + done, n - done);
        if (k > 0) {
            done += static_cast<DWORD>(k);
            continue;
        }
        if (k < 0 && errno == EINTR) continue;
        if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int64_t left = static_cast<int64_t>(timeoutMs) - since();
            if (left <= 0) break;
            WaitFor(m_fd, POLLOUT, left);
            continue;
        }
        m_failed = true;
    }
    // A write is done when its bytes have left the port, within the same
    // bound. They are looked for at a pace that slows from 20 us to 1 ms:
    // a short command on a fast line has gone long before a millisecond.
    m_outputDrained = false;
    if (m_sendsAtOnce) {
        // What the device took is with the other end already.
        m_outputDrained = done == n && !m_failed;
        if (written) *written = done;
        return done == n;
    }
    int unsent = 0;
    auto pace = std::chrono::microseconds(20);
    bool looked = false;
    while (done == n && !m_failed && (looked = ::ioctl(m_fd, TIOCOUTQ, &unsent) == 0) && unsent > 0 &&
           since() < static_cast<int64_t>(timeoutMs)) {
        std::this_thread::sleep_for(pace);
        pace = std::min<std::chrono::microseconds>(2 * pace, std::chrono::milliseconds(1));
    }
    m_outputDrained = done == n && !m_failed && looked && unsent == 0;
    if (written) *written = done;
    return done == n;
}

DWORD SerialPort::WriteTimeoutFor(DWORD n) const {
    uint64_t ms = static_cast<uint64_t>(m_timeouts.writeTotalMultiplier) * n + m_timeouts.writeTotalConstant;
    return static_cast<DWORD>(std::min<uint64_t>(ms, 0xFFFFFFFFu));
}

bool SerialPort::ReadAvailable(void* buffer, DWORD n, DWORD* read) {
    // The device is asked only when the queue cannot serve the read.
    bool ok = n > 0 && m_rx.size() >= n ? !m_failed : Fill();
    DWORD got = TakeQueued(static_cast<BYTE*>(buffer), n);
    if (read) *read = got;
    return ok || got > 0;
}

std::vector<BYTE> SerialPort::Peek() {
    Fill();
    return std::vector<BYTE>(m_rx.begin(), m_rx.end());
}

bool SerialPort::Read(void* buffer, DWORD n, DWORD* read) {
    const CommTimeouts& t = m_timeouts;
    bool hasTotal = t.readTotalMultiplier != 0 || t.readTotalConstant != 0;
    if (n == 0 || (!hasTotal && (t.readInterval == 0 || t.readInterval == 0xFFFFFFFFu)))
        return ReadAvailable(buffer, n, read);

    BYTE* out = static_cast<BYTE*>(buffer);
    const int64_t total = static_cast<int64_t>(t.readTotalMultiplier) * n + t.readTotalConstant;
    auto start = Clock::now();
    auto lastByte = start;
    DWORD got = 0;
    bool ok = true;
    for (;;) {
        // The device is asked only when the queue cannot serve the read.
        if (m_rx.size() < n - got) ok = Fill();
        DWORD took = TakeQueued(out + got, n - got);
        if (took > 0) {
            got += took;
            lastByte = Clock::now();
        }
        if (got == n || !ok) break;
        int64_t wait = -1;
        if (hasTotal) {
            wait = total - MsSince(start);
            if (wait <= 0) break;
        }
        if (t.readInterval != 0 && got > 0) {
            int64_t gap = static_cast<int64_t>(t.readInterval) - MsSince(lastByte);
            if (gap <= 0) break;
            wait = wait < 0 ? gap : std::min(wait, gap);
        }
        WaitFor(m_fd, POLLIN, wait);
    }
    m_lookFresh = false;
    if (read) *read = got;
    return ok;
}

bool SerialPort::SetEventMask(DWORD mask) {
    m_eventMask = mask;
    m_pendingEvents = 0;
    bool ok = TakeFreshLook() || Fill();
    // Only what arrives from now on raises an event.
    m_scanned = m_rx.size();
    return ok;
}

void SerialPort::MarkEventsIn(size_t from) {
    if (m_eventChar >= 0 &&
        std::find(m_rx.begin() + static_cast<std::ptrdiff_t>(from), m_rx.end(), static_cast<BYTE>(m_eventChar)) !=
            m_rx.end())
        m_pendingEvents |= EV_RXFLAG;
    if (m_rx.size() * 10 >= m_rxCapacity * 8) m_pendingEvents |= EV_RX80FULL;
}

bool SerialPort::WaitForInput(WakeEvent& wake, int64_t ms) {
    m_lookFresh = false;
    return WaitForInputOrWake(m_fd, wake, ms);
}

int SerialPort::PollEvent(DWORD* events) {
    bool ok = Fill();
    MarkEventsIn(m_scanned);
    m_scanned = m_rx.size();
    DWORD hit = m_pendingEvents & m_eventMask;
    if (hit) {
        m_pendingEvents &= ~hit;
        if (events) *events = hit;
        return 1;
    }
    if (events) *events = 0;
    return ok ? 0 : -1;
}

namespace {

namespace fs = std::filesystem;

// /dev entries named prefix + number, in number order.
std::vector<std::string> NumberedDevices(const char* prefix) {
    std::vector<std::pair<unsigned long, std::string>> found;
    std::error_code ec;
    const size_t len = std::strlen(prefix);
    for (const auto& entry : fs::directory_iterator("/dev", ec)) {
        std::string name = entry.path().filename().string();
        if (name.size() <= len || name.compare(0, len, prefix) != 0) continue;
        std::string digits = name.substr(len);
        if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        found.emplace_back(std::stoul(digits), entry.path().string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

// The kernel creates every ttyS* whether a UART is there or not; the UART
// type 0 marks an empty slot.
bool HasUart(const std::string& devPath) {
    std::ifstream type("/sys/class/tty/" + fs::path(devPath).filename().string() + "/type");
    int t = -1;
    if (!(type >> t)) return true;
    return t != 0;
}

std::string Canonical(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::canonical(path, ec);
    return ec ? path : p.string();
}

}  // namespace

std::vector<std::string> ListSerialPorts(const std::vector<std::string>& extra) {
    std::vector<std::string> ports;
    std::set<std::string> seen;
    auto add = [&](const std::string& path) {
        if (seen.insert(Canonical(path)).second) ports.push_back(path);
    };
    for (const auto& p : NumberedDevices("ttyS"))
        if (HasUart(p)) add(p);
    for (const auto& p : NumberedDevices("ttyUSB")) add(p);
    for (const auto& p : NumberedDevices("ttyACM")) add(p);
    std::error_code ec;
    std::vector<std::string> byId;
    for (const auto& entry : fs::directory_iterator("/dev/serial/by-id", ec)) byId.push_back(entry.path().string());
    std::sort(byId.begin(), byId.end());
    for (const auto& p : byId) add(p);
    for (const auto& p : extra) {
        std::error_code e;
        if (!p.empty() && fs::exists(p, e)) add(p);
    }
    return ports;
}

std::vector<std::string> ListSerialDevicesByStableName(const std::vector<std::string>& extra) {
    std::map<std::string, std::string> stable;  // canonical device -> its by-id name
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev/serial/by-id", ec))
        stable.emplace(Canonical(entry.path().string()), entry.path().string());
    std::vector<std::string> devices = ListSerialPorts(extra);
    for (std::string& device : devices) {
        const auto it = stable.find(Canonical(device));
        if (it != stable.end()) device = it->second;
    }
    return devices;
}

}  // namespace platform
