// The main frame's making and ending: its menus, toolbars, status bar and
// report view put together, the hosts it installs for the engine (file
// dialogs, clipboard, configuration dialogs, password prompt), the keyboard
// given to the report view, and closing (never while a run goes on).
#include "app/shell/frame/MainFrm.h"

#include <memory>

#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "app/engine/output/UnsavedReport.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/BMPHintDialog.h"
#include "app/dialogs/station/DemoScriptDialog.h"
#include "app/dialogs/station/UEnterPasswordDialog.h"
#include "app/shell/config/ConfigCommands.h"
#include "app/shell/config/WindowConfigDialogs.h"
#include "app/shell/toolkit/BuiltinPictures.h"
#include "app/shell/toolkit/KeysFirst.h"
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/toolkit/WxClipboard.h"
#include "app/shell/toolkit/WxDialogHost.h"
#include "app/shell/toolkit/WxFileDialogs.h"
#include "app/shell/run/RecentFileList.h"
#include "app/shell/report/TelvanoView.h"
#include "platform/filedialog.h"
#include "platform/runhost.h"

CMainFrame::CMainFrame(CTelvanoWinApp& shell, CTelvanoApp& app)
    : wxFrame(nullptr, wxID_ANY, "Telvano", wxDefaultPosition, wxSize(1000, 760)),
      m_shell(shell),
      m_app(app),
      m_timer(this, FRAME_TIMER_ID) {
    SetName("TelvanoMainWindwow");
#ifdef __WXGTK__
    // The window is mapped at once in the size it is made with. Left to
    // itself, the toolkit holds the first showing back under a window
    // manager until the manager has told the size of its frame, and maps
    // the window at the few pixels of its placeholder size first: the menu
    // bar and the toolbar are then laid out a few pixels wide (with the
    // toolkit's complaints of a negative width on every start) before the
    // real size arrives.
    m_deferShow = false;
#endif
    SetIcon(builtin::ProgramIcon());
    BuildMenus();
    BuildToolBars();
    BuildStatusBar();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_wndHistoryToolBar, 0, wxEXPAND);
    m_pView = new CTelvanoView(this, app);
    sizer->Add(m_pView, 1, wxEXPAND);
    SetSizer(sizer);
    m_wndHistoryToolBar->Show((app.m_pSettings->m_dwOptions & OPT_HISTORY_TOOLBAR) != 0);
    CheckReportHistory();
    // Exporters and the end-of-run output ask for file names through here.
    m_pFileDialogs = std::make_unique<WxFileDialogHost>(this);
    platform::SetFileDialogHost(m_pFileDialogs.get());
    m_pClipboard = std::make_unique<WxClipboard>();
    platform::SetClipboard(m_pClipboard.get());
    // The configuration commands, their dialogs and the password gate's question.
    m_pConfigDialogs = std::make_unique<WindowConfigDialogs>(this, app);
    m_pConfigCommands = std::make_unique<ConfigCommands>(app, m_pConfigDialogs.get());
    m_pPasswordPrompt = std::make_unique<DialogPasswordPrompt>();
    app.m_pPasswordPrompt = m_pPasswordPrompt.get();

    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
    Bind(wxEVT_TOOL, &CMainFrame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_TIMER, &CMainFrame::OnTimer, this, FRAME_TIMER_ID);
    Bind(wxEVT_ACTIVATE, &CMainFrame::OnActivate, this);

    InstallMenuKeys();

    RefreshSoftkey();
    m_timer.Start(200);
    OnTimerTick(0);
}

CMainFrame::~CMainFrame() {
    m_timer.Stop();
    m_pDemoWindow.reset();  // before its dialog
    m_pDemoScript.reset();
    if (platform::GetFileDialogHost() == m_pFileDialogs.get()) platform::SetFileDialogHost(nullptr);
    if (platform::GetClipboard() == m_pClipboard.get()) platform::SetClipboard(nullptr);
    if (m_app.m_pPasswordPrompt == m_pPasswordPrompt.get()) m_app.m_pPasswordPrompt = nullptr;
    // The operator windows have no parent: they go with the frame.
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_pOperatorMessage, m_pOperatorMessage2, m_pHintDialog})
        if (w) w->Destroy();
}

void CMainFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
    if (!event.GetActive()) return;
    // With no window of its own holding the keyboard, the toolkit would keep
    // the keys to itself (no key of the menus would work): the report view
    // takes them, once the activation has settled.
    CallAfter([this] {
        const wxWindow* focus = FindFocus();
        if (!focus || wxGetTopLevelParent(const_cast<wxWindow*>(focus)) != this) m_pView->SetFocus();
    });
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    // Never while a run goes on, nor with a report never written unless
    // the operator gives it up.
    if (event.CanVeto() && (m_app.m_nRunStatus != RUN_IDLE ||
                            !MayDropShownReport(m_app.m_Document, ReportGoesFor::ProgramEnd))) {
        event.Veto();
        return;
    }
    m_timer.Stop();
    Destroy();
}
