// The sending side of the bus exchange: one step's command list to the
// active channel, and whether the step awaits a reply.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "app/engine/exchange/BusExchange.h"

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/GpibFunctions.h"
#include "app/engine/bus/Queries.h"
#include "app/engine/exchange/BusTrace.h"
#include "app/engine/exchange/ExchangeRun.h"
#include "app/engine/settings/SettingsStrings.h"
#include "kitbase/SubModuleLink.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

using namespace connstr;

namespace {

// A binary transfer holds at most this many bytes per command.
constexpr size_t MAX_BINARY_BYTES = 80;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of a hexadecimal command, two digits a byte, high half first; a
// last single digit is ignored. False for a character that is no hex digit
// and for more than MAX_BINARY_BYTES bytes.
bool HexToBytes(const CString& text, std::vector<BYTE>* bytes) {
    const std::string& s = text.str();
    if (s.size() / 2 > MAX_BINARY_BYTES) return false;
    for (char c : s)
        if (HexValue(c) < 0) return false;
    bytes->clear();
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        bytes->push_back(static_cast<BYTE>(HexValue(s[i]) << 4 | HexValue(s[i + 1])));
    return true;
}

// What ends a text command on a serial port, by its termination mode.
const char* CommandEnd(int termination, bool auxiliary) {
    switch (termination) {
        case 10: return "\n";
        case 13: return "\r";
        case TERMINATION_CRLF: return "\r\n";
        case TERMINATION_MODEM: return auxiliary ? "\r" : "";
        default: return "";
    }
}

void SendDemoCommand(const CString& command) {
    CString copy = command;
    platform::SendToMainWindow(WM_TV_DEMO_COMMAND, reinterpret_cast<WPARAM>(&copy), 0);
}

}  // namespace

BusExchange::BusExchange(ExchangeRun& run, platform::WakeEvent& wake, const StepReply& reply)
    : m_pReceiveBuffer(reply.buffer),
      m_nReceived(reply.received),
      m_nIbsta(reply.ibsta),
      m_nIbcntl(reply.ibcntl),
      m_nIberr(reply.iberr),
      m_dwCommError(reply.commError),
      m_wake(wake),
      m_srq(wake),
      m_run(run) {}

void BusExchange::StopRun(UINT id, const char* argument) {
    CString text = platform::LoadString(platform::AppInstance(), id);
    if (argument) {
        CString format = text;
        text.Format(format, argument);
    }
    m_run.StopRun(text);
}

// An auxiliary instrument the station cannot reach (no auxiliary GPIB port
// of the name the item gives, its port switched off, a GPIB write that
// fails, the auxiliary serial port off or not opened) leaves the item
// untested: it is refused as an item refuses, so the DUT fails with the
// reason as the item's failed line and the run goes on to its end item
// (without "Jump To Wrapup" it stops there, as after any refusal). Nothing
// more of the step is sent, no reply is awaited and the item evaluates
// nothing.
void BusExchange::RefuseUnreachable(const CString& text, SendRefusal how) {
    m_sendRefusal = how;
    m_strSendRefusal = text;
    m_run.RefuseStep(text);
    m_bSendRefused = true;
}

void BusExchange::RefuseUnreachableDevice(UINT id, const CString& deviceName, const CString& port) {
    CString text;
    text.Format(platform::LoadString(platform::AppInstance(), id), deviceName.c_str());
    RefuseUnreachable(port.IsEmpty() ? text : text + "\n" + port);
}

void BusExchange::BeginSending() {
    std::memset(m_pReceiveBuffer, 0, m_nReceiveDirty < 0 ? RECEIVE_BUFFER_SIZE : m_nReceiveDirty);
    m_nReceiveDirty = 0;
    m_nReceived = 0;
    m_bReplyRefused = false;
    m_bSendRefused = false;
    m_bWriteFailed = false;
    m_nRequestAtWrite = -1;

    // The time stamps are written out only with the trace's lines, and the
    // counter is read only for them: a clock read costs more than the rest
    // of a quick step's bookkeeping on some machines.
    bool counter = !Traced() || platform::QueryPerformanceCounter(&m_liSendCounter);
    bool frequency = platform::QueryPerformanceFrequency(&m_liSendFrequency);
    m_bPerfCounter = counter && frequency;
    m_pSyncLine = nullptr;
    m_bSyncOnly = false;
}

