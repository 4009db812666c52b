// What the run does with a step whose reply is lost (the exchange tells how,
// app/engine/exchange/LostReply.cpp): the course of the loss carried out,
// and the message of a pause that says where the run waits.
#include <mutex>

#include "app/engine/exchange/LostReplyCourse.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/run/RunModel.h"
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
    // The query at the DUT's end has no item to evaluate.
    if (m_nConfirming != 0) {
        PutBackUnanswered();
        return;
    }
    std::unique_lock<RunDataLock> lock(m_app.m_RunLock);
    TakeEvaluation(m_evaluation.AfterLostReply(*this, Rules()), lock);
}

// Made before the step's lists are emptied: they name its command and the
// last answer.
void SequencerThread::ReplyLost(const LostReplyCourse& course, bool walkRanOut) {
    if (walkRanOut) m_exchange.NoteWalkExpired();
    const ReplyLoss loss = m_exchange.Loss();
    m_lossMessage = m_exchange.LossMessage(loss, m_app.m_nActiveChannel);
    m_lossNote = m_exchange.LossNote(loss);
    if (course.itemFails) Doc().SetFailureNote(Link().m_nItem, m_lossNote);
    // In the item's closing, the loss is why the device may still hold
    // what the item changed there.
    m_evaluation.PutBack().NoteCause(m_lossMessage);
    // Made before the lists are emptied too: they name what is owed.
    m_exchange.NoteLineOutOfStep();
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
