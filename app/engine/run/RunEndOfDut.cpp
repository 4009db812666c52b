// The end of a run's DUT: the boxes that wait for it, the query that has a
// device confirm a put-back nothing else answered, and what the DUT's record
// (PutBackRecord.h) says each item left on the tester or a generator.
#include <algorithm>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/exchange/ChannelLists.h"
#include "app/engine/exchange/StepChannel.h"
#include "app/engine/run/RunModel.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/run/StepSending.h"
#include "kitbase/Refusal.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

// A box that ends the run (a refusal without "Jump To Wrapup") is said at
// the DUT's end, which comes next, with what the tester may still hold; so
// is one that ends an item that has changed the tester or a generator,
// whose closing runs first: the DUT's end says whether it put them back.
// Any other is shown at once, as the item would have shown it.
void SequencerThread::TakeHeldBoxes() {
    if (!m_pBoxHold) return;
    const bool changed = m_evaluation.PutBack().ChangedByCurrentItem();
    for (const kitbase::RunEndingBoxHold::Box& box : m_pBoxHold->Take()) {
        if (box.endsRun || changed) {
            m_endCauses.push_back({box.text, box.endsRun});
            continue;
        }
        platform::MessageBox(box.text.str(), "Telvano", platform::MB_OK);
    }
}

// The put-backs nothing answered (the last item's closing that asks nothing
// back, a Stop that came while the closing's query was awaited) are asked
// once, with the query that brings the device's line in step: nothing an
// item sends, and on a line in step only then. A device given up, or on a
// line closed, is not asked: its put-back stays unconfirmed.
bool SequencerThread::ConfirmPutBacks(int status) {
    if (m_nConfirming != 0) {
        // A Stop while a device was asked: no more are.
        m_nConfirming = 0;
        m_bConfirmingStopped = true;
    }
    if (!m_bDutEnded) {
        m_bDutEnded = true;
        std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
        m_evaluation.EndOfDut();
        m_putBacksToConfirm = m_evaluation.PutBack().AwaitingAnswer();
    }
    while (!m_bConfirmingStopped && m_nNextToConfirm < m_putBacksToConfirm.size()) {
        const size_t index = m_nNextToConfirm++;
        if (AskPutBackConfirmed(m_putBacksToConfirm[index], status)) {
            m_nConfirming = index + 1;
            return true;
        }
    }
    return false;
}

// The query goes out as a step's commands would, on the device's channel;
// the run status says that the run ends once it is answered (Stop again ends
// it at once).
bool SequencerThread::AskPutBackConfirmed(const stepend::PutBackDevice& device, int status) {
    {
        std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
        SubModuleLink& link = Link();
        EmptyChannelCommands(link);
        link.m_strAux1Device = device.channel == kitbase::StepDevice::Aux1 ? device.name : CString();
        link.m_strAux2Device = device.channel == kitbase::StepDevice::Aux2 ? device.name : CString();
    }
    UseChannelOf(device.channel);
    if (stepend::SendingOf(ChannelGone(), !ChannelGone() && m_exchange.LineGoneBeforeSend()) !=
        stepend::StepSending::Send)
        return false;
    if (!m_app.m_nRunStatus.compare_exchange_strong(status, RUN_CLOSING_BEFORE_STOP)) return false;
    if (!m_exchange.AskInStep()) {
        int closing = RUN_CLOSING_BEFORE_STOP;
        m_app.m_nRunStatus.compare_exchange_strong(closing, RUN_STOP_REQUEST);
        return false;
    }
    if (m_exchange.LineGone()) {
        m_exchange.LoseReply(ReplyLoss::LineClosed);
    } else if (m_exchange.WriteFailed()) {
        m_exchange.LoseReply(ReplyLoss::WriteFailed);
    } else {
        m_app.m_nEngineState = SEQ_ARM_RECEIVE;
    }
    return true;
}

// The device did not answer the query (silent, its line closed, the query
// not taken): its put-back stays unconfirmed, and the DUT's end says why.
void SequencerThread::PutBackUnanswered() {
    const stepend::PutBackDevice& device = m_putBacksToConfirm[m_nConfirming - 1];
    m_evaluation.PutBack().NoteUnanswered(device, m_exchange.LossMessage(m_exchange.Loss(), m_app.m_nActiveChannel));
    m_exchange.NoteLineOutOfStep();
    m_app.m_nEngineState = SEQ_PREPARE_SEND;
}

// Nothing to say of what the items left: the boxes that waited are shown
// as they would have been.
void SequencerThread::ShowEndOfDut() {
    if (m_bStoppedOnFailure) m_endCauses.push_back({platform::LoadString(platform::AppInstance(), runstr::IDS_STOPPED_ON_FAILURE), true});
    // Said once: the causes are taken.
    std::vector<EndCause> causes;
    causes.swap(m_endCauses);
    m_bStoppedOnFailure = false;
    std::vector<stepend::PutBackUnconfirmed> left;
    {
        std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
        left = m_evaluation.PutBack().Unconfirmed();
    }
    const bool gone = m_nGoneChannel != 0;
    if (!gone && left.empty()) {
        for (const EndCause& cause : causes) {
            const CString text = cause.endsRun ? cause.text + "\n" + kitbase::RunEndedUnrecordedText() : cause.text;
            platform::MessageBox(text.str(), "Telvano", platform::MB_OK);
        }
        return;
    }
    // Each line once: two causes of one device share their heading.
    std::vector<std::string> lines;
    auto add = [&lines](const CString& text) {
        std::istringstream in(text.str());
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    };
    // Why, in the order it came: the boxes that waited, what kept each
    // put-back from its device (in its closing, before the end item), and
    // the device the end item gave up.
    for (const EndCause& cause : causes) add(cause.text);
    for (const stepend::PutBackUnconfirmed& item : left) add(item.cause);
    if (gone) {
        add(m_goneMessage);
        if (m_goneLoss == ReplyLoss::TimedOut)
            add(platform::LoadString(platform::AppInstance(), runstr::IDS_DEVICE_SILENT_AT_END));
    }
    const CStringArray& names = Doc().ItemNames();
    for (const stepend::PutBackUnconfirmed& item : left)
        if (item.item >= 0 && item.item < names.GetSize())
            add(BusExchange::SettingsLeftMessage(item.device.name, names[item.item]));
    // What became of the DUT.
    if (!gone && !m_bRecorded)
        add(kitbase::RunEndedUnrecordedText());
    else if (gone || Link().m_nFailedCount > 0)
        add(platform::LoadString(platform::AppInstance(), runstr::IDS_RUN_ENDED_DUT_FAILED));
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    platform::MessageBox(text, "Telvano", platform::MB_OK);
}
