// The main frame's menus: their entries in the user-interface language,
// each entry's status-bar prompt, and the menus' keys as the frame's own.
#include <memory>
#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/ReportLayout.h"
#include "app/shell/run/RunKeys.h"
#include "app/shell/toolkit/KeysFirst.h"
#include "app/shell/toolkit/ResourceIds.h"

namespace {

using frametexts::Prompt;
using frametexts::T;

// Every menu entry gets the prompt of its command.
void SetPrompts(wxMenu& menu) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        // An entry that opens a submenu is no command itself, so the walk goes into its children
        // and gives the entry no prompt of its own. Separators are passed over.
        if (item->IsSubMenu())
            SetPrompts(*item->GetSubMenu());
        else if (!item->IsSeparator())
            item->SetHelp(Prompt(CommandOf(item->GetId())));
    }
}

// Every key of the menus, for the frame's own table.
void CollectMenuKeys(const wxMenu& menu, std::vector<wxAcceleratorEntry>& keys) {
    // Walks submenus to any depth and appends to the caller's list, so one list can gather the
    // keys of several menus. GetAccel hands back a new object that the caller owns, or null for an
    // entry without a key; the unique_ptr frees it after its values are copied.
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu()) {
            CollectMenuKeys(*item->GetSubMenu(), keys);
        } else if (std::unique_ptr<wxAcceleratorEntry> key{item->GetAccel()}) {
            // The toolkit's id is kept as it is, so that a key sends the same id as a click on the
            // entry, and OnCommand treats both alike. Ctrl+S, for example, is stored with
            // MenuId(ID_FILE_SAVE).
            keys.emplace_back(key->GetFlags(), key->GetKeyCode(), item->GetId());
        }
    }
}

}  // namespace

