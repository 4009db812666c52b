/*
 * Runs a simulated instrument behind a pseudo-terminal. Start opens the line and launches Serve,
 * whose loop reads bytes, cuts them into commands, gives each to the instrument model or to an
 * injected fault, and writes out what has gathered in the outbox. Other threads only change or
 * copy state under m_mutex, and the loop picks up the changes on its next pass. Line traffic
 * happens outside that lock, so a slow line does not hold up the callers.
 */
#include "sim/PtyInstrument.h"

#include <chrono>

namespace sim {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string ToHex(const std::string& bytes) {
    std::string hex;
    for (unsigned char c : bytes) {
        hex += kHexDigits[c >> 4];
        hex += kHexDigits[c & 0xF];
    }
    return hex;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal reply text to bytes; blanks and line ends are skipped.
std::string FromHex(const std::string& text) {
    std::string bytes;
    // The first digit of a pair waits here, -1 meaning none. "01 03" gives the two bytes 01 and
    // 03; a last digit without a partner is dropped.
    int high = -1;
    for (char c : text) {
        int v = HexValue(c);
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            bytes += static_cast<char>(high << 4 | v);
            high = -1;
        }
    }
    return bytes;
}

// The length of the HCI packet at the start of bytes; 0 while unknown, -1
// when the first byte is no packet indicator.
long HciPacketLength(const std::string& b) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.empty()) return 0;
    // The header says how much follows. Types 1 and 3 have a length byte at index 3, type 4 at
    // index 2, so 01 03 0C 00 is 4 + 0 = 4 bytes long. Type 2 has a 16-bit length, low byte first:
    // 05 01 means 261, and 266 with the header.
    switch (at(0)) {
        case 1: return b.size() >= 4 ? 4 + at(3) : 0;
        case 2: return b.size() >= 5 ? 5 + (at(3) | at(4) << 8) : 0;
        case 3: return b.size() >= 4 ? 4 + at(3) : 0;
        case 4: return b.size() >= 3 ? 3 + at(2) : 0;
        default: return -1;
    }
}

// On a serial line every reply goes out as soon as it is ready: none is left
// unread in the instrument for a later command to drop.
Profile OnSerialLine(Profile profile) {
    profile.dropUnread = false;
    return profile;
}

}  // namespace

PtyInstrument::PtyInstrument(Profile profile, Framing framing)
    : m_instrument(OnSerialLine(std::move(profile))), m_framing(framing) {}

// The thread has to be joined before the members it works on go away.
PtyInstrument::~PtyInstrument() { Stop(); }

bool PtyInstrument::Start(std::string* error) {
    // Ends an earlier run first. m_stop may be cleared only after that join, or the old loop could
    // miss its order to end.
    Stop();
    if (!m_line.Open(error)) return false;
    m_stop = false;
    m_thread = std::thread([this] { Serve(); });
    return true;
}

void PtyInstrument::Stop() {
    m_stop = true;
    // Joined before the line is dropped, because Serve uses the line without a lock.
    if (m_thread.joinable()) m_thread.join();
    m_line.Drop();
}

void PtyInstrument::InjectFault(Fault fault, size_t overlongBytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fault = fault;
    m_overlongBytes = overlongBytes;
}

void PtyInstrument::InjectFaultAt(const std::string& pattern, int occurrence, Fault fault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces a fault still waiting and starts its count at 0. A malformed pattern throws
    // std::regex_error before the old one is touched.
    m_faultAt = FaultAt{std::regex(pattern), occurrence, fault};
}

void PtyInstrument::GoSilent() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = true;
}

bool PtyInstrument::HangUp(int timeoutMs) {
    {
        // The lock is given up before the wait below: Serve needs it to see the request.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dropRequested = true;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_dropped) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PtyInstrument::SendRaw(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only queued here; Serve writes it on its next pass.
    m_outbox.push_back(bytes);
}

void PtyInstrument::Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_instrument.Release();
}

Instrument::Clock::duration PtyInstrument::AnswerTime() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_instrument.AnswerTime();
}

std::vector<std::string> PtyInstrument::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::vector<std::string> PtyInstrument::Sent() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent;
}

