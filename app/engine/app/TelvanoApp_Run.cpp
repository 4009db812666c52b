// Run start: opens the connections, resets the link object for a new run,
// renews the document with a run copy of every item's parameter block and a
// zeroed measurement block per item, refuses sequences that cannot run, and
// starts the sequencer thread.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/AutoSaveNames.h"
#include "app/engine/settings/SettingsStrings.h"
#include "app/engine/run/RunLinkReset.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

CString AppString(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

// Copies a settings text into a link field, cut to the field and terminated.
template <size_t N>
void CopyText(char (&target)[N], const char* source) {
    const size_t length = strnlen(source, N - 1);
    std::memcpy(target, source, length);
    target[length] = '\0';
}

// The blocks of one run, made before the document is touched, so a failed
// allocation leaves nothing half-copied.
struct RunBlocks {
    std::vector<void*> params, meas;
    std::vector<size_t> paramSizes, measSizes;
    ~RunBlocks() {
        for (void* block : params) std::free(block);
        for (void* block : meas) std::free(block);
    }
};

// malloc(0) may give null: every block gets at least one byte.
void* AllocateBlock(size_t size) { return std::malloc(size ? size : 1); }

size_t BlockSize(LONG size) { return size > 0 ? static_cast<size_t>(size) : 0; }

}  // namespace

void CTelvanoApp::WaitForRunEnd() {
    if (m_pSequencerThread) m_pSequencerThread->Join();
    m_ReleasingHost.Uninstall();
}

void CTelvanoApp::StartRun(const char* dutAddress) {
    // The thread of the last run has ended its loop (a run starts from idle).
    WaitForRunEnd();
    m_pSequencerThread.reset();

    AppSettings& settings = *m_pSettings;
    SubModuleLink& link = *m_pLink;
    CTelvanoDoc& doc = m_Document;

    // A run whose report the history could not name does not begin: the
    // report shown and the connections stay as they are, and an unattended
    // start is over.
    if (autosave::RunsRefused(settings, BoundedText(settings.m_szAutoSavePath).str())) {
        m_nRunStatus = RUN_IDLE;
        settings.m_nAutostartState = 0;
        platform::MessageBox(autosave::NoRoomText(autosave::NamingOf(settings)) + "\n" +
                                 AppString(settingsstr::IDS_NO_RUN_STARTED).str(),
                             "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }

    platform::SendToMainWindow(WM_TV_CLOSE_OPERATOR_MESSAGE);
    // A failure has set RUN_CONNECTION_ERROR, which ends the run at once.
    OpenConnections();

    {
        std::lock_guard<RunDataLock> lock(m_RunLock);
        stepend::ResetLinkForRun(link);
        CopyText(link.m_szOperator, settings.m_szOperator);
        CopyText(link.m_szComment, settings.m_szComment);
        CopyText(link.m_szHeaderBitmap, settings.m_szHeaderBitmap);
        link.m_bLeEnabled = settings.m_bLEEnable;
        const PathLossRecord attenuation = BuildAttenuationTable();
        std::memcpy(link.m_Attenuation, &attenuation, sizeof link.m_Attenuation);
    }

    if (settings.m_bDemo) platform::SendToMainWindow(WM_TV_SHOW_DEMO_SCRIPT);
    m_bPasswordUnlocked = 0;

    {
        std::lock_guard<RunDataLock> lock(m_RunLock);
        doc.OnNewDocument();
        doc.SetTitle(AppString(runstr::IDS_UNTITLED));
        for (int i = 0; i < m_SequenceNames.GetSize(); ++i) doc.AddItemName(m_SequenceNames[i]);
    }

    if (m_SequenceNames.GetSize() == 0) {
        m_nRunStatus = RUN_IDLE;
        CloseConnections();
        platform::AppMessageBox(runstr::IDS_SEQUENCE_EMPTY);
        return;
    }

    auto refuse = [&](UINT message) {
        platform::AppMessageBox(message);
        m_nRunStatus = RUN_IDLE;
        CloseConnections();
        std::lock_guard<RunDataLock> lock(m_RunLock);
        // The document holds the names alone: its blocks are added once all are had.
        doc.DeleteContents();
    };

    char name[80] = {};
    if (TestItems* first = FindTestItem(m_SequenceNames[0])) first->GetName(name, sizeof name);
    name[sizeof name - 1] = '\0';
    if (!std::strstr(name, AppString(runstr::IDS_INIT_MARK))) {
        refuse(runstr::IDS_NO_INITIALISATION);
        return;
    }

    // The loader keeps only installed items; one that has gone since, or a
    // block that cannot be had, refuses the run as a whole.
    RunBlocks blocks;
    for (int i = 0; i < m_SequenceNames.GetSize(); ++i) {
        TestItems* item = FindTestItem(m_SequenceNames[i]);
        void* param = item ? AllocateBlock(BlockSize(item->GetInitParamSize())) : nullptr;
        if (!param) {
            refuse(runstr::IDS_ALLOCATION_ERROR);
            return;
        }
        blocks.params.push_back(param);
        blocks.paramSizes.push_back(BlockSize(item->GetInitParamSize()));
        std::memcpy(param, m_SequenceParams[i], blocks.paramSizes.back());
    }
    for (int i = 0; i < m_SequenceNames.GetSize(); ++i) {
        TestItems* item = FindTestItem(m_SequenceNames[i]);
        const size_t size = BlockSize(item->GetMeasDataSize(blocks.params[i]));
        void* meas = AllocateBlock(size);
        if (!meas) {
            refuse(runstr::IDS_ALLOCATION_ERROR);
            return;
        }
        std::memset(meas, 0, size);
        blocks.meas.push_back(meas);
        blocks.measSizes.push_back(size);
    }
    {
        std::lock_guard<RunDataLock> lock(m_RunLock);
        for (size_t i = 0; i < blocks.params.size(); ++i) doc.AddParamBlock(blocks.params[i], blocks.paramSizes[i]);
        for (size_t i = 0; i < blocks.meas.size(); ++i) doc.AddMeasBlock(blocks.meas[i], blocks.measSizes[i]);
        blocks.params.clear();
        blocks.meas.clear();
        // The address a barcode gave is in place before the thread runs.
        if (dutAddress) {
            link.m_bDutAddressGiven = 1;
            link.m_strDutAddress = dutAddress;
        }
    }

    settings.m_bAutoscrollActive = settings.m_bAutoscroll;
    m_nActiveChannel = 0;
    // While the sequencer holds the run data lock, a test item's message box
    // or sent message must not keep the window from drawing the report.
    m_ReleasingHost.Install();
    m_pSequencerThread = std::make_unique<SequencerThread>(*this);
    m_pSequencerThread->Start();

    settings.m_bViewResetPending = 1;
    platform::RefreshMainWindow();
}