void BusExchange::SendCommands() {
    const AppSettings& s = m_run.Settings();
    BeginSending();
    // After a lost reply the line is brought back in step first.
    if (!s.m_bDemo && SendSyncQuery()) return;

    // The last command sent or tried: on a GPIB channel where it lies in its
    // list, which nothing changes before the step is evaluated.
    CString copied;
    const CString* last = &copied;
    const int channel = m_run.Channel();
    switch (channel) {
        case CHANNEL_MAIN_GPIB: last = SendMainGpib(); break;
        case CHANNEL_MAIN_RS232: SendMainSerial(&copied); break;
        case CHANNEL_AUX1_GPIB: last = SendAuxGpib(1); break;
        case CHANNEL_AUX2_GPIB: last = SendAuxGpib(2); break;
        case CHANNEL_AUX_RS232: SendAuxSerial(&copied); break;
        default: break;
    }
    if (!s.m_bDemo) m_run.StepWritten(CommandsTaken());
    bool answerExpected = !m_bSendRefused && !m_bWriteFailed && AnswerExpected(last ? *last : copied);
    m_nRepliesAwaited = answerExpected ? 1 : 0;
    if (channel == CHANNEL_MAIN_RS232 && !s.m_bDemo && !m_bWriteFailed) {
        // On the serial line every query of the step is answered, also one
        // ahead of a last command that asks nothing ("…;*OPC?" and then a
        // setting): its reply is read in this step. Left unread, it would
        // arrive after the next step's purge on a slow line and be taken for
        // the answer to that step's query, every reply after it one behind.
        m_nRepliesAwaited = QueryCount(m_run.Link().m_saTesterCommands);
        answerExpected = m_nRepliesAwaited > 0;
    }
    m_run.SetAnswerExpected(answerExpected);
}

// A sender stops at the command its device did not take, which its send
// index names; before it, every one was taken.
int BusExchange::CommandsTaken() const {
    const SubModuleLink& link = m_run.Link();
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB:
        case CHANNEL_MAIN_RS232:
            return m_bWriteFailed || LineGone() ? link.m_nTesterSendIndex : link.m_saTesterCommands.GetSize();
        case CHANNEL_AUX1_GPIB: return m_bSendRefused ? link.m_nAux1SendIndex : link.m_saAux1Commands.GetSize();
        case CHANNEL_AUX2_GPIB: return m_bSendRefused ? link.m_nAux2SendIndex : link.m_saAux2Commands.GetSize();
        case CHANNEL_AUX_RS232: return link.m_saAuxSerialCommands.GetSize();
        default: return 0;
    }
}

bool BusExchange::AnswerExpected(const CString& last) {
    if (m_run.Channel() == CHANNEL_AUX_RS232)
        return AuxSerialReplyAwaited(last, m_run.Settings().m_AuxSerial.m_nTermination,
                                     m_run.Link().m_dwAuxSerialMode);
    return IsQuery(last);
}

// The last command sent or tried is given where it lies, not copied: the
// commands of a sweep's steps are longer than a string keeps in place. The
// list is walked, not indexed, and whether the trace is written is asked
// once a step: nothing opens or closes the trace while a step is sent.
const CString* BusExchange::SendMainGpib() {
    SubModuleLink& link = m_run.Link();
    AppSettings& s = m_run.Settings();
    const bool traced = Traced();
    const CString* last = nullptr;
    int i = 0;
    for (const CString& command : link.m_saTesterCommands) {
        last = &command;
        link.m_nTesterSendIndex = i++;
        link.m_nTesterBytesSent = command.GetLength();
        if (traced) TraceSend(command, "");
        if (s.m_bDemo) {
            SendDemoCommand(command);
            continue;
        }
        // The step's reply is lost: the tester did not take its command.
        if (!WriteGpib(0, command)) {
            m_bWriteFailed = true;
            break;
        }
    }
    return last;
}

bool BusExchange::WriteGpib(int port, const CString& command) {
    m_nWriteError = 0;
    m_nWriteStatus = 0;
    const int32_t device = m_run.Settings().m_GpibDevice[port].m_nDevice;
    if (!g_Gpib.Usable()) {
        TraceWriteFailed(GpibWriteFailure(port));
        return false;
    }
    g_Gpib.ibwrt(device, command.c_str(), command.GetLength());
    const int32_t status = g_Gpib.ThreadIbsta();
    if (status & GPIB_STATUS_ERROR) {
        m_nWriteError = g_Gpib.ThreadIberr();
        m_nWriteStatus = status;
        TraceWriteFailed(GpibWriteFailure(port));
        return false;
    }
    // Where the driver polls the devices itself, the write's status word
    // shows a request for service the device made before the write returned.
    m_nRequestAtWrite = status & kGpibRqs ? device : -1;
    return true;
}

