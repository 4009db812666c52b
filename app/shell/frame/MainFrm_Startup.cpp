// The main frame's timer work beside its panes: the start-up load of the
// last sequence and the autostart rule (a run asked for at the start tests
// only with the sequence named for it, whole), and a restart of the run
// once it is idle.
#include <wx/event.h>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/LastSequence.h"
#include "app/engine/run/TelvanoApp.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/messages.h"

using frametexts::FromApp;

void CMainFrame::OnTimerTick(DWORD time) {
    if (!m_wndStatusBar) return;
    AppSettings& s = *m_app.m_pSettings;
    if (!m_bHelpOverBar) RefreshPanes(time);

    if (m_bRestartPending) RestartWhenIdle();

    // The ticks of the start count once it is over: a box it shows (a report
    // named that does not open, after which the program ends) must not see
    // the last sequence loaded or an autostart run begin behind it.
    if (!m_shell.Initialised()) return;
    if (m_app.m_bStartupPending == 1 && ++m_nStartupTicks == 10) {
        // A run the operator started before this tick reads the sequence it
        // has: loading over it would change the steps under the sequencer.
        // A file that holds no sequence leaves the one loaded before, and
        // the settings keep naming that one.
        const bool load = lastseq::StartupLoadsFile(s) && m_app.m_nRunStatus == RUN_IDLE;
        const bool loaded = !load || m_app.LoadSequence(lastseq::Path(s).c_str(), 0);
        if (!loaded) m_shell.m_cmdInfo.KeepReplacedSequence(s);
        m_app.m_bStartupPending = 0;
        // A sequence kept because it was changed, or because the one named
        // did not load, is named too: the station never shows no sequence
        // while one is loaded.
        NameLoadedSequence();
        if (!StartupSequenceMayRun(load, loaded)) s.m_nAutostartState = 0;
        if (s.m_nAutostartState == 1) m_shell.OnRunStart();
    }
}

// A switch refused at the start (%s in its text): the operator reads why.
static void NameRefusedSwitch(UINT text, const CString& refused) {
    platform::MessageBox(wxString::Format(FromApp(text), wxString::FromUTF8(refused.c_str())).utf8_string(), "Telvano",
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// A run asked for at the start tests with the sequence named for it, whole,
// and keeps its report where it was asked to: when the sequence did not load
// (the operator has seen why), when the switch named no sequence file or no
// folder the settings can keep, or when the file the sequence came from (the
// one named, or Telvano.cfg) gave only a part of its records or none, the
// DUT is not tested with another or a shorter sequence, nor saved in another
// folder. The operator, told why, starts a run.
bool CMainFrame::StartupSequenceMayRun(bool attempted, bool loaded) {
    const AppSettings& s = *m_app.m_pSettings;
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
        NameRefusedSwitch(shellstr::IDS_AUTOSAVE_SWITCH_TOO_LONG, cmdInfo.m_strRefusedAutoSaveSwitch);
        refused = true;
    }
    if (refused) return false;
    if (s.m_nAutostartState != 1) return true;
    // Telvano.ini's Auto Save Path refused as too long: the unattended run
    // saves only where it was asked to (-p= names the folder in its place).
    if (cmdInfo.m_strAutoSavePath.IsEmpty() && m_app.TellAutoSavePathRefused()) return false;
    if (attempted && !loaded) return false;
    if (!m_shell.m_cmdInfo.m_strSequenceFile.IsEmpty() && !attempted) return false;
    CString why;
    if (m_app.LoadedWhole(&why)) return true;
    if (!why.IsEmpty()) platform::MessageBox(why.str(), "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
}

void CMainFrame::RestartWhenIdle() {
    if (!m_bRestartPending || m_app.m_nRunStatus != RUN_IDLE) return;
    m_bRestartPending = false;
    wxCommandEvent start(wxEVT_MENU, MenuId(ID_RUN_START));
    wxPostEvent(this, start);
}

