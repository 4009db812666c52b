// Step preparation and evaluation: the two calls into the current item's
// test item, the choice of the step's channel and reply timeout, and what
// follows an evaluation. Called by the loop with the run data lock held.
#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"

#include "app/engine/exchange/StepChannel.h"
#include "app/engine/run/RunModel.h"
#include "kitbase/Refusal.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/clock.h"
#include "platform/debugout.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

constexpr DWORD kStopOnFailure = 0x8;   // bit of the report setting

// Timeouts are stored as 16-bit numbers of seconds.
DWORD Milliseconds(WORD seconds) { return static_cast<DWORD>(seconds) * 1000u; }

}  // namespace

SubModuleLink& SequencerThread::Link() { return *m_app.m_pLink; }

CTelvanoDoc& SequencerThread::Doc() { return m_app.m_Document; }

TestItems* SequencerThread::CurrentTestItem() {
    const int item = Link().m_nItem;
    const CTelvanoDoc& doc = Doc();
    if (item < 0 || item >= doc.ItemNames().GetSize()) return nullptr;
    const uint64_t generation = doc.NamesGeneration();
    if (item != m_nLookedUpItem || generation != m_nLookedUpGeneration) {
        m_pLookedUpItem = m_app.FindTestItem(doc.ItemNames()[item]);
        m_nLookedUpItem = item;
        m_nLookedUpGeneration = generation;
    }
    return m_pLookedUpItem;
}

bool SequencerThread::PrepareStep() {
    SubModuleLink& link = Link();
    CTelvanoDoc& doc = Doc();
    link.m_nItemCount = doc.ItemNames().GetSize();
    if (link.m_nItem < 0 || link.m_nItem >= link.m_nItemCount) return false;
    // Run start has looked every item up; one that has gone ends the run.
    TestItems* item = CurrentTestItem();
    if (!item) return false;
    const AppSettings& settings = *m_app.m_pSettings;
    // What bounds an item's walks and status polls (read anew, as the
    // settings may change during a run).
    link.m_dwTesterTimeout = Milliseconds(settings.m_bIeee488Active ? settings.m_GpibDevice[0].m_nTimeout
                                                                    : settings.m_Remote.m_nTimeout);
    // Without "Jump To Wrapup" a refusal ends the run, and its box says so.
    stepend::BeginItemStep(link, settings.m_bJumpToWrapup != 0);
    item->ExecuteTest(&link, doc.m_ItemParams[link.m_nItem]);
    kitbase::HoldRefusal(link);
    TakeFailureNote();

    // Exactly one channel per step: that of the device the step talks to.
    UseChannelOf(kitbase::DeviceOfStep(link));
    return true;
}

void SequencerThread::UseChannelOf(kitbase::StepDevice device) {
    const AppSettings& settings = *m_app.m_pSettings;
    m_app.m_nActiveChannel = ChannelOf(device, settings.m_bIeee488Active != 0);
    switch (m_app.m_nActiveChannel) {
        case CHANNEL_MAIN_GPIB:
        case CHANNEL_LE: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[0].m_nTimeout); break;
        case CHANNEL_MAIN_RS232: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_Remote.m_nTimeout); break;
        case CHANNEL_AUX1_GPIB: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[1].m_nTimeout); break;
        case CHANNEL_AUX2_GPIB: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[2].m_nTimeout); break;
        case CHANNEL_AUX_RS232: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_AuxSerial.m_nTimeout); break;
        default: break;
    }
}

void SequencerThread::CallItem() {
    SubModuleLink& link = Link();
    CTelvanoDoc& doc = Doc();
    if (link.m_nItem < 0 || link.m_nItem >= doc.ItemNames().GetSize()) return;
    TestItems* item = CurrentTestItem();
    if (!item) return;
    void* param = doc.m_ItemParams[link.m_nItem];
    void* meas = doc.m_ItemMeasData[link.m_nItem];
    if (m_app.m_pSettings->m_bDemo)
        item->DemoResult(&link, param, meas);
    else
        item->EvaluateResult(&link, param, meas);
}