const CString* BusExchange::SendAuxGpib(int which) {
    SubModuleLink& link = m_run.Link();
    AppSettings& s = m_run.Settings();
    const CStringArray& commands = which == 1 ? link.m_saAux1Commands : link.m_saAux2Commands;
    int& sendIndex = which == 1 ? link.m_nAux1SendIndex : link.m_nAux2SendIndex;
    int& bytesSent = which == 1 ? link.m_nAux1BytesSent : link.m_nAux2BytesSent;
    const CString& deviceName = which == 1 ? link.m_strAux1Device : link.m_strAux2Device;
    int32_t& device = which == 1 ? s.m_nAux1Device : s.m_nAux2Device;

    const bool traced = Traced();
    const CString* last = nullptr;
    int i = 0;
    for (const CString& command : commands) {
        last = &command;
        sendIndex = i++;
        bytesSent = command.GetLength();
        if (traced) TraceSend(command, "");
        const int port = AuxGpibPort(deviceName);
        if (port == 0) {
            RefuseUnreachableDevice(IDS_AUX_DEVICE_UNKNOWN, deviceName);
            break;
        }
        device = port;
        if (!s.m_GpibDevice[port].m_bEnable) {
            RefuseUnreachableDevice(IDS_AUX_DEVICE_DISABLED, deviceName, m_run.AuxGpibPortOff(port).c_str());
            break;
        }
        if (s.m_bDemo) {
            SendDemoCommand(command);
            continue;
        }
        if (!WriteGpib(port, command)) {
            RefuseUnreachable(AuxWriteFailure(which, port, command), SendRefusal::WriteFailed);
            break;
        }
    }
    return last;
}

int BusExchange::AuxGpibPort(const CString& deviceName) const {
    const AppSettings& s = m_run.Settings();
    for (int n = 1; n < kGpibDeviceCount; ++n)
        if (deviceName.CompareNoCase(s.m_GpibDevice[n].m_szName) == 0) return n;
    return 0;
}

void BusExchange::PrepareSerialWrite(SerialPortConfig& port, int* bytesSent, bool purgeReceived) {
    *bytesSent = 0;
    if (port.m_hPort) {
        port.m_hPort->Purge(platform::PURGE_TXCLEAR);
        if (purgeReceived) port.m_hPort->Purge(platform::PURGE_RXCLEAR);
    }
    m_nReceived = 0;
}

bool BusExchange::WriteNotified(SerialPortConfig& port, const std::string& bytes, int* bytesSent) {
    platform::SerialPort* p = port.m_hPort;
    if (!p) return true;
    // The reply notification counts from here: the event character, or a
    // receive queue filling up.
    p->SetEventMask(platform::EV_RXFLAG | platform::EV_RX80FULL);
    DWORD written = 0;
    const bool taken =
        p->Write(bytes.data(), static_cast<DWORD>(bytes.size()), &written, static_cast<DWORD>(port.m_nTimeout) * 1000u);
    *bytesSent = static_cast<int>(written);
    return taken;
}

// A line that failed under the write is a closed line, which the step's
// sender finds gone; one that did not take the command within its time-out
// (held by the device's XOFF) failed the write, as a GPIB device that did
// not take it: the step's reply is lost. Either way the trace says so.
bool BusExchange::WriteMainSerial(const CString& command, bool purgeReceived, int* bytesSent) {
    AppSettings& s = m_run.Settings();
    PrepareSerialWrite(s.m_Remote, bytesSent, purgeReceived);
    if (WriteNotified(s.m_Remote, SerialLine(command, s.m_Remote.m_nTermination, false), bytesSent)) return true;
    if (LineGone()) {
        TraceWriteFailed(LineClosedText(CHANNEL_MAIN_RS232));
        return false;
    }
    m_bWriteFailed = true;
    TraceWriteFailed(SerialWriteFailure());
    return false;
}

void BusExchange::TraceWriteFailed(const CString& reason) {
    if (Traced()) TraceSend(reason, bustrace::WRITE_FAILED_PREFIX);
}

bool BusExchange::WritePlain(SerialPortConfig& port, const BYTE* bytes, size_t count, int* bytesSent) {
    platform::SerialPort* p = port.m_hPort;
    if (!p) return true;
    const AppSettings& s = m_run.Settings();
    DWORD written = 0;
    if (!(s.m_dwOptions & OPT_AUX_BYTE_DELAY)) {
        p->Write(bytes, static_cast<DWORD>(count), &written, p->WriteTimeoutFor(static_cast<DWORD>(count)));
        *bytesSent = static_cast<int>(written);
        return true;
    }
    for (size_t i = 0; i < count; ++i) {
        if (p->Write(bytes + i, 1, &written, p->WriteTimeoutFor(1))) ++*bytesSent;
        ByteDelay();
        if (m_run.StopRequested()) return false;
    }
    return true;
}

