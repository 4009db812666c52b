// A step whose reply is lost: the device did not answer in time, the item's
// walk never got the answer it waits for, its serial line failed, or the
// read of the reply failed. What the run does then, the failed line the
// report gets, and the texts that name the device and why.
#include <cctype>
#include <mutex>

#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/Queries.h"
#include "app/engine/exchange/LostReplyCourse.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/exchange/StepChannel.h"
#include "app/engine/run/TelvanoApp.h"
#include "app/engine/settings/AppSettings.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"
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

void SequencerThread::LoseReply(ReplyLoss loss) {
    m_loss = loss;
    m_app.m_nEngineState = SEQ_TIMEOUT;
}

// A read that failed brings no reply to judge: the step is not evaluated.
void SequencerThread::ReadFailed() { LoseReply(LineGone() ? ReplyLoss::LineClosed : ReplyLoss::ReadFailed); }

// The status pane has room only for the item and step of a paused run: the
// message of the pause says that the run waits there and what each run
// command then does. A closed line stays closed for the run: the commands
// only meet it again. Nothing without an item (an exchange outside a run).
CString SequencerThread::PausedText(ReplyLoss loss) {
    const SubModuleLink& link = Link();
    const CTelvanoDoc& doc = Doc();
    const int item = link.m_nItem;
    if (item < 0 || item >= doc.ItemNames().GetSize()) return CString();
    const CString name = doc.ItemNames()[item];
    const UINT id = loss == ReplyLoss::LineClosed ? runstr::IDS_RUN_PAUSED_LINE_CLOSED : runstr::IDS_RUN_PAUSED_HOW;
    CString text;
    text.Format(AppText(id), item + 1, static_cast<int>(doc.ItemNames().GetSize()), name.c_str(), link.m_nStep);
    return text;
}

// The item's walk ran out and the item has failed; the run waits before
// its closing step, which puts the tester back.
CString SequencerThread::PausedBeforeClosingText() {
    const SubModuleLink& link = Link();
    const CTelvanoDoc& doc = Doc();
    const int item = link.m_nItem;
    if (item < 0 || item >= doc.ItemNames().GetSize()) return CString();
    CString text;
    text.Format(AppText(runstr::IDS_RUN_PAUSED_BEFORE_CLOSING), item + 1, static_cast<int>(doc.ItemNames().GetSize()),
                doc.ItemNames()[item].c_str(), link.m_nStep);
    return text;
}

CString SequencerThread::WithPausedText(const CString& message, const CString& paused) {
    if (paused.IsEmpty()) return message;
    return message.IsEmpty() ? paused : message + "\n\n" + paused;
}

// The course is the one rule of lost replies (LostReplyCourse.h), carried
// out by the step's evaluation (StepEvaluation.h). When the end item goes
// on without its device, the run ends as completed and failed with its
// report, yield and history, and the operator is told why.
void SequencerThread::HandleLostReply() {
    std::unique_lock<RunDataLock> lock(m_app.m_RunLock);
    TakeEvaluation(m_evaluation.AfterLostReply(*this, Rules()), lock);
}

// Made before the step's lists are emptied: they name its command and the
// last answer.
void SequencerThread::ReplyLost(const LostReplyCourse& course, bool walkRanOut) {
    if (walkRanOut) m_loss = ReplyLoss::WalkExpired;
    m_lossMessage = LossMessage(m_loss, m_app.m_nActiveChannel);
    if (course.itemFails) Doc().SetFailureNote(Link().m_nItem, LossNote(m_loss));
    // Made before the lists are emptied too: they name what is owed.
    NoteLineOutOfStep();
}

void SequencerThread::GiveUpDevice() {
    m_nGoneChannel = m_app.m_nActiveChannel;
    m_goneLoss = m_loss;
    m_goneMessage = m_lossMessage;
}

// Not sent: the device of the channel has been given up (see above).
bool SequencerThread::ChannelGone() const {
    return m_nGoneChannel != 0 && m_app.m_nActiveChannel == m_nGoneChannel;
}

bool SequencerThread::LineGone() const {
    const AppSettings& s = *m_app.m_pSettings;
    const platform::SerialPort* port = m_app.m_nActiveChannel == CHANNEL_MAIN_RS232  ? s.m_Remote.m_hPort
                                       : m_app.m_nActiveChannel == CHANNEL_AUX_RS232 ? s.m_AuxSerial.m_hPort
                                                                                     : nullptr;
    return port && port->Failed();
}

// Says why the device was given up and that the run was ended; that the
// device was silent only when it was: a closed line or a walk that ran out
// is no silence.
void SequencerThread::ShowDeviceGoneMessage() {
    if (m_nGoneChannel == 0) return;
    CString text = m_goneMessage;
    auto add = [&](UINT id) { text = text.IsEmpty() ? AppText(id) : text + "\n" + AppText(id); };
    if (m_goneLoss == ReplyLoss::TimedOut) add(runstr::IDS_DEVICE_SILENT_AT_END);
    add(runstr::IDS_RUN_ENDED_DUT_FAILED);
    platform::MessageBox(text.str());
}

// The device by the one choice of kitbase/StepDevice.h: the name the step
// gave it (the name its port was found by), or its channel's.
CString SequencerThread::DeviceName(int channel) const {
    return kitbase::StepDeviceName(*m_app.m_pLink, DeviceOn(channel));
}

CString SequencerThread::LineClosedText(int channel) const {
    const AppSettings& s = *m_app.m_pSettings;
    const SerialPortConfig& port = channel == CHANNEL_AUX_RS232 ? s.m_AuxSerial : s.m_Remote;
    const CString path = port.m_hPort ? CString(port.m_hPort->Path()) : m_app.GetSerialDevicePath(port.m_nPort);
    CString text;
    text.Format(AppText(runstr::IDS_LINE_CLOSED), DeviceName(channel).c_str(), static_cast<unsigned>(port.m_nPort),
                path.c_str());
    return text;
}

