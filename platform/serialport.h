// Serial ports over POSIX terminals: the port services the program's bus
// exchange relies on (line mode from a mode text, read and write time-outs,
// the event character, purging, queue counts) on real serial devices,
// USB adapters and pseudo-terminals alike.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace platform {

class WakeEvent;

enum class Parity : uint8_t { None, Even, Odd, Mark };
enum class StopBits : uint8_t { One, OneAndHalf, Two };
enum class Handshake : uint8_t { None, XonXoff, RtsCts };

// The line settings of a port. A port's current settings are read with
// GetMode and written back whole with SetMode.
struct SerialMode {
    DWORD baudRate = 9600;
    Parity parity = Parity::None;
    BYTE dataBits = 8;
    StopBits stopBits = StopBits::One;
    Handshake handshake = Handshake::None;
    int eventChar = -1;   // byte that completes a reply (0 to 255), -1 none
    bool dtrOn = true;    // data terminal ready asserted while the port is open
};

// Applies a mode text as the MODE command writes it: "baud,parity,data,stop"
// with an optional ",x" (XON/XOFF) or ",p" (RTS/CTS); parity N, E, O or M,
// stop bits 1, 1.5 or 2. Only the fields the text names change, except that
// a text without a handshake switches handshaking off. False, with *mode
// untouched, when the text is not a valid mode.
bool ApplyModeText(const char* text, SerialMode* mode);

// Read and write time-outs in milliseconds, with the classic meaning: a read
// of n bytes ends after readTotalMultiplier × n + readTotalConstant ms, or
// when readInterval ms pass between two bytes; a write of n bytes may take
// writeTotalMultiplier × n + writeTotalConstant ms. All read values 0 means
// a read takes only what has already arrived (nothing ever blocks forever).
struct CommTimeouts {
    DWORD readInterval = 0;
    DWORD readTotalMultiplier = 0;
    DWORD readTotalConstant = 0;
    DWORD writeTotalMultiplier = 0;
    DWORD writeTotalConstant = 0;
};

// Queue counts of a port.
struct ComStat {
    DWORD inQueue = 0;    // bytes received and not yet read
    DWORD outQueue = 0;   // bytes written and not yet sent
};

// Event bits of SetEventMask / PollEvent.
constexpr DWORD EV_RXFLAG = 0x0002;     // the event character has arrived
constexpr DWORD EV_RX80FULL = 0x0400;   // the receive queue is 80 % full

// Purge flags.
constexpr DWORD PURGE_TXCLEAR = 0x0004;
constexpr DWORD PURGE_RXCLEAR = 0x0008;

class SerialPort {
public:
    // Opens a terminal device for reading and writing, for this process
    // alone, in raw mode. nullptr, with the reason in *error, on failure
    // (no such device, not a terminal, in use).
    static std::unique_ptr<SerialPort> Open(const std::string& path, std::string* error = nullptr);
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    const std::string& Path() const { return m_path; }

    bool GetMode(SerialMode* mode) const;
    // False, with the reason in *error, when the device refuses the mode
    // (a baud rate it cannot do, for instance). DTR and the handshake lines
    // of pseudo-terminals do not exist; that is not an error.
    bool SetMode(const SerialMode& mode, std::string* error = nullptr);

    CommTimeouts GetTimeouts() const { return m_timeouts; }
    void SetTimeouts(const CommTimeouts& timeouts) { m_timeouts = timeouts; }
    // Size of the receive queue (bytes held before reading); at least 16.
    void SetInputQueueSize(DWORD bytes);

    // Discards what is waiting in the chosen directions: received bytes not
    // read yet, written bytes not sent yet.
    bool Purge(DWORD flags);
    // Counts of both queues; *errors gets the line errors since the last
    // call (none are detected on a pseudo-terminal). False when the port
    // has failed. A count right after a look at the device that took in all
    // it held (PollEvent, Peek, a read, a purge of received bytes) takes
    // that look's count instead of looking again: bytes that came since are
    // still with the device, so a wait for input wakes for them and the
    // next look takes them in. One count is served so; the next looks.
    bool ClearError(DWORD* errors, ComStat* stat);
    DWORD InputQueue();

    // Writes all n bytes, waiting at most timeoutMs for the device to take
    // them and send them out. *written tells how many it took; true only
    // when all were.
    bool Write(const void* data, DWORD n, DWORD* written, DWORD timeoutMs);
    // The write bound the port's time-outs give for n bytes (0 = no wait).
    DWORD WriteTimeoutFor(DWORD n) const;

