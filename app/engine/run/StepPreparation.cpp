// Step preparation, evaluation and jumps: the two calls into the current
// item's test item, the choice of the step's channel and reply timeout, the
// bookkeeping at the end of every step, and the searches behind jumps.
// Called by the loop with the run data lock held.
#include <cstring>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"

#include "app/engine/run/StepChannel.h"
#include "app/engine/run/StepEnd.h"
#include "app/engine/run/TelvanoApp.h"
#include "kitbase/Refusal.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

constexpr DWORD kStopOnFailure = 0x8;   // bit of the report setting

// The run's items as the document holds them.
class DocumentItems final : public stepend::RunItems {
public:
    explicit DocumentItems(CTelvanoDoc& doc) : m_doc(doc) {}
    int Count() const override { return m_doc.ItemNames().GetSize(); }
    CString Name(int item) const override { return m_doc.ItemNames()[item]; }
    void ClearResults(int item) override {
        std::memset(m_doc.m_ItemMeasData[item], 0, m_doc.MeasBlockSize(item));
        m_doc.ClearFailureNote(item);
    }

private:
    CTelvanoDoc& m_doc;
};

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
    kitbase::BeginStepWithoutRefusal(link);
    // Without "Jump To Wrapup" a refusal ends the run, and its box says so.
    link.m_bRefusalEndsRun = settings.m_bJumpToWrapup ? 0 : 1;
    item->ExecuteTest(&link, doc.m_ItemParams[link.m_nItem]);
    kitbase::HoldRefusal(link);
    TakeFailureNote();

    // Exactly one channel per step: that of the device the step talks to.
    const bool testerOnGpib = settings.m_bIeee488Active != 0;
    m_app.m_nActiveChannel = ChannelOf(kitbase::DeviceOfStep(link), testerOnGpib);
    switch (m_app.m_nActiveChannel) {
        case CHANNEL_MAIN_GPIB:
        case CHANNEL_LE: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[0].m_nTimeout); break;
        case CHANNEL_MAIN_RS232: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_Remote.m_nTimeout); break;
        case CHANNEL_AUX1_GPIB: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[1].m_nTimeout); break;
        case CHANNEL_AUX2_GPIB: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_GpibDevice[2].m_nTimeout); break;
        case CHANNEL_AUX_RS232: m_app.m_dwAnswerTimeout = Milliseconds(settings.m_AuxSerial.m_nTimeout); break;
        default: break;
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

    if ((settings.m_dwReportSetting & kStopOnFailure) &&
        stepend::StopOnFailure(link, DocumentItems(doc), settings.m_bJumpToWrapup)) {
        m_app.m_nRunStatus = RUN_STOP_REQUEST;
        // The end of the run says so, unless the step's refusal did.
        m_bStoppedOnFailure = !link.m_bRefused;
    }
    return true;
}

void SequencerThread::FinishStep() {
    DocumentItems items(Doc());
    switch (stepend::FinishStep(Link(), items, m_app.m_pSettings->m_bJumpToWrapup)) {
        case stepend::AfterStep::Stop: m_app.m_nRunStatus = RUN_STOP_REQUEST; break;
        case stepend::AfterStep::Pause: m_app.RequestPause(); break;
        case stepend::AfterStep::GoesOn: break;
    }
}

void SequencerThread::JumpToEndItem() { stepend::JumpToEndItem(Link(), DocumentItems(Doc())); }

int SequencerThread::FindItemBackward(const CString& name, int start) {
    DocumentItems items(Doc());
    return stepend::FindItemBackward(Link(), items, name, start);
}

bool SequencerThread::InEndItem() {
    const int item = Link().m_nItem;
    const CTelvanoDoc& doc = Doc();
    return item >= 0 && item < doc.ItemNames().GetSize() && stepend::IsEndItemName(doc.ItemNames()[item]);
}

void SequencerThread::TakeFailureNote() {
    SubModuleLink& link = Link();
    if (link.m_strFailureNote.IsEmpty()) return;
    Doc().SetFailureNote(link.m_nItem, link.m_strFailureNote);
    link.m_strFailureNote.Empty();
}

int SequencerThread::FindEndItem(int start) { return stepend::FindEndItem(Link(), DocumentItems(Doc()), start); }

int SequencerThread::FindItemForward(const CString& name, int start) {
    return stepend::FindItemForward(Link(), DocumentItems(Doc()), name, start);
}