// On the tester's serial line a step may ask several queries, answered in
// order: the reply lost is that of the first query still awaited. Elsewhere
// the step's reply answers its last command.
CString SequencerThread::LostCommand() const {
    if (m_pSyncLine) return m_strSyncQuery;
    const CStringArray* commands = ChannelCommands();
    if (!commands || commands->IsEmpty()) return CString();
    if (m_app.m_nActiveChannel == CHANNEL_MAIN_RS232 && m_loss == ReplyLoss::TimedOut && m_nRepliesAwaited > 0) {
        int answered = QueryCount(*commands) - m_nRepliesAwaited;
        for (const CString& command : *commands)
            if (IsQuery(command) && answered-- == 0) return command;
    }
    return (*commands)[commands->GetSize() - 1];
}

const CStringArray* SequencerThread::ChannelCommands() const {
    const SubModuleLink& link = *m_app.m_pLink;
    switch (m_app.m_nActiveChannel) {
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
CString SequencerThread::LastReplyRead() const {
    const SubModuleLink& link = *m_app.m_pLink;
    auto last = [](const CStringArray& replies, int count) {
        return count >= 1 && count <= replies.GetSize() ? replies[count - 1] : CString();
    };
    switch (m_app.m_nActiveChannel) {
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
CString SequencerThread::WalkNote() const {
    const SubModuleLink& link = *m_app.m_pLink;
    const CString awaited =
        link.m_strWalkAwaited.IsEmpty() ? AppText(runstr::IDS_WALK_AWAITED_ANSWER) : link.m_strWalkAwaited;
    const unsigned seconds = Seconds(link.m_dwTesterTimeout);
    const bool spent = !link.m_strWalkSpent.IsEmpty();
    const CString command = LostCommand();
    const CString reply = LastReplyRead();
    CString text;
    if (command.IsEmpty() || reply.IsEmpty()) {
        if (spent)
            text.Format(AppText(runstr::IDS_NOTE_WALK_SPENT_BARE), link.m_strWalkSpent.c_str(), awaited.c_str());
        else
            text.Format(AppText(runstr::IDS_NOTE_WALK_EXPIRED_BARE), seconds, awaited.c_str());
    } else if (spent) {
        text.Format(AppText(runstr::IDS_NOTE_WALK_SPENT), link.m_strWalkSpent.c_str(), awaited.c_str(),
                    DeviceName(m_app.m_nActiveChannel).c_str(), reply.c_str(), command.c_str());
    } else {
        text.Format(AppText(runstr::IDS_NOTE_WALK_EXPIRED), seconds, awaited.c_str(),
                    DeviceName(m_app.m_nActiveChannel).c_str(), reply.c_str(), command.c_str());
    }
    return text;
}

CString SequencerThread::LossNote(ReplyLoss loss) const {
    const int channel = m_app.m_nActiveChannel;
    CString text;
    switch (loss) {
        case ReplyLoss::TimedOut:
            text.Format(AppText(runstr::IDS_NOTE_NO_REPLY), DeviceName(channel).c_str(),
                        Seconds(m_app.m_dwAnswerTimeout), LostCommand().c_str());
            return text;
        case ReplyLoss::WalkExpired: return WalkNote();
        case ReplyLoss::LineClosed: return LineClosedText(channel);
        case ReplyLoss::ReadFailed: return LossMessage(loss, channel);
        case ReplyLoss::WriteFailed:
            text.Format(AppText(runstr::IDS_NOTE_WRITE_FAILED), FailedWrite().c_str(), DeviceName(channel).c_str(),
                        m_app.GpibDeviceFailure(0, m_nWriteError).c_str());
            return text;
    }
    return text;
}

// The tester's command whose write failed: the last one tried.
CString SequencerThread::FailedWrite() const {
    if (m_pSyncLine) return m_strSyncQuery;
    const SubModuleLink& link = *m_app.m_pLink;
    const int index = link.m_nTesterSendIndex;
    return index >= 0 && index < link.m_saTesterCommands.GetSize() ? link.m_saTesterCommands[index] : CString();
}

CString SequencerThread::LossMessage(ReplyLoss loss, int channel) const {
    switch (loss) {
        case ReplyLoss::TimedOut: return TimeoutText(channel);
        case ReplyLoss::WalkExpired: return Capitalised(WalkNote());
        case ReplyLoss::LineClosed: return Capitalised(LineClosedText(channel)) + ".";
        case ReplyLoss::WriteFailed:
            return AppText(connstr::IDS_GPIB_WRITE_MESTOR) + "\n" + CString(m_app.GpibDeviceFailure(0, m_nWriteError));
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

CString SequencerThread::TimeoutText(int channel) {
    UINT id = 0;
    switch (channel) {
        case CHANNEL_MAIN_GPIB: id = runstr::IDS_TIMEOUT_MESTOR_GPIB; break;
        case CHANNEL_MAIN_RS232: id = runstr::IDS_TIMEOUT_MESTOR_RS232; break;
        case CHANNEL_AUX1_GPIB: id = runstr::IDS_TIMEOUT_AUX1_GPIB; break;
        case CHANNEL_AUX2_GPIB: id = runstr::IDS_TIMEOUT_AUX2_GPIB; break;
        case CHANNEL_AUX_RS232: id = runstr::IDS_TIMEOUT_AUX_RS232; break;
        default: return CString();
    }
    return AppText(id);
}
