#include "app/shell/run/RunControl.h"

#include <cstdio>

#include "app/dialogs/operator/ShortcutKeypad.h"
#include "app/engine/files/SequenceFiles.h"
#include "app/engine/output/UnsavedReport.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/dialogs/operator/RunControlStrings.h"
#include "app/shell/run/RunPrompts.h"
#include "app/shell/run/SequenceLoads.h"
#include "app/shell/run/SequenceNames.h"
#include "kitbase/SubModuleLink.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

constexpr int kBarcodeTextMax = 255;

// Marks the time Start or Step spends finding out what to run.
class Choosing {
public:
    explicit Choosing(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Choosing() { m_flag = false; }
    Choosing(const Choosing&) = delete;
    Choosing& operator=(const Choosing&) = delete;

private:
    bool& m_flag;
};

}  // namespace

bool RunControl::IsEnabled(UINT command, int runStatus) {
    switch (command) {
        case ID_RUN_START: return runStatus == RUN_IDLE;
        // A second Stop ends the closing before a stop at once.
        case ID_RUN_STOP:
            return runStatus == RUN_RUNNING || runStatus == RUN_PAUSED || runStatus == RUN_CLOSING_BEFORE_STOP;
        case ID_RUN_PAUSE: return runStatus == RUN_RUNNING || runStatus == RUN_PAUSED;
        case ID_RUN_STEP: return runStatus == RUN_IDLE || runStatus == RUN_PAUSED;
        default: return false;
    }
}

// The sequencer writes the run status too: every change below is made only
// on the status it was decided on, so no end of run is overwritten and no
// status is left that no thread will ever change again.

void RunControl::OnRunStop() {
    int status = m_app.m_nRunStatus;
    while (status != RUN_IDLE && !m_app.m_nRunStatus.compare_exchange_weak(status, RUN_STOP_REQUEST)) {
    }
    // A run that was ending by itself says itself how it ended.
    if (status != RUN_IDLE && status != RUN_STOP_REQUEST) m_bStoppedByOperator = true;
}

bool RunControl::ReachesRun(UINT command) const {
    if (command != ID_RUN_STOP && command != ID_RUN_PAUSE) return false;
    return !m_bChoosing && IsEnabled(command, m_app.m_nRunStatus);
}

bool RunControl::StoppedUnrecorded() const {
    if (!m_bStoppedByOperator || m_app.m_nRunStatus != RUN_IDLE) return false;
    // The run's position once it has ended: short of the end, the end item
    // never took the DUT's result.
    const SubModuleLink& link = *m_app.m_pLink;
    return link.m_nItem < link.m_nItemCount;
}

void RunControl::BeginRun(const char* dutAddress) {
    m_bStoppedByOperator = false;
    m_app.StartRun(dutAddress);
}

void RunControl::OnRunPause() {
    int status = m_app.m_nRunStatus;
    for (;;) {
        // A run that is over or ending is not brought back.
        if (status == RUN_IDLE || status == RUN_STOP_REQUEST || status == RUN_CONNECTION_ERROR ||
            status == RUN_CLOSING_BEFORE_STOP)
            return;
        const int next = status == RUN_RUNNING ? RUN_PAUSE_REQUEST : RUN_RUNNING;
        if (m_app.m_nRunStatus.compare_exchange_weak(status, next)) return;
    }
}

void RunControl::OnRunStep() {
    int status = m_app.m_nRunStatus;
    for (;;) {
        if (status == RUN_STOP_REQUEST || status == RUN_CONNECTION_ERROR || status == RUN_CLOSING_BEFORE_STOP) return;
        if (m_app.m_nRunStatus.compare_exchange_weak(status, RUN_SINGLE_STEP)) break;
    }
    // From idle a run begins with the loaded sequence, without a prompt; the
    // sequencer makes the single step a pause after one step. Its report
    // takes the place of the one shown.
    if (status != RUN_IDLE) return;
    bool drop;
    {
        const Choosing choosing(m_bChoosing);
        drop = MayDropShownReport(m_app.m_Document, ReportGoesFor::NextRun);
    }
    if (!drop) {
        m_app.m_nRunStatus = RUN_IDLE;
        return;
    }
    BeginRun(nullptr);
}

void RunControl::OnRunStart() {
    int idle = RUN_IDLE;
    if (!m_app.m_nRunStatus.compare_exchange_strong(idle, RUN_RUNNING)) return;  // a run goes on
    const Choosing choosing(m_bChoosing);
    // The run's report takes the place of the one shown: one never written
    // goes only when the operator gives it up, before any prompt.
    if (!MayDropShownReport(m_app.m_Document, ReportGoesFor::NextRun)) {
        m_app.m_nRunStatus = RUN_IDLE;
        return;
    }
    m_app.m_pSettings->m_szBarcodeText[0] = '\0';
    const StartPlan plan = FindPlan();
    if (!plan.Found()) {
        m_app.m_nRunStatus = RUN_IDLE;
        return;
    }
    // The address is handed over by run start, so it is in place before the
    // sequencer thread runs.
    BeginRun(plan.DutAddress());
}

bool RunControl::SequenceMayChange() const { return m_bChoosing || m_app.m_nRunStatus == RUN_IDLE; }

bool RunControl::StartChoosesSequence() const {
    const AppSettings& settings = *m_app.m_pSettings;
    const DWORD barcode = settings.m_dwBarcodeOptions;
    // The order FindPlan reads the options in.
    if (barcode & BARCODE_WAIT) return (barcode & BARCODE_SHORTCUT) || !(barcode & BARCODE_ADDRESS);
    return (settings.m_dwOptions & OPT_WAIT_USER_INPUT) != 0;
}