bool PtyInstrument::WaitForCommands(size_t count, int timeoutMs) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Each look takes the lock and lets it go again, so Serve can add commands in between.
    while (Received().size() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PtyInstrument::Serve() {
    // Only this thread touches the line while it runs.
    while (!m_stop) {
        // After a hang-up the loop idles here until Stop.
        if (!m_line.IsOpen()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        // Waits at most about a millisecond for input, so that replies falling due later are sent
        // without a new command.
        std::string bytes = m_line.Read(4096, 1, 0);
        std::vector<std::string> out;
        bool drop = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!bytes.empty()) TakeInput(bytes);
            SendReadyReplies();
            // Takes the whole queue under the lock and writes it after, since a write to a full
            // line may last seconds.
            out.swap(m_outbox);
            drop = m_dropRequested;
        }
        // A hang-up goes before the replies taken in this pass: they are not written.
        if (drop) {
            m_line.Drop();
            m_dropped = true;
            continue;
        }
        for (const auto& o : out) m_line.Write(o);
        if (!out.empty()) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sent.insert(m_sent.end(), out.begin(), out.end());
        }
    }
}

void PtyInstrument::TakeInput(const std::string& bytes) {
    m_input += bytes;
    if (m_framing == Framing::Text) {
        size_t end;
        // Either character ends a command, so "A\r\nB" gives "A", then an empty one that is
        // skipped, while "B" stays in m_input until its own line end comes.
        while ((end = m_input.find_first_of("\r\n")) != std::string::npos) {
            std::string command = m_input.substr(0, end);
            m_input.erase(0, end + 1);
            if (!command.empty()) Handle(command);
        }
        return;
    }
    for (;;) {
        // Each round shortens the input or returns. With 00 01 03 0C 00 the first byte is dropped,
        // then the other four are handled as "01030C00"; an incomplete packet stays for the next
        // read.
        long length = HciPacketLength(m_input);
        if (length < 0) {
            m_input.erase(0, 1);  // not a packet: resynchronise
            continue;
        }
        if (length == 0 || m_input.size() < static_cast<size_t>(length)) return;
        std::string packet = m_input.substr(0, static_cast<size_t>(length));
        m_input.erase(0, static_cast<size_t>(length));
        Handle(ToHex(packet));
    }
}

void PtyInstrument::Handle(const std::string& command) {
    m_received.push_back(command);
    // Lasting silence outranks the single fault, which is used up either way.
    Fault fault = m_silent ? Fault::Silence : m_fault;
    m_fault = Fault::None;
    // A command is matched and counted only when no other fault has claimed it. With an occurrence
    // of 2, the first match raises seen to 1 and is answered as usual; the second meets the fault,
    // which is then removed.
    if (fault == Fault::None && m_faultAt && std::regex_match(command, m_faultAt->pattern) &&
        ++m_faultAt->seen == m_faultAt->occurrence) {
        fault = m_faultAt->fault;
        m_faultAt.reset();
    }
    m_nanReplies = fault == Fault::Nan;
    switch (fault) {
        case Fault::None:
        // The model gets its commands with a line end, which the framing has cut off or never had.
        case Fault::Nan: m_instrument.Receive(command + "\n"); return;
        case Fault::Silence: return;
        case Fault::Garbage: m_outbox.push_back(std::string("\x7f#?garbage\x01\x02", 13)); return;
        case Fault::Overlong: m_outbox.push_back(std::string(m_overlongBytes, 'x') + "\r\n"); return;
        // Replies still queued are lost with the line.
        case Fault::DropLine: m_outbox.clear(); m_dropRequested = true; return;
        case Fault::Xoff:
            // Queued ahead of the reply, which SendReadyReplies adds only later.
            m_outbox.push_back("\x13");
            m_instrument.Receive(command + "\n");
            return;
    }
}

// Called with m_mutex held. Moves what the model has ready to the outbox and stops when nothing is
// due yet.
void PtyInstrument::SendReadyReplies() {
    bool end = false;
    while (m_instrument.ReplyReady()) {
        auto reply = m_instrument.TakeReply(1 << 20, &end);
        if (!reply) break;
        // Done on the text form, before hexadecimal replies are turned into bytes.
        if (m_nanReplies) *reply = NumbersToNan(*reply);
        m_outbox.push_back(m_framing == Framing::Hci ? FromHex(*reply) : *reply);
    }
}

}  // namespace sim