kitbase::ItemBlocks SequencerThread::Blocks() {
    const int item = Link().m_nItem;
    const CTelvanoDoc& doc = Doc();
    if (item < 0 || item >= doc.ItemNames().GetSize()) return {};
    return {{static_cast<uint8_t*>(doc.m_ItemParams[item]), doc.ParamBlockSize(item)},
            {static_cast<uint8_t*>(doc.m_ItemMeasData[item]), doc.MeasBlockSize(item)}};
}

stepend::StepRules SequencerThread::Rules() const {
    const AppSettings& settings = *m_app.m_pSettings;
    return {settings.m_bJumpToWrapup != 0, (settings.m_dwReportSetting & kStopOnFailure) != 0};
}

void SequencerThread::TakeEvaluation(const stepend::Evaluation& evaluation, std::unique_lock<RunDataLock>& lock) {
    SubModuleLink& link = Link();
    const AppSettings& settings = *m_app.m_pSettings;
    if (evaluation.stops) {
        StopByItself();
        // The end of the run says so, unless the step's refusal did.
        m_bStoppedOnFailure = !link.m_bRefused;
    }
    m_app.m_nEngineState = SEQ_PREPARE_SEND;
    switch (evaluation.next) {
        case stepend::Evaluated::AtEndItem: return;
        case stepend::Evaluated::SentAgain: {
            // A closing before a stop is not paused: the run ends there.
            int closing = RUN_CLOSING_BEFORE_STOP;
            if (m_app.m_nRunStatus.compare_exchange_strong(closing, RUN_STOP_REQUEST)) return;
            // A pause empties the command lists, so the step's commands are
            // not sent again ahead of its new ones.
            m_app.RequestPause();
            const CString message = WithPausedText(m_lossMessage, PausedText(m_exchange.Loss()));
            lock.unlock();
            platform::MessageBox(message.str());
            return;
        }
        case stepend::Evaluated::Judged: break;
    }
    if (!(link.m_dwReportOptions & RPT_LIVE_UPDATE) && settings.m_bOnTheFlyUpdate && settings.m_bHighUpdateRate) {
        platform::RefreshMainWindow();
        platform::OutputDebugString("Event On the fly update (HighUpdate == true!)\n");
    }
    link.m_dwReportOptions &= ~static_cast<DWORD>(RPT_LIVE_UPDATE);
    if (link.m_bUpdateRequest) {
        link.m_bUpdateRequest = 0;
        // The end-of-sequence output runs on the user-interface thread and
        // reads the document: the lock is not held meanwhile.
        m_bRecorded = true;
        lock.unlock();
        platform::SendToMainWindow(WM_TV_AUTO_SAVE_REPORT);
        lock.lock();
        if (settings.m_nAutostartState == 2) link.m_bFinished = 1;
    }
    CString pausedBeforeClosing;
    switch (m_evaluation.EndStep(*this, Rules())) {
        case stepend::StepOutcome::Stop: StopByItself(); break;
        case stepend::StepOutcome::Pause: m_app.RequestPause(); break;
        case stepend::StepOutcome::PauseBeforeClose:
            m_app.RequestPause();
            pausedBeforeClosing = WithPausedText(m_lossMessage, PausedBeforeClosingText());
            break;
        case stepend::StepOutcome::GoesOn: break;
    }
    const DWORD delay = link.m_dwStepDelay;
    m_nItemWaitsMs += delay;
    if (delay > 0) {
        m_app.m_dwStepStartTick = platform::GetTickCount();
        m_app.m_nEngineState = SEQ_DELAY;
    }
    if (pausedBeforeClosing.IsEmpty()) return;
    lock.unlock();
    platform::MessageBox(pausedBeforeClosing.str());
}

void SequencerThread::TakeFailureNote() {
    TakeHeldBoxes();
    SubModuleLink& link = Link();
    if (link.m_strFailureNote.IsEmpty()) return;
    // The report works out from the item's lines whether the note is the
    // reason of a row of them: the file keeps the note alone.
    Doc().SetFailureNote(link.m_nItem, link.m_strFailureNote);
    link.m_strFailureNote.Empty();
    link.m_bNoteOfFailedRow = 0;
}
