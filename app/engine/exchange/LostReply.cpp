// A step whose reply is lost: the device did not answer in time, the item's
// walk never got the answer it waits for, its serial line failed, or the
// read of the reply failed. The loss as the exchange finds it, and the texts
// that name the device and why: the reason of the report's failed line and
// the message. (What the run does then is the sequencer's:
// app/engine/run/RunAfterLostReply.cpp.)
#include <cctype>

#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/Queries.h"
#include "app/engine/exchange/BusExchange.h"
#include "app/engine/exchange/ExchangeRun.h"
#include "app/engine/exchange/LostReplyStrings.h"
#include "app/engine/exchange/StepChannel.h"
#include "app/engine/settings/AppSettings.h"
#include "kitbase/SubModuleLink.h"
#include "platform/strtable.h"

namespace {

CString AppText(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

// Timeouts are kept in milliseconds, set from whole seconds.
unsigned Seconds(DWORD ms) { return static_cast<unsigned>(ms / 1000u); }

// A reason of the report as a message's sentence.
CString Capitalised(CString text) {
    if (!text.IsEmpty()) text.SetAt(0, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    return text;
}

}  // namespace

void BusExchange::LoseReply(ReplyLoss loss) {
    m_loss = loss;
    m_run.OnReplyLost();
}

// A read that failed brings no reply to judge: the step is not evaluated.
void BusExchange::ReadFailed() { LoseReply(LineGone() ? ReplyLoss::LineClosed : ReplyLoss::ReadFailed); }

platform::SerialPort* BusExchange::SerialPortOfStep() const {
    const AppSettings& s = m_run.Settings();
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_RS232: return s.m_Remote.m_hPort;
        case CHANNEL_AUX_RS232: return s.m_AuxSerial.m_hPort;
        default: return nullptr;
    }
}

bool BusExchange::LineGone() const {
    const platform::SerialPort* port = SerialPortOfStep();
    return port && port->Failed();
}

bool BusExchange::LookLineGone() {
    platform::SerialPort* port = SerialPortOfStep();
    return port && !port->StillOpen();
}

// A device keeps its settings over a dropped line, a write it did not take,
// a silence: the next DUT would be measured with them.
CString BusExchange::SettingsLeftMessage(const CString& device, const CString& item) {
    CString text;
    text.Format(AppText(lossstr::IDS_NOTE_SETTINGS_LEFT), device.c_str(), item.c_str());
    return Capitalised(text) + ".";
}

// The device by the one choice of kitbase/StepDevice.h: the name the step
// gave it (the name its port was found by), or its channel's.
CString BusExchange::DeviceName(int channel) const {
    return kitbase::StepDeviceName(m_run.Link(), DeviceOn(channel));
}

CString BusExchange::PortPath(const SerialPortConfig& port) const {
    return port.m_hPort ? CString(port.m_hPort->Path()) : m_run.SerialDevicePath(port.m_nPort);
}

CString BusExchange::LineClosedText(int channel) const {
    const AppSettings& s = m_run.Settings();
    const SerialPortConfig& port = channel == CHANNEL_AUX_RS232 ? s.m_AuxSerial : s.m_Remote;
    const CString path = PortPath(port);
    CString text;
    text.Format(AppText(lossstr::IDS_LINE_CLOSED), DeviceName(channel).c_str(), static_cast<unsigned>(port.m_nPort),
                path.c_str());
    return text;
}

// On the tester's serial line a step may ask several queries, answered in
// order: the reply lost is that of the first query still awaited. Elsewhere
// the step's reply answers its last command.
CString BusExchange::LostCommand() const {
    if (m_pSyncLine) return m_strSyncQuery;
    const CStringArray* commands = ChannelCommands();
    if (!commands || commands->IsEmpty()) return CString();
    if (m_run.Channel() == CHANNEL_MAIN_RS232 && m_loss == ReplyLoss::TimedOut && m_nRepliesAwaited > 0) {
        int answered = QueryCount(*commands) - m_nRepliesAwaited;
        for (const CString& command : *commands)
            if (IsQuery(command) && answered-- == 0) return command;
    }
    return (*commands)[commands->GetSize() - 1];
}

const CStringArray* BusExchange::ChannelCommands() const {
    const SubModuleLink& link = m_run.Link();
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB:
        case CHANNEL_MAIN_RS232: return &link.m_saTesterCommands;
        case CHANNEL_AUX1_GPIB: return &link.m_saAux1Commands;
        case CHANNEL_AUX2_GPIB: return &link.m_saAux2Commands;
        case CHANNEL_AUX_RS232: return &link.m_saAuxSerialCommands;
        default: return nullptr;
    }
}

