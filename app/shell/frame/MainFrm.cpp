#include "app/shell/frame/MainFrm.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/LastSequence.h"
#include "app/engine/files/SequenceFiles.h"
#include "app/engine/run/TelvanoApp.h"
#include "app/shell/frame/BMPHintDialog.h"
#include "app/shell/toolkit/BuiltinPictures.h"
#include "app/dialogs/station/DemoScriptDialog.h"
#include "app/dialogs/station/UEnterPasswordDialog.h"
#include "app/shell/config/ConfigCommands.h"
#include "app/shell/frame/ExtToolBar.h"
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/run/RecentFileList.h"
#include "app/shell/report/ReportLayout.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/run/RunControl.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/run/SequenceList.h"
#include "app/shell/run/SequenceLoads.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/config/Softkey.h"
#include "app/shell/config/SoftkeyButton.h"
#include "app/shell/frame/Telvano.h"
#include "app/engine/output/EndOfRunOutput.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/config/WindowConfigDialogs.h"
#include "app/shell/toolkit/WxClipboard.h"
#include "app/shell/toolkit/WxDialogHost.h"
#include "app/shell/toolkit/WxFileDialogs.h"
#include "kitbase/SubModuleLink.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

// Status bar panes, in order, and their ids.
constexpr int kPaneIds[5] = {0, ID_INDICATOR_RUN, ID_INDICATOR_COUNTS, ID_INDICATOR_CLOCK, ID_INDICATOR_YIELD};

wxString FromApp(UINT id) {
    const CString text = platform::LoadString(platform::AppInstance(), id);
    wxString s = wxString::FromUTF8(text.c_str());
    if (s.empty() && !text.IsEmpty()) s = wxString(text.c_str(), wxConvISO8859_1);
    return s;
}

// Menu texts in the user-interface language. A command has the same keys in
// every language: they follow the English text's tab, in the toolkit's own
// names, and are appended to the German text (which names no keys).
wxString T(const char* english, const char* german) {
    if (platform::UiLanguage() != platform::Language::German) return wxString::FromUTF8(english);
    const char* keys = std::strchr(english, '\t');
    return wxString::FromUTF8(german) + (keys ? wxString::FromUTF8(keys) : wxString());
}

// The program's text of a command: its status-bar prompt, a line break and
// the tool tip of its button (empty when the program has no such text).
wxString CommandText(int command) {
    if (command >= ID_REPORT_HISTORY1 && command < ID_REPORT_HISTORY1 + 20) {
        const int n = command - ID_REPORT_HISTORY1 + 1;
        return wxString::Format(FromApp(shellstr::IDS_HISTORY_PROMPT), n, n);
    }
    return FromApp(static_cast<UINT>(command));
}

// The status-bar prompt of a command: its text up to the line break.
wxString Prompt(int command) { return CommandText(command).BeforeFirst('\n'); }

// The tool tip of a command's button: its text after the line break, else
// the button's label.
wxString ToolTip(int command, const wxString& label) {
    const wxString tip = CommandText(command).AfterFirst('\n');
    return tip.empty() ? label : tip;
}

// Every menu entry gets the prompt of its command.
void SetPrompts(wxMenu& menu) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu())
            SetPrompts(*item->GetSubMenu());
        else if (!item->IsSeparator())
            item->SetHelp(Prompt(CommandOf(item->GetId())));
    }
}

// Every key of the menus, for the frame's own table.
void CollectMenuKeys(const wxMenu& menu, std::vector<wxAcceleratorEntry>& keys) {
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu()) {
            CollectMenuKeys(*item->GetSubMenu(), keys);
        } else if (std::unique_ptr<wxAcceleratorEntry> key{item->GetAccel()}) {
            keys.emplace_back(key->GetFlags(), key->GetKeyCode(), item->GetId());
        }
    }
}

DWORD TickCount() {
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void CopyText(char* field, size_t size, const char* text) {
    std::snprintf(field, size, "%s", text ? text : "");
}

// The commands this version carries out; every other command of the menus
// and toolbars is shown disabled until its function is there.
bool IsAvailable(int id) {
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

    // The menus' keys are the frame's own too: its table is searched as soon
    // as the focused window leaves a key alone, before the toolkit's own key
    // bindings, which give Ctrl+F1 a meaning of their own.
    std::vector<wxAcceleratorEntry> keys{{wxACCEL_NORMAL, WXK_F1, MenuId(ID_HELP)}};
    for (size_t i = 0; i < GetMenuBar()->GetMenuCount(); ++i) CollectMenuKeys(*GetMenuBar()->GetMenu(i), keys);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));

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

