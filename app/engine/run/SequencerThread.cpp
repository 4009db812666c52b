// The sequencer's thread and its loop: one pass per state handler, until the
// run status is RUN_IDLE at the end of a pass. Passes that only wait block
// on what they wait for, never longer than the time left: a reply wakes
// them through the port, a change of the run status through its wake-up,
// and a step delay is slept exactly.
#include "app/engine/run/SequencerThread.h"

#include <chrono>
#include <mutex>

#include "app/engine/exchange/StepChannel.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/StepSending.h"
#include "app/engine/run/RunModel.h"
#include "kitbase/Refusal.h"
#include "kitbase/SubModuleLink.h"
#include "platform/clock.h"
#include "platform/debugout.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

// Bits of the settings that end-of-run processing looks at.
constexpr DWORD kBarcodeWaitForCode = 0x1;
constexpr DWORD kOptionWaitForUserInput = 0x40;

// A paused run waits for a change of the run status, which wakes it; the
// bound only keeps the wait finite.
constexpr int64_t kPausedWaitMs = 250;

}  // namespace

SequencerThread::SequencerThread(RunModel& app)
    : m_evaluation(*app.m_pLink),
      m_items(app.m_Document),
      m_exchange(*this, app.m_nRunStatus.Wake(),
                 {app.m_pReceiveBuffer.get(), app.m_nReceived, app.m_nIbsta, app.m_nIbcntl, app.m_nIberr,
                  app.m_dwCommError}),
      m_app(app) {}

SequencerThread::~SequencerThread() { Join(); }

void SequencerThread::Start() {
    m_thread = std::thread([this] { Run(); });
}

void SequencerThread::Join() {
    if (m_thread.joinable()) m_thread.join();
}

int SequencerThread::Run() {
    m_app.m_nEngineState = SEQ_PREPARE_SEND;
    // The items' run-ending boxes wait for the run's word (TakeHeldBoxes).
    kitbase::RunEndingBoxHold hold;
    m_pBoxHold = &hold;
    do {
        RunPass();
    } while (m_app.m_nRunStatus != RUN_IDLE);
    m_pBoxHold = nullptr;

    if (m_app.m_pSettings->m_nAutostartState == 2 && m_app.m_nRunStatus == RUN_IDLE)
        platform::PostToMainWindow(WM_CLOSE);
    return 0;
}

void SequencerThread::RunPass() {
    switch (m_app.m_nEngineState) {
        case SEQ_PREPARE_SEND: PassPrepareSend(); break;
        case SEQ_ARM_RECEIVE: PassArmReceive(); break;
        case SEQ_POLL: PassPoll(); break;
        case SEQ_READ: PassRead(); break;
        case SEQ_EVALUATE: PassEvaluate(); break;
        case SEQ_DELAY: PassDelay(); break;
        case SEQ_TIMEOUT: HandleLostReply(); break;
        default: m_app.m_nEngineState = SEQ_PREPARE_SEND; break;
    }
}

void SequencerThread::PassPrepareSend() {
    int status = m_app.m_nRunStatus;
    switch (status) {
        case RUN_PAUSE_REQUEST:
            // A walk under way counts its time afresh after the pause.
            {
                std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
                Link().m_bWalking = 0;
            }
            platform::RefreshMainWindow();
            // A Stop given meanwhile wins over the pause.
            m_app.m_nRunStatus.compare_exchange_strong(status, RUN_PAUSED);
            return;
        case RUN_STOP_REQUEST:
            if (CloseBeforeStop(status)) return;
            if (ConfirmPutBacks(status)) return;
            EndOfRun();
            return;
        case RUN_CLOSING_BEFORE_STOP:
            // The item has closed, or a device has answered the query at
            // the DUT's end (or not): the run goes on ending.
            if (m_evaluation.ClosedBeforeStop() || m_nConfirming != 0) {
                m_nConfirming = 0;
                m_app.m_nRunStatus.compare_exchange_strong(status, RUN_STOP_REQUEST);
                return;
            }
            break;
        case RUN_CONNECTION_ERROR:
            m_app.m_nRunStatus.compare_exchange_strong(status, RUN_IDLE);
            return;
        case RUN_PAUSED:
            m_app.m_nRunStatus.Wake().Wait(kPausedWaitMs);
            return;
        case RUN_IDLE:
            return;
        case RUN_SINGLE_STEP:
            if (!m_app.m_nRunStatus.compare_exchange_strong(status, RUN_PAUSE_REQUEST)) return;
            break;
        default:
            break;
    }
    BeginStep();
}

