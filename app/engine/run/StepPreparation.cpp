// Step preparation, evaluation and jumps: the two calls into the current
// item's test item, the choice of the step's channel and reply timeout, the
// bookkeeping at the end of every step, and the searches behind jumps.
// Called by the loop with the run data lock held.
#include <algorithm>
#include <cstring>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"

#include "app/engine/run/ChannelLists.h"
#include "app/engine/run/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

constexpr char kTestEnd[] = "Test End";
constexpr char kExtendedTestEnd[] = "Extended Test End";
constexpr DWORD kStopOnFailure = 0x8;   // bit of the report setting

bool IsEndItemName(const CString& name) { return name == kTestEnd || name == kExtendedTestEnd; }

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

void SequencerThread::EmptyCommandLists(bool emptyAuxDeviceNames) {
    SubModuleLink& link = Link();
    EmptyChannelCommands(link);
    if (emptyAuxDeviceNames) {
        link.m_strAux1Device.Empty();
        link.m_strAux2Device.Empty();
    }
}

// The LE result list is not among them: it lives for the whole run.
void SequencerThread::EmptyReplyLists() {
    SubModuleLink& link = Link();
    EmptyChannelReplies(link);
    link.m_strAux1Device.Empty();
    link.m_strAux2Device.Empty();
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
    // What bounds an item's status poll loop (read anew, as the settings may
    // change during a run).
    link.m_dwTesterTimeout = Milliseconds(settings.m_bIeee488Active ? settings.m_GpibDevice[0].m_nTimeout
                                                                    : settings.m_Remote.m_nTimeout);
    item->ExecuteTest(&link, doc.m_ItemParams[link.m_nItem]);

    // Exactly one channel per step: the first list that holds commands.
    if (!link.m_saTesterCommands.IsEmpty()) {
        if (settings.m_bIeee488Active) {
            m_app.m_nActiveChannel = CHANNEL_MAIN_GPIB;
            m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[0].m_nTimeout);
        } else {
            m_app.m_nActiveChannel = CHANNEL_MAIN_RS232;
            m_app.m_dwAnswerTimeout = Milliseconds(settings.m_Remote.m_nTimeout);
        }
    } else if (!link.m_saAux1Commands.IsEmpty()) {
        m_app.m_nActiveChannel = CHANNEL_AUX1_GPIB;
        m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[1].m_nTimeout);
    } else if (!link.m_saAux2Commands.IsEmpty()) {
        m_app.m_nActiveChannel = CHANNEL_AUX2_GPIB;
        m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[2].m_nTimeout);
    } else if (!link.m_saAuxSerialCommands.IsEmpty()) {
        m_app.m_nActiveChannel = CHANNEL_AUX_RS232;
        m_app.m_dwAnswerTimeout = Milliseconds(settings.m_AuxSerial.m_nTimeout);
    } else if (link.m_bLeRequestPending) {
        m_app.m_nActiveChannel = CHANNEL_LE;
        m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[0].m_nTimeout);
    } else {
        m_app.m_nActiveChannel = 0;
    }
    return true;
}

bool SequencerThread::EvaluateStep() {
    SubModuleLink& link = Link();
    CTelvanoDoc& doc = Doc();
    if (link.m_nItem < 0 || link.m_nItem >= doc.ItemNames().GetSize()) return false;
    TestItems* item = CurrentTestItem();
    if (!item) return false;
    const AppSettings& settings = *m_app.m_pSettings;
    void* param = doc.m_ItemParams[link.m_nItem];
    void* meas = doc.m_ItemMeasData[link.m_nItem];
    if (settings.m_bDemo)
        item->DemoResult(&link, param, meas);
    else
        item->EvaluateResult(&link, param, meas);

    // The failed count covers the whole run, so once a result has failed
    // this applies after every later evaluation.
    if ((settings.m_dwReportSetting & kStopOnFailure) && link.m_nFailedCount > 0) {
        if (settings.m_bJumpToWrapup) {
            if (!IsEndItemName(doc.ItemNames()[link.m_nItem])) {
                link.m_nStepAction = STEP_GOTO_TEST_END;
                link.m_bFinished = 1;
            }
        } else {
            m_app.m_nRunStatus = RUN_STOP_REQUEST;
        }
    }
    return true;
}

void SequencerThread::FinishStep() {
    SubModuleLink& link = Link();
    const AppSettings& settings = *m_app.m_pSettings;
    const int action = link.m_nStepAction;
    if (link.m_bFinished) {
        EmptyCommandLists(false);
        EmptyReplyLists();
        link.m_bLeRequestPending = 0;
        link.m_bFinished = 0;
        link.m_nStep = 0;
        // A poll loop the item left unfinished (a jump) is over.
        link.m_bStatusPolling = 0;
        if (action == STEP_JUMP_BACK) {
            link.m_nItem = FindItemBackward(link.m_strJumpTarget, link.m_nItem);
            link.m_nFailedCount = 0;
            link.m_nPassedCount = 0;
        } else if (action == STEP_JUMP_FORWARD) {
            link.m_nItem = FindItemForward(link.m_strJumpTarget, link.m_nItem);
        } else {
            link.m_nItem += 1;
        }
    } else {
        // The replies of all steps of an item accumulate until it is done.
        if (action == STEP_CONTINUE) link.m_nStep += 1;
        EmptyCommandLists(true);
        link.m_bLeRequestPending = 0;
    }

    if (action == STEP_GOTO_TEST_END) {
        if (settings.m_bJumpToWrapup)
            JumpToEndItem();
        else
            m_app.m_nRunStatus = RUN_STOP_REQUEST;
    } else if (action == STEP_PAUSE) {
        m_app.RequestPause();
    }
}

