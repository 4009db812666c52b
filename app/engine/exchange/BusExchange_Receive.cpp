// The receiving side of the bus exchange: arming, polling and reading the
// reply of the active channel, its completion rules, and logging it into
// the link object's reply lists.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "app/engine/exchange/BusExchange.h"

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/GpibFunctions.h"
#include "app/engine/exchange/BusTrace.h"
#include "app/engine/exchange/ExchangeRun.h"
#include "kitbase/SubModuleLink.h"
#include "platform/clock.h"
#include "platform/debugout.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "platform/wakeevent.h"

using namespace connstr;

namespace {

constexpr const char* kModemReplyEnds[] = {
    "OK\r",           "ERROR\r",         "CONNECT 110\r",   "CONNECT 300\r",   "CONNECT 600\r",   "CONNECT 1200\r",
    "CONNECT 2400\r", "CONNECT 4800\r",  "CONNECT 9600\r",  "CONNECT 14400\r", "CONNECT 19200\r", "CONNECT 28800\r",
    "CONNECT 38400\r", "CONNECT 57600\r", "CONNECT 115200\r", "NO CARRIER\r",
};

// Bytes a byte-wise poll takes in one pass at most (the port's queue size).
constexpr int kBytesPerPass = 4096;

bool CharacterMode(int termination) { return termination != TERMINATION_MODEM && termination != TERMINATION_HCI; }

}  // namespace

bool BusExchange::IsModemReplyComplete() {
    // Asked after every byte, so a reply end can only be completed by the
    // newest one: looking at the tail is enough.
    const size_t received = static_cast<size_t>(m_nReceived);
    const BYTE* buffer = m_pReceiveBuffer;
    for (const char* end : kModemReplyEnds) {
        const size_t length = std::strlen(end);
        if (received >= length && std::memcmp(buffer + received - length, end, length) == 0) return true;
    }
    return false;
}

bool BusExchange::IsHciPacketComplete() {
    const BYTE* b = m_pReceiveBuffer;
    const int received = m_nReceived;
    if (received <= 4) return false;
    switch (b[0]) {
        case 1: return received == 4 + b[3];               // command
        case 2: return received == 5 + (b[3] | b[4] << 8);  // ACL data
        case 3: return received == 4 + b[3];               // synchronous data
        case 4: return received == 3 + b[2];               // event
        default:
            // No packet indicator: start over at the beginning of the buffer.
            m_nReceived = 0;
            return false;
    }
}

void BusExchange::RefuseReply() {
    m_bReplyRefused = true;
    StopRun(IDS_REPLY_TOO_LONG);
}

void BusExchange::BeginReplyWait() {
    m_bFirstPoll = true;
    m_dwPollPaceMs = kFirstPollPaceMs;
}

bool BusExchange::TakeFirstPoll() {
    const bool first = m_bFirstPoll;
    m_bFirstPoll = false;
    return first;
}

void BusExchange::ArmReceive() {
    AppSettings& s = m_run.Settings();
    if (s.m_bDemo) return;
    // The notification was asked for when the command was written; arming
    // fails only when the port is not there or has failed.
    auto armed = [](const SerialPortConfig& port) { return port.m_hPort && !port.m_hPort->Failed(); };
    m_bStatusPollDue = false;
    m_nAwaitedGpibDevice = -1;
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB:
        case CHANNEL_AUX1_GPIB:
        case CHANNEL_AUX2_GPIB:
            // A device known to request service is waited for from here on;
            // any other is armed only when its reply keeps the loop waiting,
            // so that a quick reply costs no more than the poll that finds it.
            // A request that the write's status word showed already is taken
            // at once: a reply there when the write returns does not wait for
            // the driver's thread to tell of it.
            m_nAwaitedGpibDevice = AwaitedGpibDevice();
            if (m_srq.RequestsService(m_nAwaitedGpibDevice)) {
                if (m_nRequestAtWrite == m_nAwaitedGpibDevice) {
                    m_srq.Requested();
                } else {
                    m_srq.Arm(m_nAwaitedGpibDevice);
                }
            }
            m_nRequestAtWrite = -1;  // the next reply of the step has no write of its own
            break;
        case CHANNEL_MAIN_RS232:
            if (!armed(s.m_Remote)) ArmFailed(IDS_SERIAL_READ_MESTOR);
            break;
        case CHANNEL_AUX_RS232:
            if (CharacterMode(s.m_AuxSerial.m_nTermination) && !armed(s.m_AuxSerial)) ArmFailed(IDS_SERIAL_READ_AUX);
            break;
        default: break;
    }
}