void CMainFrame::BuildMenus() {
    const bool sequenceMenu = (m_app.m_pSettings->m_dwOptions & OPT_ALTERNATIVE_MENU) != 0;
    auto* file = new wxMenu;
    file->Append(MenuId(ID_FILE_NEW), T("&New Report\tCtrl+N", "&Neuer Bericht"));
    file->Append(MenuId(ID_FILE_OPEN), T("&Open Report...\tCtrl+O", "Bericht ö&ffnen..."));
    file->Append(MenuId(ID_FILE_SAVE), T("&Save Report\tCtrl+S", "Bericht &speichern"));
    file->Append(MenuId(ID_FILE_SAVE_AS), T("Save Report &As...", "Bericht speichern &unter..."));
    file->AppendSeparator();
    if (sequenceMenu) {
        file->Append(MenuId(ID_SEQUENCE_LOAD), T("Load Sequence", "Sequenz laden"));
        file->Append(MenuId(ID_SEQUENCE_SAVE), T("Save Sequence", "Sequenz speichern"));
        file->AppendSeparator();
    }
    auto* exports = new wxMenu;
    exports->Append(MenuId(ID_EXPORT_TEXT), T("To Text File\tCtrl+F9", "In Textdatei"));
    exports->Append(MenuId(ID_EXPORT_EXCEL), T("To Excel ...\tCtrl+F10", "Nach Excel ..."));
    exports->Append(MenuId(ID_EXPORT_WORD), T("To Winword ...\tCtrl+F11", "Nach Winword ..."));
    exports->Append(MenuId(ID_EXPORT_HTML), T("To HTML ...", "Nach HTML ..."));
    exports->Append(MenuId(ID_EXPORT_XML), T("To XML...\tCtrl+F12", "Nach XML..."));
    file->AppendSubMenu(exports, T("&Export", "&Export"));
    file->Append(MenuId(ID_CONFIG_TEXT_EXPORT), T("Configure Text File Export ...", "Textdatei-Export konfigurieren ..."));
    file->AppendSeparator();
    file->Append(MenuId(ID_FILE_PRINT), T("&Print...\tCtrl+P", "&Drucken..."));
    file->Append(MenuId(ID_FILE_PRINT_PREVIEW), T("Print Pre&view", "Seiten&ansicht"));
    file->Append(MenuId(ID_FILE_PRINT_SETUP), T("P&rint Setup...", "Drucker&einrichtung..."));
    file->AppendSeparator();
    auto* history = new wxMenu;
    for (int n = 1; n <= 20; ++n) {
        history->Append(MenuId(ID_REPORT_HISTORY1 + n - 1),
                        wxString::Format(T("Report No. %i", "Bericht Nr. %i"), n));
        if (n == 5 || n == 10 || n == 15) history->AppendSeparator();
    }
    file->AppendSubMenu(history, T("Passed / Failed History", "Bestanden / Nicht bestanden Verlauf"));
    file->AppendSeparator();
    file->Append(MenuId(ID_APP_EXIT), T("E&xit", "&Beenden"));
    CreateRecentFileList(file);

    auto* run = new wxMenu;
    run->Append(MenuId(ID_RUN_START), T("&Start\tCtrl+F1", "&Start"));
    run->Append(MenuId(ID_RUN_STOP), T("S&top\tCtrl+F2", "S&topp"));
    run->Append(MenuId(ID_RUN_PAUSE), T("&Pause\tCtrl+F3", "&Pause"));
    run->Append(MenuId(ID_RUN_STEP), T("St&ep\tCtrl+F4", "&Einzelschritt"));
    run->AppendSeparator();
    run->Append(MenuId(ID_RESET_YIELD), T("Reset Yield", "Ausbeute zurücksetzen"));
    run->AppendCheckItem(MenuId(ID_SHOW_YIELD), T("Show Yield", "Ausbeute anzeigen"));

    auto* config = new wxMenu;
    config->Append(MenuId(ID_CONFIG_REMOTE), T("&Remote Port", "&Fernsteuerport"));
    const int auxIds[10] = {ID_CONFIG_AUX_GPIB1, ID_CONFIG_AUX_GPIB2, 32833, 32834, 32835,
                            32836,               32837,               32838, 32839, 32840};
    for (int port = 1; port <= 10; ++port)
        config->AppendCheckItem(MenuId(auxIds[port - 1]), wxString::Format(T("Auxiliary GPIB Port %i", "Zusätzlicher GPIB-Port %i"), port));
    config->AppendCheckItem(MenuId(ID_CONFIG_AUX_RS232), T("Auxiliary RS232 Port", "Zusätzlicher RS232-Port"));
    config->AppendCheckItem(MenuId(ID_CONFIG_LE_DEVICE), T("BT Low Energy device\tCtrl+F6", "BT-Low-Energy-Gerät"));
    config->AppendSeparator();
    config->Append(MenuId(ID_CONFIG_REPORT), T("&Measurement Report", "&Messprotokoll"));
    config->Append(MenuId(ID_CONFIG_DIRECTORIES), T("Directories....", "Verzeichnisse...."));
    config->Append(MenuId(ID_CONFIG_PF_INDICATION), T("P/F Indication", "B/N-Anzeige"));
    config->Append(MenuId(ID_CONFIG_SOFTKEY), T("Softkey...", "Softkey..."));
    config->AppendSeparator();
    config->Append(MenuId(ID_CONFIG_BARCODE), T("Barcode Reader Setting", "Barcodeleser-Einstellung"));
    config->Append(MenuId(ID_CONFIG_SEQUENCE_LIST), T("Sequence Listbox / Shortcuts", "Sequenzliste / Kurzwahl"));
    config->AppendSeparator();
    config->Append(MenuId(ID_CONFIG_PASSWORD), T("&Password Setting", "&Passwort-Einstellung"));
    config->Append(MenuId(ID_CONFIG_WINDOW_STYLE), T("Windows Style", "Fensterstil"));
    config->AppendSeparator();
    config->Append(MenuId(ID_CONFIG_TESTS), T("Configure &Tests\tCtrl+F5", "&Tests konfigurieren"));

    auto* options = new wxMenu;
    options->AppendCheckItem(MenuId(ID_OPTION_LOCAL_LOCKOUT), T("Send Local Lockout to GPIB Devices", "Local Lockout an GPIB-Geräte senden"));
    options->AppendCheckItem(MenuId(ID_OPTION_WAIT_BARCODE), T("Sequencer waits for Barcode Input", "Sequenzer wartet auf Barcode-Eingabe"));
    options->AppendCheckItem(MenuId(ID_OPTION_WAIT_USER), T("Sequencer waits for User Input", "Sequenzer wartet auf Benutzereingabe"));
    options->AppendCheckItem(MenuId(ID_OPTION_XML_FILES), T("Save Configuration and Report as XML File", "Konfiguration und Bericht als XML-Datei speichern"));
    options->AppendSeparator();
    options->AppendCheckItem(MenuId(ID_DEMO_MODE), T("Demo Mode\tCtrl+F8", "Demo-Modus"));
    options->AppendCheckItem(MenuId(ID_ACTION_SOFTKEY), T("Action Softkey", "Softkey-Aktion"));
    options->AppendCheckItem(MenuId(ID_SHOW_HISTORY_TOOLBAR), T("Show Test Report Toolbar", "Berichtsverlauf-Symbolleiste anzeigen"));

    auto* view = new wxMenu;
    view->AppendCheckItem(MenuId(ID_VIEW_TOOLBAR), T("&Toolbar", "&Symbolleiste"));
    view->AppendCheckItem(MenuId(ID_VIEW_STATUS_BAR), T("&Status Bar", "Status&leiste"));
    view->AppendSeparator();
    const std::pair<int, const char*> zooms[] = {{ID_ZOOM_200, "200 %"}, {ID_ZOOM_150, "150 %"}, {ID_ZOOM_133, "133 %"},
                                                 {ID_ZOOM_NORMAL, "100 %"}, {ID_ZOOM_75, "75 %"},  {ID_ZOOM_66, "66 %"},
                                                 {ID_ZOOM_50, "50 %"}};
    for (const auto& [id, text] : zooms) view->AppendCheckItem(MenuId(id), wxString("Zoom ") + text);
    view->Append(MenuId(ID_ZOOM_IN), T("Zoom In", "Vergrößern"));
    view->Append(MenuId(ID_ZOOM_OUT), T("Zoom Out", "Verkleinern"));

    auto* window = new wxMenu;
    window->AppendCheckItem(MenuId(ID_VIEW_ONLY_FAILED), T("Only Failed Tests", "Nur fehlgeschlagene Tests"));
    window->AppendCheckItem(MenuId(ID_VIEW_ONLY_SUMMARY), T("Only Summary", "Nur Zusammenfassung"));
    window->AppendCheckItem(MenuId(ID_VIEW_NO_ANNEX), T("Without Annex", "Ohne Anhang"));
    window->AppendCheckItem(MenuId(ID_VIEW_COMPRESSED), T("Compressed View", "Kompakte Ansicht"));
    window->AppendCheckItem(MenuId(ID_VIEW_ONLY_PF), T("Only P/F Indication", "Nur B/N-Anzeige"));
    window->AppendCheckItem(MenuId(ID_VIEW_NO_LIMITS), T("Without Limitvalues", "Ohne Grenzwerte"));
    window->AppendSeparator();
    window->AppendCheckItem(MenuId(ID_VIEW_REDUCED_SPACING), T("Reduced Line Spacing", "Verringerter Zeilenabstand"));
    window->AppendCheckItem(MenuId(ID_VIEW_HEADER_FIRST_PAGE), T("Header on the first page only", "Kopfzeile nur auf der ersten Seite"));
    window->AppendSeparator();
    window->Append(MenuId(ID_VIEW_FILTER), T("Filter:", "Filter:"));

    auto* help = new wxMenu;
    help->Append(MenuId(ID_HELP), T("Telvano Help (F1)", "Telvano-Hilfe (F1)"));
    help->Append(MenuId(ID_INSTALLED_TESTITEMS), T("Installed TestItems", "Installierte Testpunkte"));
    help->AppendSeparator();
    help->Append(MenuId(ID_APP_ABOUT), FromApp(shellstr::IDS_ABOUT_MENU));

    auto* bar = new wxMenuBar;
    bar->Append(file, T("&File", "&Datei"));
    bar->Append(run, T("&Measurements", "&Messungen"));
    bar->Append(config, T("&Configuration", "&Konfiguration"));
    bar->Append(options, T("&Options", "&Optionen"));
    bar->Append(view, T("&View", "&Ansicht"));
    bar->Append(window, T("&Window", "&Fenster"));
    bar->Append(help, T("&Help", "&Hilfe"));
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) SetPrompts(*bar->GetMenu(i));
    SetMenuBar(bar);
}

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