// A jump that lands on another item starts it afresh: at its first step and
// without the replies of the item it came from.
void SequencerThread::JumpToEndItem() {
    SubModuleLink& link = Link();
    const int from = link.m_nItem;
    const int kind = FindEndItem(link.m_nItem);
    link.m_nItem = FindItemForward(kind == 2 ? kExtendedTestEnd : kTestEnd, link.m_nItem);
    if (link.m_nItem != from) {
        link.m_nStep = 0;
        EmptyReplyLists();
    }
}

// With "Jump To Wrapup" the run goes on at the end item. The item that the
// jump cuts short never gets its results, so it counts as one failed
// result: a DUT that was never measured must not pass. A pause counts
// nothing, as the step is sent again on resuming; it empties the command
// lists, so the step's commands are not sent again ahead of its new ones.
//
// A time-out inside the end item that the run reached by such a jump means
// the device has gone for good: jumping there again would start the end
// item over and over, and a pause would leave the DUT unrecorded. The end
// item goes on without the device (its step is judged with no reply, and
// what it would send there is not sent), so the run ends as completed and
// failed with its report, yield and history, and the operator is told why.
// A time-out in an end item reached otherwise pauses, as the device may
// answer when the operator resumes.
void SequencerThread::HandleReplyTimeout() {
    bool showMessage = false;
    {
        std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
        SubModuleLink& link = Link();
        CTelvanoDoc& doc = Doc();
        const bool inEndItem = link.m_nItem >= 0 && link.m_nItem < doc.ItemNames().GetSize() &&
                               IsEndItemName(doc.ItemNames()[link.m_nItem]);
        const bool jumpToWrapup = m_app.m_pSettings->m_bJumpToWrapup;
        EmptyCommandLists(false);
        link.m_bLeRequestPending = 0;
        // A poll loop given up starts afresh when its step is sent again.
        link.m_bStatusPolling = 0;
        link.m_bStatusPollExpired = 0;
        if (jumpToWrapup && !inEndItem) {
            ++link.m_nFailedCount;
            EmptyReplyLists();
            link.m_bFinished = 0;
            JumpToEndItem();
            link.m_nStep = 0;
            m_bJumpedOnTimeout = true;
        } else if (jumpToWrapup && m_bJumpedOnTimeout) {
            m_nSilentChannel = m_app.m_nActiveChannel;
            EmptyReplyLists();
            m_app.m_nEngineState = SEQ_EVALUATE;
        } else {
            m_app.RequestPause();
            showMessage = true;
        }
    }
    if (showMessage) ShowTimeoutMessage();
}

// Not sent: the device of the channel no longer answers (see above).
bool SequencerThread::ChannelGone() const {
    return m_nSilentChannel != 0 && m_app.m_nActiveChannel == m_nSilentChannel;
}

void SequencerThread::ShowDeviceGoneMessage() {
    if (m_nSilentChannel == 0) return;
    const CString timeout = TimeoutText(m_nSilentChannel);
    const CString ended = platform::LoadString(platform::AppInstance(), runstr::IDS_RUN_ENDED_DEVICE_GONE);
    platform::MessageBox(timeout.IsEmpty() ? ended.str() : timeout.str() + "\n" + ended.str());
}

int SequencerThread::FindItemBackward(const CString& name, int start) {
    SubModuleLink& link = Link();
    CTelvanoDoc& doc = Doc();
    link.m_nItemCount = doc.ItemNames().GetSize();
    const int last = std::min(start, link.m_nItemCount - 1);
    // The first item (the initialisation) is the target when no name matches.
    int target = 0;
    for (int i = last; i >= 1; --i) {
        if (doc.ItemNames()[i] == name) {
            target = i;
            break;
        }
    }
    for (int i = target; i < start && i < link.m_nItemCount; ++i)
        std::memset(doc.m_ItemMeasData[i], 0, doc.MeasBlockSize(i));
    return target;
}

int SequencerThread::FindEndItem(int start) {
    SubModuleLink& link = Link();
    CTelvanoDoc& doc = Doc();
    link.m_nItemCount = doc.ItemNames().GetSize();
    for (int i = std::max(start, 0); i < link.m_nItemCount; ++i) {
        if (doc.ItemNames()[i] == kTestEnd) return 1;
        if (doc.ItemNames()[i] == kExtendedTestEnd) return 2;
    }
    return 0;
}

int SequencerThread::FindItemForward(const CString& name, int start) {
    SubModuleLink& link = Link();
    CTelvanoDoc& doc = Doc();
    link.m_nItemCount = doc.ItemNames().GetSize();
    for (int i = std::max(start, 0); i < link.m_nItemCount; ++i)
        if (doc.ItemNames()[i] == name) return i;
    return link.m_nItemCount;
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
    return platform::LoadString(platform::AppInstance(), id);
}

void SequencerThread::ShowTimeoutMessage() {
    const CString text = TimeoutText(m_app.m_nActiveChannel);
    if (!text.IsEmpty()) platform::MessageBox(text.str());
}