// The reply of the active channel that the step read last; empty when it
// has none.
CString BusExchange::LastReplyRead() const {
    const SubModuleLink& link = m_run.Link();
    auto last = [](const CStringArray& replies, int count) {
        return count >= 1 && count <= replies.GetSize() ? replies[count - 1] : CString();
    };
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_GPIB:
        case CHANNEL_MAIN_RS232: return last(link.m_saTesterReplies, link.m_nTesterReplyCount);
        case CHANNEL_AUX1_GPIB: return last(link.m_saAux1Replies, link.m_nAux1ReplyCount);
        case CHANNEL_AUX2_GPIB: return last(link.m_saAux2Replies, link.m_nAux2ReplyCount);
        case CHANNEL_AUX_RS232: return last(link.m_saAuxSerialReplies, link.m_nAuxSerialReplyCount);
        default: return CString();
    }
}

// A walk that ran out is no silence: the device answered every round, only
// never what the item waited for. The note says what that was, how long (or
// how far, for a walk bounded by the item itself) the walk went, and what
// the device last answered.
CString BusExchange::WalkNote() const {
    const SubModuleLink& link = m_run.Link();
    const CString awaited =
        link.m_strWalkAwaited.IsEmpty() ? AppText(lossstr::IDS_WALK_AWAITED_ANSWER) : link.m_strWalkAwaited;
    const unsigned seconds = Seconds(link.m_dwTesterTimeout);
    const bool spent = !link.m_strWalkSpent.IsEmpty();
    const CString command = LostCommand();
    const CString reply = LastReplyRead();
    CString text;
    if (command.IsEmpty() || reply.IsEmpty()) {
        if (spent)
            text.Format(AppText(lossstr::IDS_NOTE_WALK_SPENT_BARE), link.m_strWalkSpent.c_str(), awaited.c_str());
        else
            text.Format(AppText(lossstr::IDS_NOTE_WALK_EXPIRED_BARE), seconds, awaited.c_str());
    } else if (spent) {
        text.Format(AppText(lossstr::IDS_NOTE_WALK_SPENT), link.m_strWalkSpent.c_str(), awaited.c_str(),
                    DeviceName(m_run.Channel()).c_str(), reply.c_str(), command.c_str());
    } else {
        text.Format(AppText(lossstr::IDS_NOTE_WALK_EXPIRED), seconds, awaited.c_str(),
                    DeviceName(m_run.Channel()).c_str(), reply.c_str(), command.c_str());
    }
    return text;
}

CString BusExchange::LossNote(ReplyLoss loss) const {
    const int channel = m_run.Channel();
    CString text;
    switch (loss) {
        case ReplyLoss::TimedOut:
            text.Format(AppText(lossstr::IDS_NOTE_NO_REPLY), DeviceName(channel).c_str(),
                        Seconds(m_run.AnswerTimeout()), LostCommand().c_str());
            return text;
        case ReplyLoss::WalkExpired: return WalkNote();
        case ReplyLoss::LineClosed: return LineClosedText(channel);
        case ReplyLoss::ReadFailed: return LossMessage(loss, channel);
        case ReplyLoss::WriteFailed: return WriteFailedNote(FailedWrite(), DeviceName(channel), WriteFailure());
    }
    return text;
}

CString BusExchange::WriteFailedNote(const CString& command, const CString& device, const CString& reason) {
    CString text;
    text.Format(AppText(lossstr::IDS_NOTE_WRITE_FAILED), command.c_str(), device.c_str(), reason.c_str());
    return text;
}

CString BusExchange::WriteFailure() const {
    const AppSettings& s = m_run.Settings();
    switch (m_run.Channel()) {
        case CHANNEL_MAIN_RS232: return SerialWriteFailure();
        case CHANNEL_AUX1_GPIB: return GpibWriteFailure(s.m_nAux1Device);
        case CHANNEL_AUX2_GPIB: return GpibWriteFailure(s.m_nAux2Device);
        default: return GpibWriteFailure(0);
    }
}