void BusExchange::ByteDelay() {
    const DWORD delay = static_cast<DWORD>(std::max<int32_t>(m_run.Settings().m_nAuxTransmitByteDelay, 0));
    auto now = [this] { return m_bPerfCounter ? GetMillisecondCounter() : platform::GetTickCount(); };
    const DWORD start = now();
    // The wall clock bounds the wait as well, so a clock that stands still
    // (a test's) cannot hold the sending forever.
    const auto wallEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay);
    while (now() - start < delay && std::chrono::steady_clock::now() < wallEnd)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// As on the GPIB bus, the last command is copied out once, after the loop.
void BusExchange::SendMainSerial(CString* last) {
    SubModuleLink& link = m_run.Link();
    AppSettings& s = m_run.Settings();
    const CStringArray& commands = link.m_saTesterCommands;
    for (int i = 0; i < commands.GetSize(); ++i) {
        const CString& command = commands[i];
        link.m_nTesterSendIndex = i;
        TraceSend(command, "");
        if (s.m_bDemo) {
            SendDemoCommand(command);
            continue;
        }
        // What is left of earlier steps goes before the first command; the
        // replies to the step's own queries are kept, one for each. Nothing
        // more of the step goes out after a write that failed.
        if (!WriteMainSerial(command, i == 0, &link.m_nTesterBytesSent)) break;
    }
    if (!commands.IsEmpty()) *last = commands[commands.GetSize() - 1];
}

const std::string& BusExchange::SerialLine(const CString& command, int termination, bool auxiliary) {
    m_serialLine.assign(command.str());
    m_serialLine.append(CommandEnd(termination, auxiliary));
    return m_serialLine;
}

void BusExchange::SendAuxSerial(CString* last) {
    SubModuleLink& link = m_run.Link();
    AppSettings& s = m_run.Settings();
    SerialPortConfig& aux = s.m_AuxSerial;
    if (!s.m_bDemo && !aux.m_hPort) {
        // The port is switched off, or opened on first use and does not open.
        auto text = [](UINT id) { return platform::LoadString(platform::AppInstance(), id); };
        if (!aux.m_bEnable) {
            CString where;
            where.Format(text(IDS_AUX_SERIAL_OFF), static_cast<unsigned>(aux.m_nPort),
                         text(settingsstr::IDS_AUX_RS232_PORT).c_str());
            CString notEnabled = text(IDS_SERIAL_NOT_ENABLED);
            notEnabled.TrimRight();
            RefuseUnreachable(notEnabled + "\n" + where);
            return;
        }
        const bool opened = (s.m_dwOptions & OPT_AUX_OPEN_ON_USE) &&
                            ((s.m_dwOptions & OPT_AUX_SEARCH) ? m_run.SearchAuxSerialPort() : m_run.OpenSerialPort(&aux));
        if (!opened) {
            RefuseUnreachable(m_run.AuxSerialOpenMessage().c_str());
            return;
        }
    }
    const bool binary = (link.m_dwAuxSerialMode & AUX_SERIAL_HCI) != 0;
    const int termination = aux.m_nTermination;
    const bool byteWise = termination == TERMINATION_MODEM || termination == TERMINATION_HCI;
    for (int i = 0; i < link.m_saAuxSerialCommands.GetSize(); ++i) {
        const CString command = link.m_saAuxSerialCommands[i];
        *last = command;
        link.m_nAuxSerialSendIndex = i;
        TraceSend(command, binary ? bustrace::BINARY_PREFIX : "");
        if (s.m_bDemo) {
            if (binary) SendDemoCommand("*** binary data on AUXRS232 ***");
            SendDemoCommand(command);
            continue;
        }
        PrepareSerialWrite(aux, &link.m_nAuxSerialBytesSent);
        if (binary) {
            std::vector<BYTE> bytes;
            if (!HexToBytes(command, &bytes)) {
                StopRun(IDS_BINARY_COMMAND_INVALID, command);
                return;
            }
            if (!byteWise) {
                StopRun(IDS_BINARY_NEEDS_MODEM_OR_HCI);
                return;
            }
            if (!WritePlain(aux, bytes.data(), bytes.size(), &link.m_nAuxSerialBytesSent)) return;
            continue;
        }
        const std::string& text = SerialLine(command, termination, true);
        if (byteWise) {
            if (!WritePlain(aux, reinterpret_cast<const BYTE*>(text.data()), text.size(), &link.m_nAuxSerialBytesSent))
                return;
        } else {
            WriteNotified(aux, text, &link.m_nAuxSerialBytesSent);
        }
    }
}