void SequencerThread::BeginStep() {
    SubModuleLink& link = Link();
    const AppSettings& settings = *m_app.m_pSettings;
    bool prepared;
    bool lowEnergyRequest;
    {
        std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
        link.m_nStepAction = STEP_CONTINUE;
        link.m_bFinished = 1;
        link.m_dwAuxSerialMode = 0;
        m_exchange.ClearSendRefused();

        const bool liveUpdate = link.m_dwReportOptions & RPT_LIVE_UPDATE;
        if (!liveUpdate && settings.m_bAutoscrollActive && link.m_nStep == 0) {
            platform::RefreshMainWindow();
        } else if (!liveUpdate && settings.m_bOnTheFlyUpdate && !settings.m_bHighUpdateRate) {
            platform::RefreshMainWindow();
            platform::OutputDebugString("Event On the fly update (HighUpdate == false!)\n");
        }
        prepared = PrepareStep();
        if (prepared) m_evaluation.StepPrepared(*this);
        // Only the item's preparation sets a request, so the lock need not
        // be taken again to see whether there is one.
        lowEnergyRequest = link.m_bLeRequestPending != 0;
    }
    if (!prepared) {
        StopByItself();
        return;
    }
    if (lowEnergyRequest && !DispatchLowEnergy()) {
        ShowRunEnded(platform::LoadString(platform::AppInstance(), runstr::IDS_LE_DEVICE_ERROR));
        StopByItself();
        return;
    }
    // A line closed since a reply was lost is looked at before its sync
    // query would go out (LineGoneBeforeSend): it gets none.
    switch (stepend::SendingOf(ChannelGone(), !ChannelGone() && m_exchange.LineGoneBeforeSend())) {
        case stepend::StepSending::DeviceGivenUp:
            m_app.m_bAnswerExpected = false;
            break;
        case stepend::StepSending::LostAtOnce:
            // Nothing can go out on a line the device has closed (see PassPoll):
            // a step sent again after a pause for a closed line is lost again.
            m_exchange.LoseReply(ReplyLoss::LineClosed);
            return;
        case stepend::StepSending::Send:
            m_exchange.SendCommands();
            // A serial line that failed under the step's writes took none of
            // what followed: a step of settings alone, which awaits no reply,
            // would otherwise pass for done (a closing step that put nothing
            // back). A failed line is a closed line, whatever failed on it.
            if (m_exchange.LineGone()) {
                m_exchange.LoseReply(ReplyLoss::LineClosed);
                return;
            }
            // The same for a write the device did not take.
            if (m_exchange.WriteFailed()) {
                m_exchange.LoseReply(ReplyLoss::WriteFailed);
                return;
            }
            break;
    }
    // The step's wait is timed from where it begins: the reply awaited
    // (PassArmReceive) or the step delay (PassEvaluate).
    m_app.m_nEngineState = SEQ_ARM_RECEIVE;
}

void SequencerThread::PassArmReceive() {
    if (!m_app.m_bAnswerExpected) {
        m_app.m_nEngineState = SEQ_EVALUATE;
        return;
    }
    m_app.m_dwStepStartTick = platform::GetTickCount();
    m_app.m_dwStepElapsed = 0;
    m_exchange.BeginReplyWait();
    // A line found gone while arming loses the reply instead.
    m_app.m_nEngineState = SEQ_POLL;
    if (!m_app.m_pSettings->m_bDemo) m_exchange.ArmReceive();
}

void SequencerThread::PassPoll() {
    const int status = m_app.m_nRunStatus;
    if (status == RUN_STOP_REQUEST || status == RUN_IDLE) {
        m_exchange.EndReplyWait();
        if (!m_app.m_pSettings->m_bDemo) m_exchange.LeaveLineOutOfStep(true);
        m_app.m_nEngineState = SEQ_PREPARE_SEND;
        return;
    }
    const bool firstPoll = m_exchange.TakeFirstPoll();
    if (!firstPoll) m_app.m_dwStepElapsed = platform::GetTickCount() - m_app.m_dwStepStartTick;
    if (m_app.m_dwStepElapsed > m_app.m_dwAnswerTimeout) {
        m_exchange.EndReplyWait();
        // The line is looked at before the silence is judged: a busy machine
        // may run the loop again only after the time-out, when the device
        // has closed the line meanwhile. A closed line is no silence, and
        // gets no sync query.
        m_exchange.LoseReply(m_exchange.LookLineGone() ? ReplyLoss::LineClosed : ReplyLoss::TimedOut);
    } else if (m_app.m_pSettings->m_bDemo || m_exchange.PollReply(firstPoll)) {
        m_exchange.EndReplyWait();
        // A serial line that the device has closed brings no reply, ever:
        // the reply is lost, and the step is not judged.
        if (m_exchange.LineGone())
            m_exchange.LoseReply(ReplyLoss::LineClosed);
        else
            m_app.m_nEngineState = SEQ_READ;
    } else {
        // The timeout is passed once more than its milliseconds have gone.
        m_exchange.WaitForReply(m_app.m_dwAnswerTimeout - m_app.m_dwStepElapsed + 1);
    }
}