CString BusExchange::GpibWriteFailure(int port) const {
    return CString(m_run.GpibDeviceFailure(port, m_nWriteError, m_nWriteStatus));
}

// The generator's name as the step gave it, as every text of the step's
// exchange names it.
CString BusExchange::AuxWriteFailure(int which, int port, const CString& command) const {
    const CString device = DeviceName(which == 1 ? CHANNEL_AUX1_GPIB : CHANNEL_AUX2_GPIB);
    return AppText(which == 1 ? connstr::IDS_GPIB_WRITE_AUX1 : connstr::IDS_GPIB_WRITE_AUX2) + "\n" +
           Capitalised(WriteFailedNote(command, device, GpibWriteFailure(port)));
}

CString BusExchange::SerialWriteFailure() const {
    const SerialPortConfig& port = m_run.Settings().m_Remote;
    CString text;
    text.Format(AppText(lossstr::IDS_SERIAL_WRITE_NOT_TAKEN), static_cast<unsigned>(port.m_nPort),
                PortPath(port).c_str(), static_cast<unsigned>(port.m_nTimeout));
    return text;
}

// The tester's command whose write failed: the last one tried.
CString BusExchange::FailedWrite() const {
    if (m_pSyncLine) return m_strSyncQuery;
    const SubModuleLink& link = m_run.Link();
    const int index = link.m_nTesterSendIndex;
    return index >= 0 && index < link.m_saTesterCommands.GetSize() ? link.m_saTesterCommands[index] : CString();
}

CString BusExchange::LossMessage(ReplyLoss loss, int channel) const {
    switch (loss) {
        case ReplyLoss::TimedOut: return TimeoutText(channel);
        case ReplyLoss::WalkExpired: return Capitalised(WalkNote());
        case ReplyLoss::LineClosed: return Capitalised(LineClosedText(channel)) + ".";
        case ReplyLoss::WriteFailed: {
            // What was written, where, and why it was not taken; the serial
            // line's reason is a sentence of its own.
            const CString what = Capitalised(LossNote(loss));
            switch (channel) {
                case CHANNEL_MAIN_RS232: return AppText(connstr::IDS_SERIAL_WRITE_MESTOR) + "\n" + what + ".";
                case CHANNEL_AUX1_GPIB: return AppText(connstr::IDS_GPIB_WRITE_AUX1) + "\n" + what;
                case CHANNEL_AUX2_GPIB: return AppText(connstr::IDS_GPIB_WRITE_AUX2) + "\n" + what;
                default: return AppText(connstr::IDS_GPIB_WRITE_MESTOR) + "\n" + what;
            }
        }
        case ReplyLoss::ReadFailed: break;
    }
    switch (channel) {
        case CHANNEL_MAIN_GPIB: return AppText(connstr::IDS_GPIB_READ_MESTOR);
        case CHANNEL_MAIN_RS232: return AppText(connstr::IDS_SERIAL_READ_MESTOR);
        case CHANNEL_AUX1_GPIB: return AppText(connstr::IDS_GPIB_READ_AUX1);
        case CHANNEL_AUX2_GPIB: return AppText(connstr::IDS_GPIB_READ_AUX2);
        case CHANNEL_AUX_RS232: return AppText(connstr::IDS_SERIAL_READ_AUX);
        default: return CString();
    }
}

CString BusExchange::TimeoutText(int channel) {
    UINT id = 0;
    switch (channel) {
        case CHANNEL_MAIN_GPIB: id = lossstr::IDS_TIMEOUT_MESTOR_GPIB; break;
        case CHANNEL_MAIN_RS232: id = lossstr::IDS_TIMEOUT_MESTOR_RS232; break;
        case CHANNEL_AUX1_GPIB: id = lossstr::IDS_TIMEOUT_AUX1_GPIB; break;
        case CHANNEL_AUX2_GPIB: id = lossstr::IDS_TIMEOUT_AUX2_GPIB; break;
        case CHANNEL_AUX_RS232: id = lossstr::IDS_TIMEOUT_AUX_RS232; break;
        default: return CString();
    }
    return AppText(id);
}