int32_t BusExchange::AwaitedGpibDevice() const {
    const AppSettings& s = m_run.Settings();
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB:
            // Without polling the read waits inside the driver.
            return s.m_bIeee488UsePolling ? s.m_GpibDevice[0].m_nDevice : -1;
        case CHANNEL_AUX1_GPIB:
        case CHANNEL_AUX2_GPIB: {
            const int port = m_run.Channel() == CHANNEL_AUX1_GPIB ? s.m_nAux1Device : s.m_nAux2Device;
            return port >= 1 && port < kGpibDeviceCount ? s.m_GpibDevice[port].m_nDevice : -1;
        }
        default: return -1;
    }
}

bool BusExchange::PollReply(bool firstPoll) {
    AppSettings& s = m_run.Settings();
    if (s.m_bDemo) return true;
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB:
            if (!s.m_bIeee488UsePolling) return true;  // the read waits inside the driver
            return PollGpib(s.m_GpibDevice[0].m_nDevice);
        case CHANNEL_AUX1_GPIB:
        case CHANNEL_AUX2_GPIB: {
            const int port = m_run.Channel() == CHANNEL_AUX1_GPIB ? s.m_nAux1Device : s.m_nAux2Device;
            if (port < 1 || port >= kGpibDeviceCount) return false;
            return PollGpib(s.m_GpibDevice[port].m_nDevice);
        }
        case CHANNEL_MAIN_RS232: return PollNotified(s.m_Remote, firstPoll);
        case CHANNEL_AUX_RS232:
            switch (s.m_AuxSerial.m_nTermination) {
                case TERMINATION_MODEM: return PollByteWise(s.m_AuxSerial, false);
                case TERMINATION_HCI: return PollByteWise(s.m_AuxSerial, true);
                default: return PollNotified(s.m_AuxSerial, firstPoll);
            }
        default: return false;
    }
}

void BusExchange::WaitForReply(DWORD ms) {
    AppSettings& s = m_run.Settings();
    platform::WakeEvent& wake = m_wake;
    platform::SerialPort* port = nullptr;
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB:
        case CHANNEL_AUX1_GPIB:
        case CHANNEL_AUX2_GPIB:
            if (m_srq.AwaitsRequestOnly()) {
                // The request (or a Stop) wakes the wait.
                const DWORD wait = std::min(ms, kRequestBackstopMs);
                if (!wake.Wait(wait) && wait == kRequestBackstopMs) m_bStatusPollDue = true;
                return;
            }
            // A serial poll tells that the device has its reply; a request
            // for service, where the driver notifies it, tells it sooner.
            if (m_nAwaitedGpibDevice >= 0 && !m_srq.Armed()) {
                m_srq.Arm(m_nAwaitedGpibDevice);
                m_nAwaitedGpibDevice = -1;  // armed once per reply
            }
            wake.Wait(std::min(ms, m_dwPollPaceMs));
            m_dwPollPaceMs = std::min(2 * m_dwPollPaceMs, kLastPollPaceMs);
            return;
        case CHANNEL_MAIN_RS232: port = s.m_Remote.m_hPort; break;
        case CHANNEL_AUX_RS232:
            port = s.m_AuxSerial.m_hPort;
            // A byte-wise pass that stopped at its limit has left bytes to take.
            if (port && !CharacterMode(s.m_AuxSerial.m_nTermination) && port->InputQueue() > 0) return;
            break;
        default: break;
    }
    if (port && !port->Failed())
        port->WaitForInput(wake, ms);
    else
        wake.Wait(ms);
}

bool BusExchange::PollGpib(int32_t device) {
    if (!g_Gpib.Usable()) return false;
    // A device that requests service for its messages is asked for its
    // status only once it has: the poll its request triggers.
    const bool requestOnly = m_srq.AwaitsRequestOnly();
    const bool requested = m_srq.TakeRequest();
    if (requestOnly && !requested && !m_bStatusPollDue) return false;
    m_bStatusPollDue = false;
    m_cPollStatus = 0;
    g_Gpib.ibrsp(device, &m_cPollStatus);
    const BYTE status = static_cast<BYTE>(m_cPollStatus);
    m_srq.Learn(device, status);
    if (status & GPIB_POLL_MESSAGE_AVAILABLE) return true;
    // Service was requested for another reason, or the backstop poll found
    // nothing: wait for the next request.
    if (requested) m_srq.Arm(device);
    return false;
}

