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
#include "kitbase/Refusal.h"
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
    // What bounds an item's walks and status polls (read anew, as the
    // settings may change during a run).
    link.m_dwTesterTimeout = Milliseconds(settings.m_bIeee488Active ? settings.m_GpibDevice[0].m_nTimeout
                                                                    : settings.m_Remote.m_nTimeout);
    kitbase::BeginStepWithoutRefusal(link);
    item->ExecuteTest(&link, doc.m_ItemParams[link.m_nItem]);
    kitbase::HoldRefusal(link);
    TakeFailureNote();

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
    kitbase::HoldRefusal(link);
    TakeFailureNote();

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
        // A walk the item left unfinished (a jump) is over.
        link.m_bWalking = 0;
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
    for (int i = target; i < start && i < link.m_nItemCount; ++i) {
        std::memset(doc.m_ItemMeasData[i], 0, doc.MeasBlockSize(i));
        doc.ClearFailureNote(i);
    }
    return target;
}

bool SequencerThread::InEndItem() {
    const int item = Link().m_nItem;
    const CTelvanoDoc& doc = Doc();
    return item >= 0 && item < doc.ItemNames().GetSize() && IsEndItemName(doc.ItemNames()[item]);
}

void SequencerThread::TakeFailureNote() {
    SubModuleLink& link = Link();
    if (link.m_strFailureNote.IsEmpty()) return;
    Doc().SetFailureNote(link.m_nItem, link.m_strFailureNote);
    link.m_strFailureNote.Empty();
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