// The constructor calls this before InstallMenuKeys, which reads the keys back out of the finished
// entries. A key is therefore defined in one place, behind the tab of the English label.
void CMainFrame::BuildMenus() {
    // Read only while the menus are built: a later change of this option does not add or remove
    // the two sequence entries by itself.
    const bool sequenceMenu = (m_app.m_pSettings->m_dwOptions & OPT_ALTERNATIVE_MENU) != 0;
    // The menus are made with plain new and not deleted here: a submenu passes to the menu it is
    // appended to, a menu to the menu bar, and the bar to the frame.
    auto* file = new wxMenu;
    // In German this label becomes "&Neuer Bericht" followed by the tab and Ctrl+N. A German text
    // must not name a key itself, or the label would carry two.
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
        // The twenty ids must be consecutive: report 1 has ID_REPORT_HISTORY1 and report 20 has
        // that plus 19, the same range from which CommandText works out the number for the prompt.
        history->Append(MenuId(ID_REPORT_HISTORY1 + n - 1),
                        wxString::Format(T("Report No. %i", "Bericht Nr. %i"), n));
        // Separators follow 5, 10 and 15 but not 20, which gives four groups of five and no line
        // at the end.
        if (n == 5 || n == 10 || n == 15) history->AppendSeparator();
    }
    file->AppendSubMenu(history, T("Passed / Failed History", "Bestanden / Nicht bestanden Verlauf"));
    file->AppendSeparator();
    file->Append(MenuId(ID_APP_EXIT), T("E&xit", "&Beenden"));
    // The recent files stand at the end of the File menu, so an entry appended to it after this
    // call would land below them.
    CreateRecentFileList(file);

    auto* run = new wxMenu;
    run->Append(MenuId(ID_RUN_START), T("&Start\tCtrl+F1", "&Start"));
    run->Append(MenuId(ID_RUN_STOP), T("S&top\tCtrl+F2", "S&topp"));
    run->Append(MenuId(ID_RUN_PAUSE), T("&Pause\tCtrl+F3", "&Pause"));
    run->Append(MenuId(ID_RUN_STEP), T("St&ep\tCtrl+F4", "&Einzelschritt"));
    run->AppendSeparator();
    run->Append(MenuId(ID_RESET_YIELD), T("Reset Yield", "Ausbeute zurücksetzen"));
    // An entry that shows an on or off state has to be made as a check item. No mark is set while
    // building; OnUpdateCommand and the handlers it asks supply it.
    run->AppendCheckItem(MenuId(ID_SHOW_YIELD), T("Show Yield", "Ausbeute anzeigen"));

    auto* config = new wxMenu;
    config->Append(MenuId(ID_CONFIG_REMOTE), T("&Remote Port", "&Fernsteuerport"));
    // Port n has the id auxIds[n - 1]: port 3 is 32833 and port 10 is 32840. The table spares the
    // loop any assumption that the two named ids adjoin the numbered ones. Its length and the
    // loop's upper limit must change together.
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
    // This text is only the first one: OnUpdateCommand renames the entry by the softkey's
    // settings.
    options->AppendCheckItem(MenuId(ID_ACTION_SOFTKEY), T("Action Softkey", "Softkey-Aktion"));
    options->AppendCheckItem(MenuId(ID_SHOW_HISTORY_TOOLBAR), T("Show Test Report Toolbar", "Berichtsverlauf-Symbolleiste anzeigen"));

    auto* view = new wxMenu;
    view->AppendCheckItem(MenuId(ID_VIEW_TOOLBAR), T("&Toolbar", "&Symbolleiste"));
    view->AppendCheckItem(MenuId(ID_VIEW_STATUS_BAR), T("&Status Bar", "Status&leiste"));
    view->AppendSeparator();
    // The order of the table is the order in the menu, from the largest zoom to the smallest.
    const std::pair<int, const char*> zooms[] = {{ID_ZOOM_200, "200 %"}, {ID_ZOOM_150, "150 %"}, {ID_ZOOM_133, "133 %"},
                                                 {ID_ZOOM_NORMAL, "100 %"}, {ID_ZOOM_75, "75 %"},  {ID_ZOOM_66, "66 %"},
                                                 {ID_ZOOM_50, "50 %"}};
    // The text is joined on, not used as a format, so its percent sign stays a plain character. It
    // reads the same in both languages and needs no T.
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
    // F1 stands in brackets and not behind a tab, so the entry has no key that CollectMenuKeys
    // could find. InstallMenuKeys puts F1 into its list by hand for that reason.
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
    // One pass over the finished bar reaches the submenus as well. An entry added to a menu after
    // this pass gets no prompt from here.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) SetPrompts(*bar->GetMenu(i));
    // From here on GetMenuBar returns this bar, which InstallMenuKeys relies on.
    SetMenuBar(bar);
}

void CMainFrame::InstallMenuKeys() {
    // The menus' keys are the frame's own too: its table is searched as soon
    // as the focused window leaves a key alone, before the toolkit's own key
    // bindings, which give Ctrl+F1 a meaning of their own.
    std::vector<wxAcceleratorEntry> keys{{wxACCEL_NORMAL, WXK_F1, MenuId(ID_HELP)}};
    // The list already holds F1, so it is not empty even if no menu names a key. The table is
    // built from the list's values, and the list itself can go when the method ends.
    for (size_t i = 0; i < GetMenuBar()->GetMenuCount(); ++i) CollectMenuKeys(*GetMenuBar()->GetMenu(i), keys);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
    // The run keys start, stop, pause and step whatever holds the keyboard
    // focus, by their one rule (RunKeys.h).
    m_pKeysFirst = std::make_unique<KeysFirst>([this](int keyCode, int modifiers) {
        // The run keys are looked up at each key press, so the shell may set m_pRunKeys after the
        // frame has been built. While it is null the answer is false.
        return m_shell.m_pRunKeys && m_shell.m_pRunKeys->Press(keyCode, modifiers);
    });
}

void CMainFrame::GiveCommand(UINT command) {
    // MenuId is applied because OnCommand turns the id back with CommandOf, just as for a real
    // menu choice. The event is handled before this method returns, and the entry's enabled state
    // is not asked, so a command that must not run now has to be refused by its own handler.
    wxCommandEvent event(wxEVT_MENU, MenuId(static_cast<int>(command)));
    event.SetEventObject(this);
    HandleWindowEvent(event);
}
