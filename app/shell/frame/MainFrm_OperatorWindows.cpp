// The main frame's operator windows: the two non-modal messages, the hint
// picture (in its window or in the report view) and the demo script list.
#include <wx/display.h>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/PathField.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/dialogs/station/DemoScriptDialog.h"
#include "app/shell/frame/BMPHintDialog.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/toolkit/WxDialogHost.h"


void CMainFrame::ShowOperatorMessage(const char* text, int kind) {
    if (kind < 0) return;
    NonModalMessage* window;
    if (kind == 0) {
        if (!m_pOperatorMessage) m_pOperatorMessage = new NonModalMessage();
        window = m_pOperatorMessage;
    } else {
        if (!m_pOperatorMessage2) m_pOperatorMessage2 = new NonModalMessage2();
        window = m_pOperatorMessage2;
    }
    window->m_strText = text ? text : "";
    window->TransferText();
    if (kind > 0) m_pOperatorMessage2->SetKind(kind);
    window->ShowOnTop();
}

void CMainFrame::CloseOperatorMessages() {
    if (!m_pOperatorMessage) m_pOperatorMessage = new NonModalMessage();
    if (!m_pOperatorMessage2) m_pOperatorMessage2 = new NonModalMessage2();
    m_pOperatorMessage->Show(false);
    m_pOperatorMessage2->Show(false);
}

void CMainFrame::ShowHintPicture(const char* path, LPARAM where) {
    AppSettings& s = *m_app.m_pSettings;
    // A picture whose path is longer than the settings keep is named and
    // not shown (cut, the path would name another picture).
    if (path && !pathfield::Fits(s.m_szHintPicturePath, path)) {
        pathfield::RefuseFile(path);
        path = nullptr;
    }
    const BYTE inView = path && where != 0 ? 1 : 0;
    pathfield::Take(s.m_szHintPicturePath, path ? path : "");
    s.m_bHintPictureFlag = inView;
    CString windowPath = s.m_szHintPicturePath;
    if (inView) {
        windowPath.Empty();
        m_pView->Refresh(true);
    }
    if (!m_pHintDialog)
        m_pHintDialog = new BMPHintDialog(windowPath);
    else
        m_pHintDialog->SetPicturePath(windowPath);
    m_pHintDialog->LoadPicture();
    m_pHintDialog->Show(!windowPath.IsEmpty());
}

DemoScriptDialog& CMainFrame::DemoScript() {
    if (m_pDemoScript) return *m_pDemoScript;
    m_pDemoScript = std::make_unique<DemoScriptDialog>();
    m_pDemoWindow = std::make_unique<wxdialoghost::ModelessWindow>(*m_pDemoScript, this);
    if (wxWindow* window = m_pDemoWindow->Window()) {
        const wxPoint clientTopLeft = ClientToScreen(wxPoint(0, 0));
        const wxSize client = GetClientSize();
        const int display = wxDisplay::GetFromWindow(this);
        const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
        const wxSize own = window->GetSize();
        const CTelvanoView::ColumnEdges columns = m_pView->ColumnsOnScreen();
        const DemoScriptPlacement at =
            PlaceDemoScript({clientTopLeft.x, clientTopLeft.y, client.x, client.y}, own.x, own.y,
                            {screen.x, screen.y, screen.width, screen.height},
                            {columns.namesLeft, columns.resultsLeft, columns.right});
        window->SetSize(at.x, at.y, at.width, at.height);
    }
    return *m_pDemoScript;
}

void CMainFrame::ShowDemoScript(bool show) {
    // The list only follows the run: the keyboard stays with the main window,
    // where the operator stops or pauses the run.
    DemoScript();
    wxWindow* window = m_pDemoWindow->Window();
    // Where the operator put it, it opens again until the program ends: a
    // window manager would place a window shown anew by its own rules.
    if (window && !show && m_pDemoWindow->IsShown()) m_demoScriptPlace = window->GetPosition();
    if (window && show && !m_pDemoWindow->IsShown() && m_demoScriptPlace) window->Move(*m_demoScriptPlace);
    m_pDemoWindow->Show(show);
}

void CMainFrame::FollowRunInDemoScript() {
    DemoScript();
    // Closed by the operator, the list stays closed while runs go on;
    // switching demo mode on shows it again.
    if (!m_pDemoWindow->ClosedByOperator()) ShowDemoScript(true);
}

bool CMainFrame::IsDemoScriptShown() const { return m_pDemoWindow && m_pDemoWindow->IsShown(); }