void CMainFrame::BuildStatusBar() {
    m_wndStatusBar = CreateStatusBar(5, wxSTB_DEFAULT_STYLE, MenuId(AFX_IDW_STATUS_BAR));
    const int widths[5] = {-1, 200, 160, 70, 170};
    m_wndStatusBar->SetStatusWidths(5, widths);
    SetStatusBarPane(0);
    m_wndStatusBar->SetStatusText(FromApp(shellstr::IDS_READY), 0);
}

wxString CMainFrame::PaneText(int paneId) const {
    for (int i = 0; i < 5; ++i)
        if (kPaneIds[i] == paneId) return m_wndStatusBar ? m_wndStatusBar->GetStatusText(i) : wxString();
    return {};
}

void CMainFrame::SetPane(int index, const wxString& text, int extraWidth) {
    const wxSize size = m_wndStatusBar->GetTextExtent(text.empty() ? wxString(" ") : text);
    // The bar takes its borders, and from the last pane its size grip (as
    // wide as the bar is high), out of a pane's width: the pane gets them on
    // top of its text.
    wxRect field;
    int taken = m_wndStatusBar->GetFieldRect(index, field)
                    ? std::max(0, m_wndStatusBar->GetStatusWidth(index) - field.GetWidth())
                    : 0;
    if (index == m_wndStatusBar->GetFieldsCount() - 1) taken += m_wndStatusBar->GetSize().y;
    const int width = size.x + 12 + extraWidth + taken;
    if (m_wndStatusBar->GetStatusWidth(index) != width) {
        int widths[5];
        for (int i = 0; i < 5; ++i) widths[i] = i == 0 ? -1 : m_wndStatusBar->GetStatusWidth(i);
        widths[index] = width;
        m_wndStatusBar->SetStatusWidths(5, widths);
    }
    if (m_wndStatusBar->GetStatusText(index) != text) m_wndStatusBar->SetStatusText(text, index);
}