// The reply is there once its end character is queued. That is looked up in
// the queue rather than taken from the notification alone: replies to
// several queries may come in one piece, and a line end left of an earlier
// reply ends none.
bool BusExchange::PollNotified(SerialPortConfig& port, bool firstPoll) {
    platform::SerialPort* p = port.m_hPort;
    if (!p) return false;
    // A line that is gone is read at once (the read reports it); a reply the
    // port took in with an earlier one is there.
    if (firstPoll) return p->Failed() || QueuedReplyLength(*p) > 0;
    const int event = p->PollEvent(&m_dwEventMask);
    if (event < 0) return true;  // the line is gone: the read reports it
    if (QueuedReplyLength(*p) > 0) return true;
    if (event > 0 && (m_dwEventMask & platform::EV_RX80FULL)) {
        // The port's queue fills up before the reply has ended: take what
        // is there and keep waiting for the end character.
        p->ClearError(&m_dwErrors, &m_ComStat);
        if (!TakeQueued(*p, m_ComStat.inQueue)) return true;
    }
    return false;
}

DWORD BusExchange::QueuedReplyLength(platform::SerialPort& port, DWORD* leading) {
    if (leading) *leading = 0;
    const int end = port.EventChar();
    if (end < 0) return 0;
    // What the caller's look (PollEvent, ClearError) took in, without a
    // second one: bytes taken in from the device after a first count would
    // be in the queue unseen, and the wait for more input would not wake
    // for them. Bytes that came since are still with the device and wake
    // the wait.
    const std::deque<BYTE>& queued = port.Queued();
    size_t first = 0;
    // Bytes already taken belong to this reply: its line ends are its end.
    if (m_nReceived == 0)
        while (first < queued.size() && (queued[first] == '\r' || queued[first] == '\n')) ++first;
    for (size_t i = first; i < queued.size(); ++i) {
        if (queued[i] != static_cast<BYTE>(end)) continue;
        if (leading) *leading = static_cast<DWORD>(first);
        return static_cast<DWORD>(i + 1);
    }
    return 0;
}

bool BusExchange::PollByteWise(SerialPortConfig& port, bool hci) {
    platform::SerialPort* p = port.m_hPort;
    if (!p) return false;
    BYTE* buffer = m_pReceiveBuffer;
    // One pass takes at most a queue's worth of bytes, so a device that
    // never stops sending cannot keep the sequencer from its timeout test.
    for (int taken = 0; taken < kBytesPerPass; ++taken) {
        BYTE byte = 0;
        DWORD got = 0;
        if (!p->Read(&byte, 1, &got) || got == 0) return false;
        if (m_nReceived >= MAX_REPLY_BYTES) {
            p->Purge(platform::PURGE_RXCLEAR);
            RefuseReply();
            return true;
        }
        buffer[m_nReceived++] = byte;
        NoteReceived(m_nReceived);
        if (hci ? IsHciPacketComplete() : IsModemReplyComplete()) return true;
    }
    return false;
}

bool BusExchange::TakeQueued(platform::SerialPort& port, DWORD count) {
    if (count > static_cast<DWORD>(MAX_REPLY_BYTES - m_nReceived)) {
        port.Purge(platform::PURGE_RXCLEAR);
        RefuseReply();
        return false;
    }
    DWORD got = 0;
    port.ReadAvailable(m_pReceiveBuffer + m_nReceived, count, &got);
    m_nReceived += static_cast<int>(got);
    NoteReceived(m_nReceived);
    return true;
}

