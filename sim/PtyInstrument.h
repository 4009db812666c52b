// A simulated instrument on a serial line: the instrument model answering
// over a pseudo-terminal, in a thread of its own. Commands end at a carriage
// return or line feed (text instruments, modem-like devices) or are HCI
// packets of the UART transport, which reach the profile as hexadecimal
// text ("01030C00") and whose hexadecimal replies go back as bytes.
// Faults can be injected for the next command, or for the n-th command of a
// form: silence, garbage, a reply longer than any buffer, a dropped line,
// replies whose numbers read "NAN", an XOFF that holds the line.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "sim/PtyLine.h"
#include "sim/instrument/Instrument.h"

namespace sim {

class PtyInstrument {
public:
    enum class Framing { Text, Hci };
    enum class Fault {
        None,
        Silence,   // the command is taken, nothing comes back
        Garbage,   // bytes that are no reply and hold no line end come back
        Overlong,  // a reply of overlongBytes characters (then the terminator)
        DropLine,  // the line hangs up
        Nan,       // the command is answered, every number of its replies reading "NAN"
        // The command is answered behind an XOFF, and no XON follows: a line
        // with XON/XOFF takes nothing more from the program.
        Xoff,
    };

    PtyInstrument(Profile profile, Framing framing = Framing::Text);
    ~PtyInstrument();
    PtyInstrument(const PtyInstrument&) = delete;
    PtyInstrument& operator=(const PtyInstrument&) = delete;

    // Opens the line and starts answering. False, with the reason, when the
    // system gives no pseudo-terminal.
    bool Start(std::string* error = nullptr);
    void Stop();
    const std::string& DevicePath() const { return m_line.DevicePath(); }

    // The fault that the next command meets (once).
    void InjectFault(Fault fault, size_t overlongBytes = 70000);
    // The fault that the occurrence-th command matching pattern (a regular
    // expression on the whole command, counted from 1 from now on) meets;
    // commands before it are answered as usual.
    void InjectFaultAt(const std::string& pattern, int occurrence, Fault fault);
    // From now on every command is taken and none is answered.
    void GoSilent();
    // Hangs the line up now, before any further command, and returns once it
    // is down (false when that took longer than timeoutMs).
    bool HangUp(int timeoutMs = 10000);
    // Bytes sent without being asked (a line end left over, for instance).
    void SendRaw(const std::string& bytes);
    // The replies that a `hold` of the profile keeps back go out now, in
    // order, and those queued behind them follow.
    void Release();

    // The commands received so far (text, or hexadecimal for HCI packets).
    std::vector<std::string> Received() const;
    // What went out on the line so far, one entry a write (a reply, bytes
    // of SendRaw or of a fault), each once it is written.
    std::vector<std::string> Sent() const;
    // The instrument's answer time so far (Instrument::AnswerTime).
    Instrument::Clock::duration AnswerTime() const;
    // Waits until count commands have arrived; false after timeoutMs.
    bool WaitForCommands(size_t count, int timeoutMs) const;

private:
    void Serve();
    void TakeInput(const std::string& bytes);
    void Handle(const std::string& command);
    void SendReadyReplies();

    Instrument m_instrument;
    Framing m_framing;
    PtyLine m_line;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;  // guards everything below and the instrument
    std::string m_input;         // received, not yet a whole command
    std::vector<std::string> m_received;
    std::vector<std::string> m_sent;
    std::vector<std::string> m_outbox;  // raw bytes to send
    Fault m_fault = Fault::None;
    struct FaultAt {
        std::regex pattern;
        int occurrence;
        Fault fault;
        int seen = 0;
    };
    std::optional<FaultAt> m_faultAt;
    bool m_nanReplies = false;   // the replies of the command taken last read "NAN"
    size_t m_overlongBytes = 0;
    bool m_dropRequested = false;
    bool m_silent = false;
    std::atomic<bool> m_dropped{false};
};

}  // namespace sim
