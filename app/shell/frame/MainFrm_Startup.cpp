// The main frame's timer work beside its panes: the start-up load of the
// last sequence and the autostart rule (a run asked for at the start tests
// only with the sequence named for it, whole), a restart of the run once it
// is idle, and the end of an autostarted session.
#include <wx/app.h>
#include <wx/event.h>
#include <wx/evtloop.h>

#include <string>
#include <utility>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/SequenceFileStrings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/run/RunControl.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/messages.h"
#include "platform/paths.h"

using frametexts::FromApp;

void CMainFrame::OnTimerTick(DWORD time) {
    if (!m_wndStatusBar) return;
    AppSettings& s = *m_app.m_pSettings;
    if (!m_bHelpOverBar) RefreshPanes(time);

    if (m_bRestartPending) RestartWhenIdle();
    if (m_bSessionEndDue) CloseWhenFree();

    // The ticks of the start count once it is over: a box it shows (a report
    // named that does not open, after which the program ends) must not see
    // the last sequence loaded or an autostart run begin behind it.
    if (!m_shell.Initialised() || m_bStartupWorking) return;
    const bool loadDue = m_app.m_bStartupPending == 1;
    if (!loadDue && !m_bAutostartDue) return;
    if (m_nStartupTicks < 10) ++m_nStartupTicks;
    // The work waits for a run under way (none begins before it): loading
    // over a run would change the steps under the sequencer.
    if (m_nStartupTicks < 10 || m_app.m_nRunStatus != RUN_IDLE) return;
    const bool autostart = s.m_nAutostartState == 1;
    if (loadDue) m_bAutostartDue = DoStartupWork(autostart ? RunAsked::Autostart : RunAsked::None) && autostart;
    // A command given before the tenth tick may still hold the window with
    // a dialog of its own (the editor): the run begins once it is over, so
    // that nothing the dialog hands back changes the steps under the
    // sequencer.
    if (!m_bAutostartDue || m_modalDialogs.Open()) return;
    m_bAutostartDue = false;
    m_shell.OnRunStart();
}

// Every command of the window waits for the start-up work: one given before
// the tenth tick has it done first, so that nothing reads, copies or
// replaces the sequence the start found before the one it loads (the
// editor would hand the older one back on OK, a save would write it, a run
// would test with it). A run asked for so early (Start or Step, the
// barcode's or the short list's start) tests with what was loaded by the
// rules of a run asked for at the start.
bool CMainFrame::FinishStartupWork(StartupFor what) {
    const bool run = what == StartupFor::Run;
    // The run asked for at the start is the one about to begin.
    if (run) m_bAutostartDue = false;
    // Step on a paused run begins none.
    if (m_app.m_bStartupPending != 1 || m_app.m_nRunStatus != RUN_IDLE) return true;
    // Not behind a box of the start itself, nor while the work is under way
    // (its own boxes hold the window meanwhile).
    if (!m_shell.Initialised() || m_bStartupWorking) return false;
    // With -autostart the run is the one the start asked for, by its rules;
    // after another command it still begins at the tenth tick.
    const bool autostart = m_app.m_pSettings->m_nAutostartState == 1;
    if (run) return DoStartupWork(autostart ? RunAsked::Autostart : RunAsked::Operator);
    m_bAutostartDue = DoStartupWork(autostart ? RunAsked::Autostart : RunAsked::None) && autostart;
    return true;
}

// The start-up work, done once: the sequence named at the start loaded, or
// the last one unless it was changed (Telvano.cfg holds it then) or none is
// named, and named in the toolbar. Gives whether a run asked for may test
// with what was loaded.
bool CMainFrame::DoStartupWork(RunAsked asked) {
    AppSettings& s = *m_app.m_pSettings;
    m_bStartupWorking = true;
    const CTelvanoApp::StartupLoad load = m_app.LoadStartupSequence();
    m_bStartupWorking = false;
    // A sequence kept because it was changed, or because the one named did
    // not load, is named too: the station never shows no sequence while one
    // is loaded.
    NameLoadedSequence();
    const bool mayRun = StartupSequenceMayRun(asked, load.file, load.loaded);
    if (!mayRun) s.m_nAutostartState = 0;
    return mayRun;
}