void CMainFrame::OnTimer(wxTimerEvent&) { OnTimerTick(TickCount()); }

void CMainFrame::OnTimerTick(DWORD time) {
    if (!m_wndStatusBar) return;
    AppSettings& s = *m_app.m_pSettings;
    if (!m_bHelpOverBar) RefreshPanes(time);

    if (m_bRestartPending) RestartWhenIdle();

    if (m_app.m_bStartupPending == 1 && ++m_nStartupTicks == 10) {
        // A run the operator started before this tick reads the sequence it
        // has: loading over it would change the steps under the sequencer.
        // A file that holds no sequence leaves the one loaded before, and
        // the settings keep naming that one.
        const bool load = s.m_szLastSequenceLoaded[0] && s.m_bLastSequenceDirty == 0 && m_app.m_nRunStatus == RUN_IDLE;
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

// A hint (a menu entry's or a toolbar button's prompt) that the message
// pane would cut takes the whole bar while it shows; the panes come back
// when it goes, or when an entry without a prompt (a submenu's) is chosen.
void CMainFrame::DoGiveHelp(const wxString& text, bool show) {
    wxFrame::DoGiveHelp(text, show);
    if (!m_wndStatusBar) return;
    wxRect field;
    const bool cut = show && !text.empty() && m_wndStatusBar->GetFieldRect(0, field) &&
                     m_wndStatusBar->GetTextExtent(text).x + 12 > field.width;
    if (show && !text.empty() && (cut || m_bHelpOverBar)) {
        if (m_bHelpOverBar) return;
        m_bHelpOverBar = true;
        const int widths[5] = {-1, 0, 0, 0, 0};
        m_wndStatusBar->SetStatusWidths(5, widths);
        if (m_pRunProgress) m_pRunProgress->Hide();
    } else if (m_bHelpOverBar) {
        m_bHelpOverBar = false;
        if (m_pRunProgress) m_pRunProgress->Show();
        m_bClockShown = false;  // the clock's pane is sized again at once
        RefreshPanes(TickCount());
    }
}

void CMainFrame::RefreshPanes(DWORD time) {
    AppSettings& s = *m_app.m_pSettings;
    const SubModuleLink& link = *m_app.m_pLink;

    if (!m_bClockShown || static_cast<DWORD>(time - m_dwLastClockTick) >= 1000) {
        m_bClockShown = true;
        m_dwLastClockTick = time;
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        char clock[16];
        std::strftime(clock, sizeof(clock), "%H:%M:%S", &local);
        SetPane(3, clock);
    }

    wxString yield;
    if (!s.m_bYieldIndication) {
        const int p = s.m_nYieldPassed;
        const int f = s.m_nYieldFailed;
        if (p + f > 0) {
            const int percent = static_cast<int>(p * 100.0 / (p + f));
            yield = wxString::Format(FromApp(shellstr::IDS_YIELD), percent, p, p + f);
        } else {
            yield = FromApp(shellstr::IDS_YIELD_NONE);
        }
    }
    SetPane(4, yield);

    const bool running = link.m_nItemCount > 0 && m_app.m_nRunStatus != RUN_IDLE;
    wxString runText;
    int progress = 0;
    if (running) {
        // Between runs (the barcode prompt of the next one waiting) the item
        // index stands past the last item: the last one is shown.
        const int item = std::min(link.m_nItem + 1, link.m_nItemCount);
        // A paused run says so: the operator may have closed the message
        // that told why.
        const UINT form = m_app.m_nRunStatus == RUN_PAUSED ? shellstr::IDS_RUN_PAUSED : shellstr::IDS_RUN_PROGRESS;
        runText = wxString::Format(FromApp(form), item, link.m_nItemCount, link.m_nStep);
        progress = std::clamp(item * 100 / link.m_nItemCount, 0, 100);
    } else {
        runText = FromApp(shellstr::IDS_RUN_IDLE);
    }
    SetPane(1, runText, 100);
    if (!m_pRunProgress) {
        m_pRunProgress = new wxGauge(m_wndStatusBar, ID_RUN_PROGRESS, 100);
        m_pRunProgress->Show();
    }
    wxRect pane;
    if (m_wndStatusBar->GetFieldRect(1, pane)) {
        const wxRect bar(pane.GetRight() - 100, pane.GetTop() + 2, 100, std::max(4, pane.GetHeight() - 4));
        if (m_pRunProgress->GetRect() != bar) m_pRunProgress->SetSize(bar);
    }
    if (m_pRunProgress->GetValue() != progress) m_pRunProgress->SetValue(progress);

    if (running) {
        SetPane(2, wxString::Format(FromApp(shellstr::IDS_RUN_COUNTS), link.m_nPassedCount, link.m_nFailedCount));
    } else {
        const wxString sample = wxString::Format(FromApp(shellstr::IDS_RUN_COUNTS), 1, 1);
        const int width = m_wndStatusBar->GetTextExtent(sample).x + 12;
        if (m_wndStatusBar->GetStatusWidth(2) != width) {
            int widths[5];
            for (int i = 0; i < 5; ++i) widths[i] = i == 0 ? -1 : m_wndStatusBar->GetStatusWidth(i);
            widths[2] = width;
            m_wndStatusBar->SetStatusWidths(5, widths);
        }
        if (!m_wndStatusBar->GetStatusText(2).empty()) m_wndStatusBar->SetStatusText("", 2);
    }

    // The message pane is never left blank: the toolkit may leave it empty
    // after a menu closes (it reports the closing before the last entry is
    // left), and an entry without a prompt empties it too.
    if (m_wndStatusBar->GetStatusText(0).empty()) m_wndStatusBar->SetStatusText(FromApp(shellstr::IDS_READY), 0);
}

// A run asked for at the start tests with the sequence named for it, whole:
// when that did not load (the operator has seen why), when the switch named
// no sequence file, or when the file gave only a part of its records, the
// DUT is not tested with another or a shorter sequence. The operator, told
// why, starts a run.
bool CMainFrame::StartupSequenceMayRun(bool attempted, bool loaded) {
    const AppSettings& s = *m_app.m_pSettings;
    const CString& noSequence = m_shell.m_cmdInfo.m_strNoSequenceSwitch;
    if (!noSequence.IsEmpty()) {
        platform::MessageBox(
            wxString::Format(FromApp(shellstr::IDS_NO_SEQUENCE_SWITCH), wxString::FromUTF8(noSequence.c_str()))
                .utf8_string(),
            "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return false;
    }
    if (s.m_nAutostartState != 1) return true;
    if (attempted && !loaded) return false;
    if (!m_shell.m_cmdInfo.m_strSequenceFile.IsEmpty() && !attempted) return false;
    if (attempted && m_app.LoadedInPart()) {
        const std::string file = seqfiles::FindSequenceFile(lastseq::Path(s).str()).path;
        platform::MessageBox(
            wxString::Format(FromApp(shellstr::IDS_AUTOSTART_IN_PART), wxString::FromUTF8(file.c_str())).utf8_string(),
            "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

// ---- commands ----

void CMainFrame::NotAvailable() {
    platform::MessageBox(FromApp(shellstr::IDS_NOT_AVAILABLE).utf8_string(), "Telvano",
                         platform::MB_OK | platform::MB_ICONINFORMATION);
}

void CMainFrame::OnCommand(wxCommandEvent& event) {
    const int id = CommandOf(event.GetId());
    if (m_pView->OnZoomCommand(id)) return;
    if (OnOutputCommand(id)) return;
    if (OnRecentFileCommand(id)) return;
    AppSettings& s = *m_app.m_pSettings;
    switch (id) {
        case ID_FILE_NEW:
            if (m_app.m_nRunStatus != RUN_IDLE) return;
            m_app.m_Document.OnNewDocument();
            s.m_bViewResetPending = 1;
            m_pView->OnReportRefresh();
            return;
        case ID_FILE_OPEN: {
            if (m_app.m_nRunStatus != RUN_IDLE) return;
            wxFileDialog dialog(this, T("Open Report", "Bericht öffnen"), s.m_szLastReportDirectory, "",
                                CaseInsensitiveWildcard("Telvano Files (*.mrp)|*.mrp"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
            if (dialog.ShowModal() != wxID_OK) return;
            OpenReport(dialog.GetPath().utf8_string().c_str());
            return;
        }
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS: {
            platform::FileDialogRequest request;
            request.title = T("Save Report", "Bericht speichern").utf8_string();
            request.initialFolder = s.m_szLastReportDirectory;
            request.filter = "Telvano Files (*.mrp)|*.mrp";
            request.defaultExtension = "mrp";
            request.flags = platform::OFN_OVERWRITEPROMPT | platform::OFN_HIDEREADONLY | platform::OFN_PATHMUSTEXIST;
            std::string path;
            if (platform::AskFileName(request, path)) SaveReport(path.c_str());
            return;
        }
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
            m_app.OnLoadSequence();
            return;
        case ID_SEQUENCE_SAVE: m_app.OnSaveSequence(); return;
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
            s.m_dwOptions ^= OPT_HISTORY_TOOLBAR;
            m_wndHistoryToolBar->Show((s.m_dwOptions & OPT_HISTORY_TOOLBAR) != 0);
            Layout();
            return;
        case ID_VIEW_TOOLBAR:
            m_wndToolBar->Show(!m_wndToolBar->IsShown());
            SendSizeEvent();
            return;
        case ID_VIEW_STATUS_BAR:
            m_wndStatusBar->Show(!m_wndStatusBar->IsShown());
            SendSizeEvent();
            return;
        default:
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
        if (id != ID_ZOOM_IN && id != ID_ZOOM_OUT) event.Check(reportlayout::ZoomCommandChecked(id, m_pView->m_nZoom));
        return;
    }
    if (OnUpdateOutputCommand(event, id)) return;
    if (OnUpdateRecentFileCommand(event, id)) return;
    switch (id) {
        case ID_DEMO_MODE:
            event.Enable(!s.m_bPasswordProtection);
            event.Check(s.m_bDemo != 0);
            return;
        case ID_SHOW_HISTORY_TOOLBAR:
            event.Enable(idle);
            event.Check((s.m_dwOptions & OPT_HISTORY_TOOLBAR) != 0);
            return;
        case ID_ACTION_SOFTKEY:
            if (s.m_nSoftkeyOption == 0) {
                event.Enable(false);
                event.Check(false);
                event.SetText(FromApp(shellstr::IDS_INACTIVE_SOFTKEY));
            } else {
                event.Enable(true);
                const bool pressed = softkey::IsPressed(s);
                event.Check(pressed);
                event.SetText(wxString::FromUTF8(pressed ? s.m_szSoftkeyPressedText : s.m_szSoftkeyReleasedText));
            }
            return;
        case ID_RUN_START:
        case ID_RUN_STOP:
        case ID_RUN_PAUSE:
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
            if (ConfigCommands::State state; m_pConfigCommands->GetState(id, state)) {
                event.Enable(state.enabled);
                if (state.checkable) event.Check(state.checked);
                if (!state.text.IsEmpty()) event.SetText(wxString::FromUTF8(state.text.c_str()));
                return;
            }
            if (id >= ID_SEQUENCE_LOAD && id <= ID_CONFIG_LE_DEVICE) event.Enable(IsAvailable(id));
            else if (id >= 57600 && id <= 57671) event.Enable(IsAvailable(id));
            return;
    }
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
    // Never while a run goes on.
    if (m_app.m_nRunStatus != RUN_IDLE && event.CanVeto()) {
        event.Veto();
        return;
    }
    m_timer.Stop();
    Destroy();
}

// ---- softkey ----

void CMainFrame::OnActionSoftkey() {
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

// ---- operator windows ----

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
    const BYTE inView = path && where != 0 ? 1 : 0;
    CopyText(s.m_szHintPicturePath, sizeof(s.m_szHintPicturePath), path);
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

// ---- sequences ----

void CMainFrame::FillSequenceList() {
    ::FillSequenceList(*m_comboBox, *m_app.m_pSettings);
    NameLoadedSequence();
    Refresh(true);
}

// The line of the loaded sequence chosen in the box: its file's name, or in
// short-list mode the entry it was loaded by. A changed sequence, or one no
// line offers, is named in the box without a line chosen, so choosing its
// line loads the file again (after the question).
void CMainFrame::NameLoadedSequence() {
    const AppSettings& s = *m_app.m_pSettings;
    if (m_app.m_SequenceNames.GetSize() == 0 || !s.m_szLastSequenceLoaded[0]) {
        m_comboBox->SetSelection(wxNOT_FOUND);
        return;
    }
    // The line of the file loaded: a name stored by hand or by an earlier
    // version may differ in case from its line, which opens the same file.
    const CStringArray& entries = m_comboBox->m_saEntries;
    const CStringArray& companions = m_comboBox->m_saCompanions;
    int line = -1;
    if (s.m_nSequenceListMode == 1 && !m_loadedEntry.IsEmpty())
        line = seqlist::FindEntry(entries, companions, m_loadedEntry, CString());
    else
        line = seqlist::LoadedSequenceLine(s, entries, companions);
    const CString entry = line >= 0 ? entries[line] : CString(s.m_szLastSequenceLoaded);
    const bool changed = s.m_bLastSequenceDirty == 1;
    if (line >= 0 && !changed) {
        if (m_comboBox->GetSelection() != line) m_comboBox->SetSelection(line);
        return;
    }
    m_comboBox->SetSelection(wxNOT_FOUND);
    wxString name = wxString::FromUTF8(entry.c_str());
    if (changed) name = wxString::Format(FromApp(shellstr::IDS_SEQUENCE_CHANGED_MARK), name);
    m_comboBox->ChangeValue(name);
}

void CMainFrame::SequenceFileChanged(const char* path, LPARAM select) {
    AppSettings& s = *m_app.m_pSettings;
    lastseq::Record(s, path ? path : "");
    // In short-list mode the entry chosen for the load names the sequence;
    // a file loaded or saved another way is named by its own name.
    if (select == 1)
        m_comboBox->GetSelectedEntry(m_loadedEntry);
    else
        m_loadedEntry.Empty();
    NameLoadedSequence();
    // The yield counts the DUTs tested with one sequence: another one loaded
    // starts it anew, as a change does when it is made. A save changes no
    // item, so the yield goes on.
    if (select != SEQUENCE_FILE_SAVED) {
        s.m_nYieldPassed = 0;
        s.m_nYieldFailed = 0;
    }
}

void CMainFrame::RestartWhenIdle() {
    if (!m_bRestartPending || m_app.m_nRunStatus != RUN_IDLE) return;
    m_bRestartPending = false;
    wxCommandEvent start(wxEVT_MENU, MenuId(ID_RUN_START));
    wxPostEvent(this, start);
}


// ---- the main-frame messages ----

LRESULT CMainFrame::OnFrameMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    AppSettings& s = *m_app.m_pSettings;
    switch (msg) {
        case WM_TV_SHOW_OPERATOR_MESSAGE:
            ShowOperatorMessage(reinterpret_cast<const char*>(wParam), static_cast<int>(lParam));
            return 0;
        case WM_TV_CLOSE_OPERATOR_MESSAGE: CloseOperatorMessages(); return 0;
        case WM_TV_AUTO_SAVE_REPORT: AutoSaveReport(); return 0;
        case WM_TV_VIEW_INVALIDATE: m_pView->Refresh(false); return 0;
        case WM_TV_DEMO_COMMAND: {
            const auto* text = reinterpret_cast<const CString*>(wParam);
            FollowRunInDemoScript();
            if (text) DemoScript().AddCommand(text->c_str());
            return 0;
        }
        case WM_TV_SHOW_DEMO_SCRIPT: {
            FollowRunInDemoScript();
            DemoScript().Clear();
            return 0;
        }
        case WM_TV_SHOW_HINT_PICTURE:
            ShowHintPicture(reinterpret_cast<const char*>(wParam), lParam);
            return 0;
        case WM_TV_LOAD_SEQUENCE_FILE:
            // 0 when the file held no sequence: a run must not start with the
            // one loaded before.
            if (const auto* name = reinterpret_cast<const CString*>(wParam))
                return seqloads::LoadSequenceFile(m_app, *name) == seqloads::Load::Failed ? 0 : 1;
            return 0;
        case WM_TV_REFRESH_SEQUENCE_LIST: FillSequenceList(); return 0;
        case WM_COMMAND:
            if (wParam == ID_REPORT_REFRESH) m_pView->OnReportRefresh();
            return 0;
        case WM_TV_SEQUENCE_MODIFIED:
            m_app.SequenceChanged();
            s.m_nYieldPassed = 0;
            s.m_nYieldFailed = 0;
            if (s.m_szLastSequenceLoaded[0]) s.m_bLastSequenceDirty = 1;
            NameLoadedSequence();
            return 0;
        case WM_TV_SEQUENCE_FILE_CHANGED:
            SequenceFileChanged(reinterpret_cast<const char*>(wParam), lParam);
            return 0;
        case WM_TV_PRINT_REPORT: m_pView->PrintReport(false); return 0;
        case WM_TV_GET_APP_DIRECTORY: return reinterpret_cast<LRESULT>(s.m_szAppDirectory);
        case WM_TV_SET_AUTOSAVE_PATH:
            CopyText(s.m_szAutoSavePath, sizeof(s.m_szAutoSavePath), reinterpret_cast<const char*>(wParam));
            return 0;
        case WM_TV_SET_REPORT_SETTING: s.m_dwReportSetting = static_cast<DWORD>(wParam); return 0;
        case WM_TV_APPLY_COMMON_SETTINGS: {
            if (!wParam) return 0;
            struct Record {
                int32_t step;
                double input;
                double output;
            };
            const auto* record = reinterpret_cast<const Record*>(wParam);
            m_app.ApplyCommonSettings(record->step, record->input, record->output);
            return 0;
        }
        case WM_TV_GET_SEQUENCE_DIRECTORY:
            return reinterpret_cast<LRESULT>(s.m_szSequenceDirectory[0] ? s.m_szSequenceDirectory : s.m_szAppDirectory);
        case WM_TV_RESTART_WHEN_IDLE:
            // The sequencer makes the run idle right after posting this; the
            // timer checks again instead of spinning here.
            m_bRestartPending = true;
            RestartWhenIdle();
            return 0;
        case WM_TV_REDRAW_MAIN_WINDOW: Refresh(true); return 0;
        case WM_TV_COUNT_YIELD:
            if (wParam == 1) ++s.m_nYieldPassed;
            else if (wParam == 0) ++s.m_nYieldFailed;
            return 0;
        case WM_TV_QUERY_ATTENUATION_SOURCE:
            if (s.m_dwOptions & OPT_ATTENUATION_SOURCE_A) return 1;
            if (s.m_dwOptions & OPT_ATTENUATION_SOURCE_B) return 2;
            return 0;
        case WM_TV_SOFTKEY_PRESSED: OnActionSoftkey(); return 0;
        case WM_TV_SOFTKEY_CHANGED: RefreshSoftkey(); return 0;
        case WM_TV_EXPORT_WRITE_ERROR:
            ExportWriteError(reinterpret_cast<const char*>(wParam), reinterpret_cast<const char*>(lParam));
            return 0;
        case WM_TV_GET_BARCODE_TEXT: return reinterpret_cast<LRESULT>(s.m_szBarcodeText);
        case WM_TV_GET_SEQUENCE_ENTRY: {
            if (auto* entry = reinterpret_cast<CString*>(wParam))
                *entry = m_comboBox->GetSelection() >= 0 ? m_comboBox->GetStringSelection().utf8_string().c_str() : "";
            if (auto* index = reinterpret_cast<int32_t*>(lParam)) *index = m_comboBox->GetSelection();
            return 0;
        }
        case WM_TV_LOAD_SHORTCUT_SEQUENCE:
            if (const auto* entry = reinterpret_cast<const CString*>(wParam)) {
                const seqloads::Load load = seqloads::LoadShortcutSequence(m_app, *entry);
                // Declined or failed: the box names the sequence still loaded.
                if (load != seqloads::Load::Done) NameLoadedSequence();
                return load == seqloads::Load::Failed ? 0 : 1;
            }
            return 0;
        case WM_TV_GET_SEQUENCE_SELECTION: {
            CStringArray entries;
            CStringArray companions;
            m_comboBox->GetLists(entries, companions);
            if (auto* target = reinterpret_cast<CStringArray*>(wParam)) target->Copy(entries);
            if (auto* target = reinterpret_cast<CStringArray*>(lParam)) target->Copy(companions);
            return m_comboBox->GetSelection();
        }
        case WM_TV_SELECT_SEQUENCE_ENTRY: {
            const auto* entry = reinterpret_cast<const CString*>(wParam);
            const auto* companion = reinterpret_cast<const CString*>(lParam);
            if (entry) m_comboBox->SelectEntry(*entry, companion ? *companion : CString());
            else m_comboBox->SetSelection(wxNOT_FOUND);
            return 0;
        }
        case WM_TV_GET_INSTRUMENT_ADDRESS: return s.m_GpibDevice[0].m_nPrimaryAddress;
        case WM_TV_REOPEN_INSTRUMENT_AT: return m_app.ReopenInstrument(static_cast<int>(wParam)) ? 1 : 0;
        case WM_TV_CHECK_REPORT_HISTORY: CheckReportHistory(); return 0;
        case WM_CLOSE: Close(); return 0;
        default: return 0;
    }
}
