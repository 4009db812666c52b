// What the run does with a step whose reply is lost (the exchange tells how,
// app/engine/exchange/LostReply.cpp): the course of the loss carried out,
// the message of a pause that says where the run waits, and at the end of
// a run whose device was given up, or whose item could not put back what it
// changed, the message that says so.
#include <cctype>
#include <mutex>
#include <string>

#include "app/engine/exchange/LostReplyCourse.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/run/RunModel.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

CString AppText(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

// A text as the report keeps a failed line: on one line, each control
// character a blank (CTelvanoDoc::SetFailureNote).
CString OneLine(const CString& text) {
    std::string line = text.str();
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return CString(line);
}

// The next part of a failed line after the ones before: after "; ", or as a
// sentence of its own after one that ends as a sentence does (a refusal's
// message: "… was expected.", "… unexpected low !").
CString JoinedReason(const CString& before, const CString& next) {
    CString text = OneLine(before);
    text.TrimRight();
    if (text.IsEmpty()) return next;
    const char last = text[text.GetLength() - 1];
    if (last != '.' && last != '!' && last != '?') return text + "; " + next;
    CString sentence = next;
    if (!sentence.IsEmpty())
        sentence.SetAt(0, static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0]))));
    return text + " " + sentence;
}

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
    TakeEvaluation(m_evaluation.AfterLostReply(*this, Rules(), m_exchange.Loss() == ReplyLoss::LineClosed), lock);
}

// Made before the step's lists are emptied: they name its command and the
// last answer.
void SequencerThread::ReplyLost(const LostReplyCourse& course, bool walkRanOut) {
    if (walkRanOut) m_exchange.NoteWalkExpired();
    const ReplyLoss loss = m_exchange.Loss();
    m_lossMessage = m_exchange.LossMessage(loss, m_app.m_nActiveChannel);
    m_lossNote = m_exchange.LossNote(loss);
    if (course.itemFails) Doc().SetFailureNote(Link().m_nItem, m_lossNote);
    // Made before the lists are emptied too: they name what is owed.
    m_exchange.NoteLineOutOfStep();
}

// A device keeps its settings over a dropped line, a write it did not take,
// a silence: the item that changed it and whose closing did not reach it
// leaves them for the next DUT. The item's failed line says so after its
// reason, and after what cut the closing short when that is another cause
// (a lost reply, or the refusal of the step's sending), but only where the
// item has one: a closing that a Stop began counts nothing. The box of the
// pause says so, or the box at the end of the run.
void SequencerThread::SettingsLeft(bool paused) {
    CTelvanoDoc& doc = Doc();
    const int item = Link().m_nItem;
    if (item < 0 || item >= doc.ItemNames().GetSize()) return;
    const CString name = doc.ItemNames()[item];
    const bool refused = m_exchange.SendRefused();
    const CString cause = refused ? m_exchange.SendRefusalText() : m_lossNote;
    const CString reason = doc.FailureNote(item);
    if (!reason.IsEmpty()) {
        CString note = reason;
        if (OneLine(cause) != reason) note = JoinedReason(note, cause);
        // The note keeps its first cause: it is written afresh with it.
        doc.ClearFailureNote(item);
        doc.SetFailureNote(item, JoinedReason(note, m_exchange.SettingsLeftNote(name)));
    }
    const CString message = refused ? m_exchange.SendRefusalText() : m_lossMessage;
    m_nSettingsLeftSaidFor = item;
    if (paused) {
        m_lossMessage += "\n" + m_exchange.SettingsLeftMessage(name);
        return;
    }
    m_settingsLeftCause = message;
    m_settingsLeftMessage = m_exchange.SettingsLeftMessage(name);
}

// Without "Jump To Wrapup", or at a second Stop during the closing the first
// one began, the item under way ends with its closing undone. A Stop counts
// nothing, so the item gets no failed line for it; the box at the end of the
// run names the device and the item, unless a pause's box has said so of
// the item already.
void SequencerThread::SettingsLeftAtStop() {
    if (m_bStoppedByItself) return;
    CTelvanoDoc& doc = Doc();
    const int item = Link().m_nItem;
    if (item < 0 || item >= doc.ItemNames().GetSize() || item == m_nSettingsLeftSaidFor) return;
    {
        std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
        if (!m_evaluation.LeavesItsChanges(*this)) return;
    }
    m_settingsLeftCause.Empty();
    m_settingsLeftMessage = m_exchange.SettingsLeftMessage(doc.ItemNames()[item]);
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
        if (!m_settingsLeftCause.IsEmpty() && (!gone || m_settingsLeftCause != m_goneMessage)) add(m_settingsLeftCause);
        add(m_settingsLeftMessage);
    }
    if (!gone && !m_bRecorded) {
        ShowRunEnded(text);
        return;
    }
    add(AppText(runstr::IDS_RUN_ENDED_DUT_FAILED));
    platform::MessageBox(text.str());
}