void BusExchange::ReadReply() {
    AppSettings& s = m_run.Settings();
    if (s.m_bDemo || m_bReplyRefused) return;
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB: ReadGpib(s.m_GpibDevice[0].m_nDevice); break;
        case CHANNEL_AUX1_GPIB:
        case CHANNEL_AUX2_GPIB: {
            const int port = m_run.Channel() == CHANNEL_AUX1_GPIB ? s.m_nAux1Device : s.m_nAux2Device;
            ReadGpib(port >= 1 && port < kGpibDeviceCount ? s.m_GpibDevice[port].m_nDevice : -1);
            break;
        }
        // A sync query's replies are taken one by one: its answer may follow
        // a late reply in the same piece.
        case CHANNEL_MAIN_RS232: ReadNotified(s.m_Remote, false, m_nRepliesAwaited > 1 || m_pSyncLine); break;
        case CHANNEL_AUX_RS232:
            // A port that is off or does not open was refused when the step
            // was sent: no reply is awaited from it.
            if (CharacterMode(s.m_AuxSerial.m_nTermination)) {
                ReadNotified(s.m_AuxSerial, true);
            } else if (platform::SerialPort* port = s.m_AuxSerial.m_hPort) {
                // The bytes are in the buffer already.
                port->ClearError(&m_dwErrors, &m_ComStat);
                port->Purge(platform::PURGE_RXCLEAR);
                m_dwCommError = 0;
            }
            break;
        default: break;
    }
}

void BusExchange::ReadGpib(int32_t device) {
    BYTE* buffer = m_pReceiveBuffer;
    if (!g_Gpib.Usable() || device < 0) {
        m_nIbsta = GPIB_STATUS_ERROR;
        m_nIbcntl = 0;
        buffer[0] = 0;
        return;
    }
    g_Gpib.ibrd(device, buffer, MAX_REPLY_BYTES);
    m_nIbcntl = g_Gpib.ThreadIbcntl();
    m_nIberr = g_Gpib.ThreadIberr();
    m_nIbsta = g_Gpib.ThreadIbsta();
    if (m_nIbcntl < 0 || m_nIbcntl > MAX_REPLY_BYTES) {
        // A count the driver cannot have read: it may have written anywhere.
        m_nIbcntl = 0;
        m_nReceiveDirty = -1;
    }
    NoteReceived(static_cast<int32_t>(m_nIbcntl));
    buffer[m_nIbcntl] = 0;
    // A full buffer without the end of the message: the device has more.
    if (!(m_nIbsta & GPIB_STATUS_ERROR) && m_nIbcntl == MAX_REPLY_BYTES &&
        !(m_nIbsta & GPIB_STATUS_END))
        RefuseReply();
}

void BusExchange::ReadNotified(SerialPortConfig& port, bool auxiliary, bool oneReply) {
    platform::SerialPort* p = port.m_hPort;
    bool ok = p && !p->Failed();
    if (auxiliary) {
        char text[80];
        std::snprintf(text, sizeof text, "GetOverlappedResult() returned %d, LastError=%d", ok ? 1 : 0, ok ? 0 : EIO);
        DebugNote(text);
    }
    if (ok) ok = p->ClearError(&m_dwErrors, &m_ComStat);
    if (ok && oneReply) {
        DWORD leading = 0;
        const DWORD length = QueuedReplyLength(*p, &leading);
        BYTE skipped[64];
        for (DWORD left = leading, got = 0; left > 0; left -= got)
            if (!p->ReadAvailable(skipped, std::min<DWORD>(left, sizeof skipped), &got) || got == 0) break;
        if (!TakeQueued(*p, length - leading)) return;
        m_dwCommError = 0;
    } else if (ok) {
        if (!TakeQueued(*p, m_ComStat.inQueue)) return;
        // What came after the reply is dropped by the purge before the
        // port's next command, which comes before anything reads the port
        // again (or the port is closed): a purge here as well would drop
        // nothing that one does not, and cost a call of the system.
        m_dwCommError = 0;
    } else {
        m_dwCommError = COMM_READ_FAILED;
    }
    BYTE* buffer = m_pReceiveBuffer;
    int& received = m_nReceived;
    buffer[received] = 0;
    if (received > 0 && buffer[received - 1] == '\n') buffer[--received] = 0;
    if (received > 0 && buffer[received - 1] == '\r') buffer[--received] = 0;
}

// The bus trace holds only its own lines, so that every line of it can be
// read by its format; a note goes to the debug output alone.
void BusExchange::DebugNote(const char* text) {
    platform::OutputDebugString((std::string(text) + "\n").c_str());
}

