// The main frame's commands from its menus and toolbars, and their state:
// each carried out or handed on (zoom, output, recent files, configuration),
// and enabled, checked or named as the run and the settings allow.
#include <wx/printdlg.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/dialogs/sequence/SequenceFileCommands.h"
#include "app/engine/output/UnsavedReport.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/config/ConfigCommands.h"
#include "app/shell/config/Softkey.h"
#include "app/shell/frame/ExtToolBar.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/ReportLayout.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/run/RunControl.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/messages.h"

namespace {

using frametexts::FromApp;
using frametexts::T;

// The commands this version carries out; every other command of the menus
// and toolbars is shown disabled until its function is there.
bool IsAvailable(int id) {
    // Asked only at the end of OnUpdateCommand, after the zoom, output, recent-file and
    // configuration handlers have had their turn. An id missing from this list is therefore not
    // disabled when one of those handlers answers for it.
    switch (id) {
        case ID_FILE_NEW: case ID_FILE_OPEN: case ID_FILE_SAVE: case ID_FILE_SAVE_AS:
        case ID_FILE_PRINT: case ID_FILE_PRINT_DIRECT: case ID_FILE_PRINT_PREVIEW: case ID_FILE_PRINT_SETUP:
        case ID_APP_EXIT: case ID_APP_ABOUT: case ID_HELP: case ID_RUN_START: case ID_RUN_STOP:
        case ID_RUN_PAUSE: case ID_RUN_STEP: case ID_DEMO_MODE:
        case ID_ACTION_SOFTKEY: case ID_SHOW_HISTORY_TOOLBAR: case ID_VIEW_TOOLBAR: case ID_VIEW_STATUS_BAR:
        case ID_REPORT_REFRESH:
            return true;
        default:
            return reportlayout::IsZoomCommand(id);
    }
}

}  // namespace

void CMainFrame::NotAvailable() {
    platform::MessageBox(FromApp(shellstr::IDS_NOT_AVAILABLE).utf8_string(), "Telvano",
                         platform::MB_OK | platform::MB_ICONINFORMATION);
}