StartPlan RunControl::FindPlan() {
    const AppSettings& settings = *m_app.m_pSettings;
    if (settings.m_dwBarcodeOptions & BARCODE_WAIT) return PlanOfBarcode();
    if (settings.m_dwOptions & OPT_WAIT_USER_INPUT) return PlanOfShortList();
    return StartPlan::Loaded();
}

StartPlan RunControl::PlanOfBarcode() {
    AppSettings& settings = *m_app.m_pSettings;
    const DWORD options = settings.m_dwBarcodeOptions;

    ScannerInputRequest scan;
    scan.m_strTitle = settings.m_szBarcodeDialogTitle;
    if (m_prompts.ScannerInput(scan) != IDOK) return StartPlan::Refused();
    const CString code = scan.m_strText.Left(kBarcodeTextMax);
    std::snprintf(settings.m_szBarcodeText, sizeof settings.m_szBarcodeText, "%s", code.c_str());
    const CString part = seqnames::CodePart(code, settings.m_nBarcodeSeqStart, settings.m_nBarcodeSeqLength);

    if (options & BARCODE_SHORTCUT) return LoadShortcut((options & BARCODE_PART_SHORTCUT) ? part : code, CString());

    if (options & BARCODE_ADDRESS) {
        // The loaded sequence runs for the device the code names.
        const DWORD anyPart = BARCODE_PART_ADDRESS | BARCODE_PART_SEQUENCE | BARCODE_PART_SHORTCUT;
        return StartPlan::ForDevice((options & anyPart) ? part : code);
    }
    return PlanOfCode((options & BARCODE_PART_SEQUENCE) ? part : code);
}

StartPlan RunControl::PlanOfCode(const CString& code) {
    const std::optional<CString> name = SequenceOfCode(code);
    if (!name) return StartPlan::Refused();
    const CString fileName = seqfiles::SequenceFileName(name->str()).c_str();
    // The DUT is tested by the sequence its code names, or by none.
    return StartPlan::Of(seqloads::Answered(
        platform::SendToMainWindow(WM_TV_LOAD_SEQUENCE_FILE, reinterpret_cast<WPARAM>(&fileName), 0)));
}

std::optional<CString> RunControl::SequenceOfCode(const CString& code) {
    const AppSettings& settings = *m_app.m_pSettings;
    if (!(settings.m_dwBarcodeOptions & BARCODE_SEQUENCE_INI)) {
        if (!seqloads::CheckFileName(code)) return std::nullopt;
        return code;
    }
    if (!seqloads::CheckIniKey(code)) return std::nullopt;
    const CString listed = seqnames::LookUpSequence(settings, code);
    if (!listed.IsEmpty()) {
        if (!seqloads::CheckFileName(listed)) return std::nullopt;
        return listed;
    }

    // A code that the list does not know yet: the operator assigns a
    // sequence, which the list keeps for the next scan of the same code.
    NonIniSequenceRequest choice;
    choice.m_strFolder = seqnames::SequenceFolder(settings);
    choice.m_strScannedCode = code;
    choice.m_nSection = settings.m_nActiveIniSection;
    if (m_prompts.NonIniSequence(choice) != IDOK) return std::nullopt;
    if (!seqloads::CheckFileName(choice.m_strSequence)) return std::nullopt;
    if (!seqnames::LearnSequence(settings, code, choice.m_strSequence))
        platform::MessageBox(platform::LoadString(platform::AppInstance(), runctlstr::IDS_SEQUENCE_INI_WRITE_ERROR).str(),
                             "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return choice.m_strSequence;
}

StartPlan RunControl::PlanOfShortList() {
    const AppSettings& settings = *m_app.m_pSettings;
    CStringArray entries;
    CStringArray companions;
    const LRESULT selection = platform::SendToMainWindow(WM_TV_GET_SEQUENCE_SELECTION, reinterpret_cast<WPARAM>(&entries),
                                                         reinterpret_cast<LPARAM>(&companions));

    ShortCutInputRequest choice;
    choice.m_strAttenuationDbDir = settings.m_szAttenuationDbDir;
    choice.m_pEntries = &entries;
    choice.m_pCompanions = &companions;
    choice.m_nSelection = static_cast<int>(selection);
    choice.m_strTitle = settings.m_szBarcodeDialogTitle2;
    choice.m_nFontSize = keypad::FontHeight(settings.m_nUserDialogFontSize);
    choice.m_nSequenceListMode = settings.m_nSequenceListMode;
    for (int level = 0; level < 3; ++level) choice.m_strLevelTitle[level] = settings.m_szShortcutLevelTitle[level];
    if (m_prompts.ShortCutInput(choice) != IDOK) return StartPlan::Refused();
    return LoadShortcut(choice.m_strEntry, choice.m_strCompanion);
}

StartPlan RunControl::LoadShortcut(const CString& entry, const CString& companion) {
    const AppSettings& settings = *m_app.m_pSettings;
    // In short-list mode the entry is a key of Shortcut.ini, else the name of
    // a sequence file; either way the name it gives must be a plain one.
    if (settings.m_nSequenceListMode == 1 ? !seqloads::CheckIniKey(entry) : !seqloads::CheckFileName(entry))
        return StartPlan::Refused();
    if (!seqloads::CheckFileName(seqnames::ShortcutSequenceName(settings, entry))) return StartPlan::Refused();
    platform::SendToMainWindow(WM_TV_SELECT_SEQUENCE_ENTRY, reinterpret_cast<WPARAM>(&entry),
                               reinterpret_cast<LPARAM>(&companion));
    return StartPlan::Of(seqloads::Answered(platform::SendToMainWindow(
        WM_TV_LOAD_SHORTCUT_SEQUENCE, reinterpret_cast<WPARAM>(&entry), reinterpret_cast<LPARAM>(&companion))));
}