void BusExchange::StampReceive() {
    m_bReceiveCounterValid = false;
    if (!m_bPerfCounter || !Traced()) return;
    bool counter = platform::QueryPerformanceCounter(&m_liReceiveCounter);
    bool frequency = platform::QueryPerformanceFrequency(&m_liReceiveFrequency);
    m_bReceiveCounterValid =
        counter && frequency && m_liReceiveFrequency != 0 && m_liReceiveFrequency == m_liSendFrequency;
}

void BusExchange::LogAnswer() {
    if (m_bReplyRefused) return;
    StampReceive();
    // The trace's copy of a reply is made only while the trace is written:
    // a sweep logs tens of thousands of replies, microseconds apart.
    const bool traced = Traced();

    SubModuleLink& link = m_run.Link();
    BYTE* buffer = m_pReceiveBuffer;
    const char* text = reinterpret_cast<const char*>(buffer);
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB: {
            if (m_nIbsta & GPIB_STATUS_ERROR) {
                ReadFailed();
                return;
            }
            if (traced) TraceReceive(bustrace::WithoutLineEnd(text), "");
            const int count = m_nIbcntl;
            link.m_nTesterReplyLength = count;
            if (count > 1 && (buffer[count - 1] == 0x0A || buffer[count - 1] == 0x0C)) {
                buffer[count - 1] = 0;
                link.m_nTesterReplyLength = count - 1;
            }
            link.m_saTesterReplies.Add(CString(text));
            ++link.m_nTesterReplyCount;
            break;
        }
        case CHANNEL_MAIN_RS232: {
            if (m_dwCommError & COMM_READ_FAILED) {
                ReadFailed();
                return;
            }
            if (traced) TraceReceive(text, "");
            const int received = m_nReceived;
            // A leading control character (a line end left over from an
            // earlier reply) is not part of the reply.
            if (received > 0 && static_cast<signed char>(buffer[0]) < 32) {
                link.m_saTesterReplies.Add(CString(text + 1));
                link.m_nTesterReplyLength = received - 1;
            } else {
                link.m_saTesterReplies.Add(CString(text));
                link.m_nTesterReplyLength = received;
            }
            ++link.m_nTesterReplyCount;
            break;
        }
        case CHANNEL_AUX1_GPIB:
        case CHANNEL_AUX2_GPIB: {
            const bool first = m_run.Channel() == CHANNEL_AUX1_GPIB;
            if (m_nIbsta & GPIB_STATUS_ERROR) {
                ReadFailed();
                return;
            }
            // The reply is stored as read, with its line end; the trace
            // leaves the line end out, as for the Mestor.
            if (traced) TraceReceive(bustrace::WithoutLineEnd(text), "");
            (first ? link.m_saAux1Replies : link.m_saAux2Replies).Add(CString(text));
            ++(first ? link.m_nAux1ReplyCount : link.m_nAux2ReplyCount);
            break;
        }
        case CHANNEL_AUX_RS232: {
            if (m_dwCommError & COMM_READ_FAILED) {
                ReadFailed();
                return;
            }
            const bool binary = (link.m_dwAuxSerialMode & AUX_SERIAL_HCI) != 0;
            std::string reply;
            if (binary) {
                static const char kHex[] = "0123456789ABCDEF";
                for (int i = 0; i < m_nReceived; ++i) {
                    reply += kHex[buffer[i] >> 4];
                    reply += kHex[buffer[i] & 0xF];
                }
            } else {
                reply = text;
            }
            TraceReceive(reply, binary ? bustrace::BINARY_PREFIX : "");
            link.m_saAuxSerialReplies.Add(CString(reply));
            ++link.m_nAuxSerialReplyCount;
            break;
        }
        default: break;
    }
}

bool BusExchange::NextReplyAwaited() {
    if (m_nRepliesAwaited <= 1 || m_bReplyRefused || (m_dwCommError & COMM_READ_FAILED)) return false;
    if (m_run.Ending()) return false;
    --m_nRepliesAwaited;
    std::memset(m_pReceiveBuffer, 0, static_cast<size_t>(m_nReceived) + 1);
    m_nReceived = 0;
    return true;
}

// A port that is there but has failed is a line the device has closed: the
// reply is lost. One that was never opened cannot be read at all.
void BusExchange::ArmFailed(UINT readErrorId) {
    if (LineGone())
        LoseReply(ReplyLoss::LineClosed);
    else
        StopRun(readErrorId);
}