void CMainFrame::OnCommand(wxCommandEvent& event) {
    // Menu entries are made with MenuId(command), so the event's id goes back through CommandOf
    // before it is compared with the ID_ constants.
    const int id = CommandOf(event.GetId());
    // Whatever the command, the start's sequence is loaded first; Start and
    // Step have it done by the rules of a run.
    if (id != ID_RUN_START && id != ID_RUN_STEP && !FinishStartupWork(StartupFor::Command)) return;
    // Each of these three handlers returns true when the id was its own, which ends the command
    // here. The switch sees only what they leave over.
    if (m_pView->OnZoomCommand(id)) return;
    if (OnOutputCommand(id)) return;
    if (OnRecentFileCommand(id)) return;
    AppSettings& s = *m_app.m_pSettings;
    switch (id) {
        case ID_FILE_NEW:
            // Tested here as well as in OnUpdateCommand, because a command sent through
            // GiveCommand arrives without regard to whether its menu entry is enabled.
            if (m_app.m_nRunStatus != RUN_IDLE) return;
            // The question has to come before OnNewDocument: when the answer is no, the document
            // must stay untouched.
            if (!MayDropShownReport(m_app.m_Document, ReportGoesFor::NewReport)) return;
            m_app.m_Document.OnNewDocument();
            // Set ahead of the refresh, so that the flag is already up when OnReportRefresh runs.
            s.m_bViewResetPending = 1;
            m_pView->OnReportRefresh();
            return;
        case ID_FILE_OPEN:
            if (m_app.m_nRunStatus != RUN_IDLE) return;
            OpenChosenReport();
            return;
        case ID_FILE_SAVE:
        // Save and Save As share one path, so the operator chooses the file name each time.
        case ID_FILE_SAVE_AS: SaveReportAs(); return;
        case ID_FILE_PRINT: m_pView->PrintReport(true); return;
        case ID_FILE_PRINT_DIRECT: m_pView->PrintReport(false); return;
        case ID_FILE_PRINT_PREVIEW: m_pView->PrintPreview(); return;
        case ID_FILE_PRINT_SETUP: {
            wxPageSetupDialog dialog(this);
            dialog.ShowModal();
            return;
        }
        case ID_SEQUENCE_LOAD:
            if (m_app.m_nRunStatus != RUN_IDLE) return;  // the run goes by the loaded sequence
            seqfiles::LoadSequenceCommand(m_app);
            return;
        case ID_SEQUENCE_SAVE: seqfiles::SaveSequenceCommand(m_app); return;
        // Close without force sends a close event that can be vetoed, so OnClose still decides: a
        // run going on or an unwritten report the operator wants to keep holds the window open.
        case ID_APP_EXIT: Close(); return;
        case ID_APP_ABOUT: m_shell.OnAppAbout(); return;
        case ID_HELP: m_shell.OnShowHelp(); return;
        case ID_RUN_START: m_shell.OnRunStart(); return;
        case ID_RUN_STOP: m_shell.OnRunStop(); return;
        case ID_RUN_PAUSE: m_shell.OnRunPause(); return;
        case ID_RUN_STEP: m_shell.OnRunStep(); return;
        case ID_REPORT_REFRESH: m_pView->OnReportRefresh(); return;
        case ID_DEMO_MODE:
            s.m_bDemo = s.m_bDemo ? 0 : 1;
            ShowDemoScript(s.m_bDemo != 0);
            return;
        case ID_ACTION_SOFTKEY: OnActionSoftkey(); return;
        case ID_SHOW_HISTORY_TOOLBAR:
            // The option bit is the state here. It is flipped first and the toolbar then shown or
            // hidden by it, as the constructor does at start. This toolbar sits in the frame's
            // sizer, so Layout is needed to give its room to the report view or take it back.
            s.m_dwOptions ^= OPT_HISTORY_TOOLBAR;
            m_wndHistoryToolBar->Show((s.m_dwOptions & OPT_HISTORY_TOOLBAR) != 0);
            Layout();
            return;
        case ID_VIEW_TOOLBAR:
            // No setting is kept for this bar or the status bar: the window's own shown state is
            // the flag, and OnUpdateCommand reads it back for the check mark. The size event makes
            // the frame work out its client area again.
            m_wndToolBar->Show(!m_wndToolBar->IsShown());
            SendSizeEvent();
            return;
        case ID_VIEW_STATUS_BAR:
            m_wndStatusBar->Show(!m_wndStatusBar->IsShown());
            SendSizeEvent();
            return;
        default:
            // The configuration commands are tried before the range test, so an id within the
            // range gets the "not available" message only when Execute refuses it. An id outside
            // the range is skipped, which lets the toolkit go on looking for another handler.
            if (m_pConfigCommands->Execute(id)) return;
            if (id >= ID_SEQUENCE_LOAD && id <= ID_CONFIG_LE_DEVICE) NotAvailable();
            else event.Skip();
            return;
    }
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
    const int id = CommandOf(event.GetId());
    const AppSettings& s = *m_app.m_pSettings;
    const bool idle = m_app.m_nRunStatus == RUN_IDLE;
    if (reportlayout::IsZoomCommand(id)) {
        event.Enable(reportlayout::ZoomCommandEnabled(id, m_pView->m_nZoom));
        // Zoom In and Zoom Out are steps, not states, and BuildMenus makes them plain entries, so
        // they get no check mark.
        if (id != ID_ZOOM_IN && id != ID_ZOOM_OUT) event.Check(reportlayout::ZoomCommandChecked(id, m_pView->m_nZoom));
        return;
    }
    if (OnUpdateOutputCommand(event, id)) return;
    if (OnUpdateRecentFileCommand(event, id)) return;
    switch (id) {
        case ID_DEMO_MODE:
            // Password protection greys the entry, but its check mark goes on telling whether the
            // demo mode is on.
            event.Enable(!s.m_bPasswordProtection);
            event.Check(s.m_bDemo != 0);
            return;
        case ID_SHOW_HISTORY_TOOLBAR:
            event.Enable(idle);
            event.Check((s.m_dwOptions & OPT_HISTORY_TOOLBAR) != 0);
            return;
        case ID_ACTION_SOFTKEY:
            // With option 0 the entry is disabled, unchecked and given a fixed text. Otherwise its
            // text follows the softkey's state: the pressed text together with a check mark, or
            // the released text without one. Both texts come from the settings as UTF-8.
            if (s.m_nSoftkeyOption == 0) {
                event.Enable(false);
                event.Check(false);
                event.SetText(FromApp(shellstr::IDS_INACTIVE_SOFTKEY));
            } else {
                event.Enable(softkey::MayPress(s, !idle));
                const bool pressed = softkey::IsPressed(s);
                event.Check(pressed);
                event.SetText(wxString::FromUTF8(pressed ? s.m_szSoftkeyPressedText : s.m_szSoftkeyReleasedText));
            }
            return;
        case ID_SOFTKEY_BUTTON: event.Enable(softkey::MayPress(s, !idle)); return;
        case ID_SEQUENCE_COMBO:
            // The plan is fixed while a run goes: the box names the sequence
            // running and offers no other; a list left open closes.
            event.Enable(idle);
            if (!idle) m_comboBox->Dismiss();
            return;
        case ID_RUN_STOP:
        case ID_RUN_PAUSE:
            // Behind a modal question neither can be chosen here (its keys
            // in the question reach the run, RunKeys.h).
            event.Enable(RunControl::IsEnabled(id, m_app.m_nRunStatus) &&
                         !(m_shell.m_pRunQuestions && m_shell.m_pRunQuestions->Standing()));
            return;
        case ID_RUN_START:
        case ID_RUN_STEP:
            event.Enable(RunControl::IsEnabled(id, m_app.m_nRunStatus));
            return;
        case ID_FILE_NEW:
        case ID_FILE_OPEN:
        case ID_SEQUENCE_LOAD:
            event.Enable(idle);
            return;
        case ID_SEQUENCE_SAVE: event.Enable(true); return;
        case ID_VIEW_TOOLBAR: event.Check(m_wndToolBar->IsShown()); return;
        case ID_VIEW_STATUS_BAR: event.Check(m_wndStatusBar->IsShown()); return;
        default:
            // GetState fills the state and returns true for an id it knows. An empty text leaves
            // the entry's present name in place, and the check mark is set only for an entry
            // reported as checkable.
            if (ConfigCommands::State state; m_pConfigCommands->GetState(id, state)) {
                event.Enable(state.enabled);
                if (state.checkable) event.Check(state.checked);
                if (!state.text.IsEmpty()) event.SetText(wxString::FromUTF8(state.text.c_str()));
                return;
            }
            // An id in neither range is left untouched, so its entry or button keeps the state it
            // already has.
            if (id >= ID_SEQUENCE_LOAD && id <= ID_CONFIG_LE_DEVICE) event.Enable(IsAvailable(id));
            else if (id >= 57600 && id <= 57671) event.Enable(IsAvailable(id));
            return;
    }
}
