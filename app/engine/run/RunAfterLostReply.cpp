// What the run does with a step whose reply is lost (the exchange tells how,
// app/engine/exchange/LostReply.cpp): the course of the loss carried out,
// the message of a pause that says where the run waits, and at the end of
// a run whose device was given up, or whose item could not put back what it
// changed, the message that says so.
#include <mutex>

#include "app/engine/exchange/LostReplyCourse.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/run/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

CString AppText(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

}  // namespace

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
    if (walkRanOut) m_exchange.NoteWalkExpired();
    const ReplyLoss loss = m_exchange.Loss();
    m_lossMessage = m_exchange.LossMessage(loss, m_app.m_nActiveChannel);
    if (course.itemFails) Doc().SetFailureNote(Link().m_nItem, m_exchange.LossNote(loss));
    if (course.closingUndone && loss == ReplyLoss::LineClosed) NoteSettingsLeft(course);
    // Made before the lists are emptied too: they name what is owed.
    m_exchange.NoteLineOutOfStep();
}

// A device keeps its settings over a dropped line: the item that changed it
// and cannot reach it to put them back leaves them for the next DUT. The
// item's failed line says so after its reason (and that the line closed,
// when the reason is another), but only where the item has one: a closing
// that a Stop began counts nothing. The box of the pause says so, or the
// box at the end of the run.
void SequencerThread::NoteSettingsLeft(const LostReplyCourse& course) {
    CTelvanoDoc& doc = Doc();
    const int item = Link().m_nItem;
    if (item < 0 || item >= doc.ItemNames().GetSize()) return;
    const CString name = doc.ItemNames()[item];
    const CString reason = doc.FailureNote(item);
    if (!reason.IsEmpty()) {
        const CString closed = m_exchange.LossNote(ReplyLoss::LineClosed);
        const CString note =
            (reason == closed ? reason : reason + "; " + closed) + "; " + m_exchange.SettingsLeftNote(name);
        // The note keeps its first cause: it is written afresh with it.
        const FailureNoteKind kind = doc.FailureNoteKindOf(item);
        doc.ClearFailureNote(item);
        doc.SetFailureNote(item, note, kind);
    }
    if (course.next == AfterLostReply::Pause) {
        m_lossMessage += "\n" + m_exchange.SettingsLeftMessage(name);
        return;
    }
    m_settingsLeftCause = m_lossMessage;
    m_settingsLeftMessage = m_exchange.SettingsLeftMessage(name);
}

void SequencerThread::GiveUpDevice() {
    m_nGoneChannel = m_app.m_nActiveChannel;
    m_goneLoss = m_exchange.Loss();
    m_goneMessage = m_lossMessage;
}

// Not sent: the device of the channel has been given up (see above).
bool SequencerThread::ChannelGone() const {
    return m_nGoneChannel != 0 && m_app.m_nActiveChannel == m_nGoneChannel;
}

// Says why the device was given up and that the run was ended; that the
// device was silent only when it was: a closed line or a walk that ran out
// is no silence. A device that an item could not put back is named with it,
// and without a device given up in a box of its own, which ends with what
// became of the DUT.
void SequencerThread::ShowDeviceGoneMessage() {
    const bool gone = m_nGoneChannel != 0;
    const bool left = !m_settingsLeftMessage.IsEmpty();
    if (!gone && !left) return;
    CString text = gone ? m_goneMessage : CString();
    auto add = [&](const CString& line) { text = text.IsEmpty() ? line : text + "\n" + line; };
    if (gone && m_goneLoss == ReplyLoss::TimedOut) add(AppText(runstr::IDS_DEVICE_SILENT_AT_END));
    if (left) {
        if (!gone || m_settingsLeftCause != m_goneMessage) add(m_settingsLeftCause);
        add(m_settingsLeftMessage);
    }
    if (!gone && !m_bRecorded) {
        ShowRunEnded(text);
        return;
    }
    add(AppText(runstr::IDS_RUN_ENDED_DUT_FAILED));
    platform::MessageBox(text.str());
}