namespace {

void Tell(const wxString& text) {
    platform::MessageBox(text.utf8_string(), "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

wxString Utf8(const std::string& text) { return wxString::FromUTF8(text); }

// A switch refused at the start (%s in its text): the operator reads why.
void NameRefusedSwitch(UINT text, const CString& refused) { Tell(wxString::Format(FromApp(text), Utf8(refused.str()))); }

}  // namespace

// A run asked for at the start tests with the sequence named for it, whole,
// and keeps its report where it was asked to: when the sequence did not load
// (the operator has seen why), when the command line held a word the
// program did not take (a switch that named no sequence file or no folder
// the settings can keep or runs may save in, a switch that takes a value
// given twice, a word that is no switch, a second report), or
// when the file the sequence came from (the one named, or Telvano.cfg)
// gave only a part of its records or none, the DUT is not tested with
// another or a shorter sequence, nor saved in another folder. The operator,
// told why, starts a run. Where the start loaded no sequence at all, a run
// whose Start chooses its own (by the barcode or the short list) goes on as
// any does, and so does a Start the operator chose before the load (which
// without them is refused as empty).
bool CMainFrame::StartupSequenceMayRun(RunAsked asked, const std::string& loadedFile, bool loaded) {
    const CTelvanoCommandLineInfo& cmdInfo = m_shell.m_cmdInfo;
    bool refused = false;
    if (!cmdInfo.m_strNoSequenceSwitch.IsEmpty()) {
        using Why = CTelvanoCommandLineInfo::NoSequenceName;
        const Why why = cmdInfo.m_noSequenceName;
        NameRefusedSwitch(why == Why::NothingAfterSwitch    ? shellstr::IDS_NO_NAME_AFTER_SWITCH
                          : why == Why::NothingBeforeEnding ? shellstr::IDS_NO_NAME_BEFORE_ENDING
                          : why == Why::PathTooLong         ? shellstr::IDS_SEQUENCE_SWITCH_TOO_LONG
                                                            : shellstr::IDS_NO_SEQUENCE_SWITCH,
                          cmdInfo.m_strNoSequenceSwitch);
        refused = true;
    }
    if (!cmdInfo.m_strRefusedAutoSaveSwitch.IsEmpty()) {
        using Why = CTelvanoCommandLineInfo::NoAutoSaveFolder;
        const Why why = cmdInfo.m_noAutoSaveFolder;
        NameRefusedSwitch(why == Why::NothingAfterSwitch ? shellstr::IDS_NO_FOLDER_AFTER_SWITCH
                          : why == Why::NoRoomForReports ? shellstr::IDS_AUTOSAVE_SWITCH_NO_ROOM
                                                         : shellstr::IDS_AUTOSAVE_SWITCH_TOO_LONG,
                          cmdInfo.m_strRefusedAutoSaveSwitch);
        refused = true;
    }
    for (const auto& [which, text] : {std::pair{cmdline::Switch::Sequence, shellstr::IDS_SEQUENCE_SWITCH_REPEATED},
                                      std::pair{cmdline::Switch::AutoSavePath, shellstr::IDS_AUTOSAVE_SWITCH_REPEATED}}) {
        const std::vector<std::string> words = cmdInfo.Repeated(which);
        if (words.empty()) continue;
        std::string list;
        for (const std::string& word : words) list += (list.empty() ? "" : ", ") + word;
        Tell(wxString::Format(FromApp(text), Utf8(list)));
        refused = true;
    }
    for (const std::string& word : cmdInfo.m_unknownSwitches) {
        Tell(wxString::Format(FromApp(shellstr::IDS_NOT_A_SWITCH), Utf8(word), Utf8(cmdline::OperatorSwitches())));
        refused = true;
    }
    for (const std::string& report : cmdInfo.m_otherReports) {
        Tell(wxString::Format(FromApp(shellstr::IDS_ONE_REPORT_AT_START), Utf8(cmdInfo.m_strFileName.str()),
                              Utf8(report)));
        refused = true;
    }
    if (refused) return false;
    if (asked == RunAsked::None) return true;
    // Telvano.ini's Auto Save Path refused as too long: the unattended run
    // saves only where it was asked to (-p= names the folder in its place).
    if (asked == RunAsked::Autostart && cmdInfo.m_strAutoSavePath.IsEmpty() && m_app.TellAutoSavePathRefused())
        return false;
    // The file named gave no step: the operator has read what is wrong with
    // it, and reads here that this is why nothing runs.
    if (!loadedFile.empty() && !loaded) {
        Tell(wxString::Format(FromApp(seqstr::IDS_AUTOSTART_NOTHING_LOADED), Utf8(platform::NativePath(loadedFile))));
        return false;
    }
    if (!cmdInfo.m_strSequenceFile.IsEmpty() && loadedFile.empty()) return false;
    const bool startChooses = m_shell.m_pRunControl && m_shell.m_pRunControl->StartChoosesSequence();
    if (m_app.m_SequenceNames.GetSize() == 0 && (asked == RunAsked::Operator || startChooses)) return true;
    CString why;
    if (m_app.LoadedWhole(&why)) return true;
    if (!why.IsEmpty()) Tell(Utf8(why.str()));
    return false;
}

void CMainFrame::RestartWhenIdle() {
    if (!m_bRestartPending || m_app.m_nRunStatus != RUN_IDLE) return;
    m_bRestartPending = false;
    // The autostarted session tests one DUT: once its output is done no
    // prompt asks for the next one, which would stand under the window's
    // close.
    if (m_app.m_pSettings->m_nAutostartState == 2) return;
    wxCommandEvent start(wxEVT_MENU, MenuId(ID_RUN_START));
    wxPostEvent(this, start);
}

// The autostarted run has ended with its output done: the session ends.
// What it leaves (the report history, Telvano.ini, Telvano.cfg) is written
// at once, so that nothing that happens until the program has ended can
// lose it; the window closes once nothing stands over it.
void CMainFrame::EndAutostartSession() {
    m_bRestartPending = false;
    m_app.SaveSession();
    m_bSessionEndDue = true;
    CloseWhenFree();
}

// A dialog over the window (the operator's About box, file chooser or
// settings) lives inside it, some on the stack of the command that shows
// it: the window is never closed under one, nor from an event loop nested
// in the main one, where the end of the program would end that loop in
// place of the main one and leave the program running without a window.
// The timer looks again.
void CMainFrame::CloseWhenFree() {
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    const bool nested = loop && (loop->IsYielding() || (wxTheApp && wxTheApp->GetMainLoop() && !loop->IsMain()));
    if (m_modalDialogs.Open() || nested) return;
    m_bSessionEndDue = false;
    Close();
}
