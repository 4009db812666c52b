// A line brought back in step after a lost reply (LineSync.h): before the
// first step sent on it afterwards, its sync query goes out in place of the
// step's commands, and what comes before the sync answer is dropped, each
// reply with a trace line that says so. The step's commands follow once the
// line is in step; a sync answer that does not come in the step's time-out
// loses the step's reply as a silent device does.
#include <cstring>
#include <string>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/LineSync.h"
#include "app/engine/bus/Queries.h"
#include "app/engine/exchange/BusExchange.h"
#include "app/engine/exchange/BusTrace.h"
#include "app/engine/exchange/ExchangeRun.h"
#include "kitbase/SubModuleLink.h"
#include "platform/strtable.h"

LineSync* BusExchange::LineOf(int channel) const {
    const AppSettings& s = m_run.Settings();
    auto gpib = [&](int port) { return port >= 1 && port < kGpibDeviceCount ? &m_run.Line(port) : nullptr; };
    switch (channel) {
        case CHANNEL_MAIN_GPIB: return &m_run.Line(0);
        case CHANNEL_MAIN_RS232: return &m_run.Line(kMestorSerialLine);
        case CHANNEL_AUX1_GPIB: return gpib(s.m_nAux1Device);
        case CHANNEL_AUX2_GPIB: return gpib(s.m_nAux2Device);
        default: return nullptr;
    }
}

// A line that has not been read since its reply was lost may have been
// closed meanwhile: its sync query would go to a closed line.
bool BusExchange::LineGoneBeforeSend() {
    if (LineGone()) return true;
    const LineSync* line = LineOf(m_run.Channel());
    return line && line->OutOfStep() && LookLineGone();
}

// An auxiliary device is asked only at the port its name gives, switched
// on: for any other the step's sending refuses the item as it is.
LineSync* BusExchange::StepLine() {
    AppSettings& s = m_run.Settings();
    const SubModuleLink& link = m_run.Link();
    const int channel = m_run.Channel();
    const bool aux1 = channel == CHANNEL_AUX1_GPIB;
    if (aux1 || channel == CHANNEL_AUX2_GPIB) {
        const int port = AuxGpibPort(aux1 ? link.m_strAux1Device : link.m_strAux2Device);
        if (port == 0 || !s.m_GpibDevice[port].m_bEnable) return nullptr;
        (aux1 ? s.m_nAux1Device : s.m_nAux2Device) = port;
    }
    return LineOf(channel);
}

// The Mestor's sync query carries the state prefix of every command to it.
bool BusExchange::SendSyncQuery() {
    AppSettings& s = m_run.Settings();
    SubModuleLink& link = m_run.Link();
    const int channel = m_run.Channel();
    const bool aux1 = channel == CHANNEL_AUX1_GPIB;
    LineSync* line = StepLine();
    if (!line || !line->OutOfStep()) return false;

    m_pSyncLine = line;
    line->Begin();
    const bool mestor = channel == CHANNEL_MAIN_GPIB || channel == CHANNEL_MAIN_RS232;
    m_strSyncQuery = line->Query();
    if (mestor) m_strSyncQuery = CString(std::to_string(link.m_nInstrumentState).c_str()) + ";" + m_strSyncQuery;
    TraceSend(m_strSyncQuery, "");
    switch (channel) {
        case CHANNEL_MAIN_GPIB:
            m_bWriteFailed = !WriteGpib(0, m_strSyncQuery);
            break;
        case CHANNEL_MAIN_RS232: {
            // What came since the loss is not purged: it is owed, and read
            // and dropped before the answer.
            int sent = 0;
            WriteMainSerial(m_strSyncQuery, false, &sent);
            break;
        }
        default: {
            // A generator that does not take the query asked alone at the
            // DUT's end loses its answer; before a step it cannot be reached.
            const int port = aux1 ? s.m_nAux1Device : s.m_nAux2Device;
            if (WriteGpib(port, m_strSyncQuery)) break;
            if (m_bSyncOnly)
                m_bWriteFailed = true;
            else
                RefuseUnreachable(AuxWriteFailure(aux1 ? 1 : 2, port, m_strSyncQuery), SendRefusal::WriteFailed);
            break;
        }
    }
    const bool answerExpected = !m_bWriteFailed && !m_bSendRefused;
    m_run.SetAnswerExpected(answerExpected);
    m_nRepliesAwaited = answerExpected ? 1 : 0;
    // A sync query not sent leaves nothing to wait for; the line stays out of step.
    if (m_bSendRefused) m_pSyncLine = nullptr;
    return true;
}