void SequencerThread::PassRead() {
    if (!m_app.m_pSettings->m_bDemo) {
        m_exchange.ReadReply();
        // A sync query's reply: the step is sent once its line is in step.
        if (m_exchange.Syncing()) {
            TakeSyncReply();
            return;
        }
        m_exchange.LogAnswer();
        if (m_app.m_nEngineState == SEQ_TIMEOUT) return;  // the read failed: the reply is lost
        // The next reply of the step, with a time-out of its own.
        if (m_exchange.NextReplyAwaited()) {
            m_app.m_nEngineState = SEQ_ARM_RECEIVE;
            return;
        }
        m_evaluation.PutBack().StepAnswered(Link(), DeviceOn(m_app.m_nActiveChannel));
    }
    m_app.m_nEngineState = SEQ_EVALUATE;
}

void SequencerThread::PassEvaluate() {
    if (m_app.m_nRunStatus == RUN_STOP_REQUEST) {
        m_app.m_nEngineState = SEQ_PREPARE_SEND;
        return;
    }
    std::unique_lock<RunDataLock> lock(m_app.m_RunLock);
    // A step refused while it was sent has nothing to evaluate.
    TakeEvaluation(m_evaluation.AfterReply(*this, Rules(), m_exchange.SendRefusalOfStep()), lock);
}

void SequencerThread::TakeSyncReply() {
    switch (m_exchange.TakeSyncReply()) {
        case SyncReply::Stopped: m_app.m_nEngineState = SEQ_PREPARE_SEND; break;
        case SyncReply::Lost: break;  // SEQ_TIMEOUT already
        case SyncReply::Dropped:
            // The next reply, within what is left of the step's time-out; a
            // line found gone while arming loses it instead.
            m_app.m_nEngineState = SEQ_POLL;
            m_exchange.ArmReceive();
            break;
        case SyncReply::StepSent: m_app.m_nEngineState = SEQ_ARM_RECEIVE; break;
        // The device answered the query at the DUT's end: the run goes on ending.
        case SyncReply::InStep: m_app.m_nEngineState = SEQ_PREPARE_SEND; break;
    }
}

// The run status is not looked at here: a delay is always waited out. The
// wait is one the run's wake ends early (a change of the run status, a
// clock moved by hand); the delay is then looked at again on the run's clock.
void SequencerThread::PassDelay() {
    SubModuleLink& link = Link();
    m_app.m_dwStepElapsed = platform::GetTickCount() - m_app.m_dwStepStartTick;
    if (m_app.m_dwStepElapsed >= link.m_dwStepDelay) {
        link.m_dwStepDelay = 0;
        m_app.m_nEngineState = SEQ_PREPARE_SEND;
    } else {
        m_app.m_nRunStatus.Wake().Wait(link.m_dwStepDelay - m_app.m_dwStepElapsed);
    }
}

// The operator's Stop: with "Jump To Wrapup" the item that has named its
// closing step and not ended puts back what it changed before the run ends,
// and the run status says so until it has (a second Stop ends the run at
// once). A stop the run asked for itself ends it as it always has.
bool SequencerThread::CloseBeforeStop(int status) {
    if (m_bStoppedByItself || !m_app.m_pSettings->m_bJumpToWrapup) return false;
    {
        std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
        if (!m_evaluation.CloseBeforeStop(*this)) return false;
    }
    m_app.m_nRunStatus.compare_exchange_strong(status, RUN_CLOSING_BEFORE_STOP);
    platform::RefreshMainWindow();
    return true;
}

void SequencerThread::StopByItself() {
    m_bStoppedByItself = true;
    m_app.m_nRunStatus = RUN_STOP_REQUEST;
}

void SequencerThread::EndOfRun() {
    const AppSettings& settings = *m_app.m_pSettings;
    platform::RefreshMainWindow();
    m_app.CloseConnections();
    platform::SendToMainWindow(WM_TV_CLOSE_OPERATOR_MESSAGE);
    platform::SendToMainWindow(WM_TV_SHOW_HINT_PICTURE, 0, 0);
    ShowEndOfDut();
    if ((settings.m_dwBarcodeOptions & kBarcodeWaitForCode) || (settings.m_dwOptions & kOptionWaitForUserInput))
        platform::PostToMainWindow(WM_TV_RESTART_WHEN_IDLE);
    m_app.m_nRunStatus = RUN_IDLE;
}

void SequencerThread::ShowRunEnded(const CString& message) {
    m_endCauses.push_back({message, true});
}