    // Reads up to n bytes as the read time-outs say. False when the device
    // has failed (hung up, unplugged); *read is then the bytes still got.
    bool Read(void* buffer, DWORD n, DWORD* read);
    // Reads up to n bytes of what has already arrived, without waiting.
    bool ReadAvailable(void* buffer, DWORD n, DWORD* read);
    // All that has arrived so far, without taking it: the next read still
    // gets it. One look at the device, so nothing that comes meanwhile is
    // taken in without being part of the answer.
    std::vector<BYTE> Peek();
    // What the last look at the device took in and no read has taken yet,
    // without looking again: for a caller that has just looked (PollEvent,
    // ClearError, InputQueue). Bytes that came since are still with the
    // device, so a wait for input wakes for them.
    const std::deque<BYTE>& Queued() const { return m_rx; }
    // The event character of the mode set last (-1: none).
    int EventChar() const { return m_eventChar; }

    // Receive notification: after SetEventMask, PollEvent looks, without
    // waiting, whether the event character has arrived since (EV_RXFLAG) or
    // the receive queue has filled to 80 % (EV_RX80FULL). It returns 1 with
    // the bits in *events and forgets them, 0 while nothing has happened,
    // -1 when the port has failed. The mask is the port's own (no kernel
    // keeps one); SetEventMask right after a look that took in all the
    // device held, as ClearError, counts from that look.
    bool SetEventMask(DWORD mask);
    DWORD GetEventMask() const { return m_eventMask; }
    int PollEvent(DWORD* events);

    // Waits until the device has bytes beyond the receive queue, or wake is
    // signalled, at most ms; true when wake ended the wait (its signal is
    // taken). A port that has hung up does not wait.
    bool WaitForInput(WakeEvent& wake, int64_t ms);

    // True once the device has hung up or failed; every later call fails.
    // Only a call that looks at the device (a read, a write, a count, a
    // receive notification) sees it go.
    bool Failed() const { return m_failed; }
    // Looks at the device now, whatever an earlier look found, taking in
    // what it holds (a later read still gets it): false once it has hung up
    // or failed. For a caller that must know before it judges a silence or
    // writes: a port that nothing has looked at since the device went still
    // seems open.
    bool StillOpen();

private:
    SerialPort(int fd, std::string path, bool sendsAtOnce)
        : m_fd(fd), m_path(std::move(path)), m_sendsAtOnce(sendsAtOnce) {}
    // Moves what the device holds into the receive queue, up to its size.
    // False when the device has failed.
    bool Fill();
    // Whether the last look at the device took in all it held, so recently
    // that a count may stand on it; forgets that look either way.
    bool TakeFreshLook();
    DWORD TakeQueued(BYTE* out, DWORD n);
    void MarkEventsIn(size_t from);

    int m_fd;
    std::string m_path;
    CommTimeouts m_timeouts;
    int m_eventChar = -1;
    std::deque<BYTE> m_rx;        // received, not yet read
    size_t m_rxCapacity = 4096;
    size_t m_scanned = 0;         // leading bytes of m_rx already looked at for events
    DWORD m_eventMask = 0;
    DWORD m_pendingEvents = 0;
    // A pseudo-terminal hands what is written straight to its other end:
    // it has no output queue to wait for, ask about or clear.
    bool m_sendsAtOnce = false;
    // Every byte written so far has left the port (seen by the last write):
    // nothing but a write of ours can fill the output queue again.
    bool m_outputDrained = false;
    // The last look at the device (or a purge of what it had received) left
    // nothing with it, at m_lookedAt, and no write or wait came since.
    bool m_lookFresh = false;
    std::chrono::steady_clock::time_point m_lookedAt;
    bool m_failed = false;
};

// The serial devices of the system: /dev/ttyS* that have a UART behind
// them, /dev/ttyUSB*, /dev/ttyACM* (in number order), then the stable names
// under /dev/serial/by-id/ of devices not listed yet, then every path of
// `extra` that exists and is not listed yet. A device is listed once, under
// the first name met.
std::vector<std::string> ListSerialPorts(const std::vector<std::string>& extra = {});

// The same devices as an operator picks one to stay: a device that has a
// stable name under /dev/serial/by-id/ goes by that name (a USB adapter's
// ttyUSB number changes with the order it was plugged in).
std::vector<std::string> ListSerialDevicesByStableName(const std::vector<std::string>& extra = {});

}  // namespace platform
