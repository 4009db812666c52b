// The main frame's toolbars: the report history's twenty buttons, the main
// toolbar with the sequence list and the softkey, and the frame widened
// until the toolbar fits.
#include <algorithm>

#include <wx/display.h>
#include <wx/toolbar.h>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/config/Softkey.h"
#include "app/shell/config/SoftkeyButton.h"
#include "app/shell/frame/ExtToolBar.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/BuiltinPictures.h"
#include "app/shell/toolkit/ResourceIds.h"

namespace {

using frametexts::CommandText;
using frametexts::FromApp;
using frametexts::Prompt;
using frametexts::T;

// The tool tip of a command's button: its text after the line break, else
// the button's label.
wxString ToolTip(int command, const wxString& label) {
    const wxString tip = CommandText(command).AfterFirst('\n');
    return tip.empty() ? label : tip;
}

}  // namespace

void CMainFrame::BuildToolBars() {
    // The history toolbar: twenty report buttons, shown by option.
    m_wndHistoryToolBar = new wxToolBar(this, IDR_HISTORY_TOOLBAR, wxDefaultPosition, wxDefaultSize,
                                        wxTB_HORIZONTAL | wxTB_FLAT);
    m_wndHistoryToolBar->SetToolBitmapSize(wxSize(16, 15));
    for (int n = 0; n < 20; ++n) {
        wxBitmap mark(16, 15);
        const int command = ID_REPORT_HISTORY1 + n;
        m_wndHistoryToolBar->AddTool(MenuId(command), wxString::Format("%i", n + 1), mark, wxNullBitmap, wxITEM_NORMAL,
                                     ToolTip(command, wxString::Format(T("Report No. %i", "Bericht Nr. %i"), n + 1)),
                                     Prompt(command));
    }
    m_wndHistoryToolBar->Realize();

    m_wndToolBar = new ExtToolBar(this, IDR_MAINFRAME_SEQUENCES, wxTB_HORIZONTAL | wxTB_FLAT);
    SetToolBar(m_wndToolBar);
    m_wndToolBar->SetToolBitmapSize(wxSize(24, 24));
    // A button with its tool tip and, while the pointer is on it, its
    // prompt in the status bar; an option's button stays pressed while the
    // option is on.
    auto tool = [&](int id, const wxString& label, wxItemKind kind = wxITEM_NORMAL) {
        wxBitmap image = builtin::CommandImage(id);
        if (!image.IsOk()) image = wxBitmap(24, 24);
        m_wndToolBar->AddTool(MenuId(id), label, image, wxNullBitmap, kind, ToolTip(id, label), Prompt(id));
    };
    tool(ID_FILE_OPEN, T("Open Report", "Bericht öffnen"));
    tool(ID_FILE_SAVE, T("Save Report", "Bericht speichern"));
    m_wndToolBar->AddSeparator();
    tool(ID_RUN_START, "Start");
    tool(ID_RUN_STOP, T("Stop", "Stopp"));
    tool(ID_RUN_PAUSE, "Pause");
    tool(ID_RUN_STEP, T("Step", "Einzelschritt"));
    m_wndToolBar->AddSeparator();
    tool(ID_CONFIG_TESTS, T("Configure Tests", "Tests konfigurieren"));
    m_wndToolBar->AddSeparator();
    tool(ID_OPTION_WAIT_BARCODE, T("Sequencer waits for Barcode Input", "Sequenzer wartet auf Barcode-Eingabe"),
         wxITEM_CHECK);
    tool(ID_OPTION_WAIT_USER, T("Sequencer waits for User Input", "Sequenzer wartet auf Benutzereingabe"), wxITEM_CHECK);
    m_wndToolBar->AddSeparator();
    tool(ID_ZOOM_OUT, T("Zoom Out", "Verkleinern"));
    tool(ID_ZOOM_IN, T("Zoom In", "Vergrößern"));
    m_wndToolBar->AddSeparator();
    tool(ID_FILE_PRINT, T("Print", "Drucken"));
    tool(ID_FILE_PRINT_PREVIEW, T("Print Preview", "Seitenansicht"));
    m_wndToolBar->AddSeparator();
    tool(ID_DEMO_MODE, T("Demo Mode", "Demo-Modus"), wxITEM_CHECK);
    m_wndToolBar->AddSeparator();
    m_wndToolBar->AddSequenceCombo(ID_SEQUENCE_COMBO, 240);
    m_comboBox = m_wndToolBar->m_comboBox;
    m_wndToolBar->AddSeparator();
    tool(ID_APP_ABOUT, T("About", "Info"));
    m_wndToolBar->AddSeparator();
    m_wndToolBar->AddSoftkeyButton(ID_SOFTKEY_BUTTON, 90);
    m_softkeyButton = m_wndToolBar->m_softkeyButton;
    m_wndToolBar->Realize();
    FillSequenceList();
}

void CMainFrame::OnActionSoftkey() {
    if (!softkey::MayPress(*m_app.m_pSettings, m_app.m_nRunStatus != RUN_IDLE)) return;
    softkey::Press(*m_app.m_pSettings);
    RefreshSoftkey();
}

void CMainFrame::RefreshSoftkey() {
    const AppSettings& s = *m_app.m_pSettings;
    if (!m_softkeyButton) return;
    if (s.m_nSoftkeyOption == 0) {
        m_softkeyButton->Hide();
        return;
    }
    m_softkeyButton->Show();
    if (s.m_nSoftkeyOption == softkey::SOFTKEY_LIST_SECTION) FillSequenceList();
    const bool pressed = softkey::IsPressed(s);
    m_softkeyButton->SetLabel(wxString::FromUTF8(pressed ? s.m_szSoftkeyPressedText : s.m_szSoftkeyReleasedText));
    m_softkeyButton->SetValue(pressed);
    FitToolBar();
}

void CMainFrame::FitToolBar() {
    // The softkey is the toolbar's last slot: in a frame narrower than the
    // bar the toolkit moves it out of sight (into the bar's overflow, where
    // a control cannot show). The frame widens as far as the screen allows.
    m_wndToolBar->InvalidateBestSize();
    const int needed = m_wndToolBar->GetBestSize().x + (GetSize().x - GetClientSize().x);
    if (GetSize().x >= needed) return;
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const int width = std::min(needed, screen.width);
    wxRect frame = GetScreenRect();
    frame.width = width;
    if (frame.GetRight() > screen.GetRight()) frame.x = std::max(screen.x, screen.GetRight() + 1 - width);
    SetSize(frame.x, wxDefaultCoord, width, wxDefaultCoord);
}