SyncReply BusExchange::TakeSyncReply() {
    if (m_bReplyRefused) {
        // A reply too long for the buffer has stopped the run; the rest of
        // it and the sync answer behind it are still owed.
        LeaveLineOutOfStep(true);
        return SyncReply::Stopped;
    }
    const int channel = m_run.Channel();
    const bool serial = channel == CHANNEL_MAIN_RS232;
    if (serial ? (m_dwCommError & COMM_READ_FAILED) != 0 : (m_nIbsta & GPIB_STATUS_ERROR) != 0) {
        ReadFailed();
        return SyncReply::Lost;
    }
    StampReceive();
    const char* text = reinterpret_cast<const char*>(m_pReceiveBuffer);
    // As a logged reply: without a control character left of an earlier
    // reply on the serial line, without its line end on GPIB.
    const std::string reply =
        serial ? std::string(m_nReceived > 0 && static_cast<signed char>(text[0]) < 32 ? text + 1 : text)
               : bustrace::WithoutLineEnd(text);
    if (!m_pSyncLine->Take(CString(reply))) {
        TraceReceive(reply, bustrace::DROPPED_PREFIX);
        // The next reply, within what is left of the time-out that began
        // with the sync query; the loop arms its receive.
        std::memset(m_pReceiveBuffer, 0, static_cast<size_t>(m_nReceived) + 1);
        m_nReceived = 0;
        BeginReplyWait();
        return SyncReply::Dropped;
    }
    TraceReceive(reply, "");
    m_run.LineAnswered();
    if (m_bSyncOnly) {
        m_bSyncOnly = false;
        m_pSyncLine = nullptr;
        return SyncReply::InStep;
    }
    SendCommands();
    // A failed line is a closed line, whatever failed on it.
    if (LineGone() || m_bWriteFailed) {
        LoseReply(LineGone() ? ReplyLoss::LineClosed : ReplyLoss::WriteFailed);
        return SyncReply::Lost;
    }
    return SyncReply::StepSent;
}

// A line in step is asked as one out of step without a reply owed: its
// query is "*OPC?", answered once everything before it is done.
bool BusExchange::AskInStep() {
    LineSync* line = StepLine();
    if (!line) return false;
    if (!line->OutOfStep()) line->Lose({});
    BeginSending();
    m_bSyncOnly = true;
    return SendSyncQuery();
}

void BusExchange::NoteLineOutOfStep() {
    switch (m_loss) {
        // Every reply of the walk was read; a closed line brings nothing more.
        case ReplyLoss::WalkExpired:
        case ReplyLoss::LineClosed: m_pSyncLine = nullptr; return;
        case ReplyLoss::TimedOut:
        case ReplyLoss::ReadFailed: LeaveLineOutOfStep(true); return;
        // A command the device did not take may have reached it in part.
        case ReplyLoss::WriteFailed: LeaveLineOutOfStep(false); return;
    }
}

void BusExchange::LeaveLineOutOfStep(bool sent) {
    LineSync* syncing = m_pSyncLine;
    m_pSyncLine = nullptr;
    if (syncing) {
        syncing->AttemptLost(sent);
    } else if (LineSync* line = LineOf(m_run.Channel())) {
        line->Lose(sent ? UnreadQueries() : std::vector<CString>{});
    }
}

// On the Mestor's serial line each query of the step has its reply, read in
// order: those not read are the last ones. Elsewhere the step reads one
// reply, after its last command.
std::vector<CString> BusExchange::UnreadQueries() const {
    const int channel = m_run.Channel();
    const CStringArray* commands = channel == CHANNEL_AUX_RS232 ? nullptr : ChannelCommands();
    std::vector<CString> unread;
    if (!commands || commands->IsEmpty()) return unread;
    if (channel == CHANNEL_MAIN_RS232) {
        int answered = QueryCount(*commands) - m_nRepliesAwaited;
        for (const CString& command : *commands)
            if (IsQuery(command) && answered-- <= 0) unread.push_back(command);
        return unread;
    }
    const CString& last = (*commands)[commands->GetSize() - 1];
    if (IsQuery(last)) unread.push_back(last);
    return unread;
}
