/*
 * Routes menu ids to their handlers and works out what each menu entry shows. Execute and GetState
 * know the same commands, with the GPIB ports resolved first through AuxGpibPortOf, so a new
 * command needs a case in both. Execute does not look at the run status, so it is the greying from
 * GetState that holds a command back during a run. The handlers share the settings block of the
 * application object: a record is copied out of it, edited in a dialog and copied back, and where
 * the main window shows the result, a message tells it to follow.
 */
#include "app/shell/config/ConfigCommands.h"

#include <cstring>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/ConfigRecords.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/files/SequenceFileText.h"
#include "app/engine/settings/SettingsStrings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/config/ConfigDialogs.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/run/SequenceNames.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

constexpr DWORD BC_WAITS = 0x1;          // sequencer waits for barcode input
// Lifts the block that BC_WAITS puts on the short list command, see GetState.
constexpr DWORD BC_SHORTCUT_NAMES = 0x10;
// Texts are cut to one less than this, to 79 characters.
constexpr int kMenuTextSize = 80;

// The ids of ports 4 to 10 are counted on from ID_CONFIG_AUX_GPIB3, so the seven values after it
// must stay free for them. The position in the table is the port number less one.
constexpr int kAuxGpibIds[10] = {ID_CONFIG_AUX_GPIB1, ID_CONFIG_AUX_GPIB2, ID_CONFIG_AUX_GPIB3,     ID_CONFIG_AUX_GPIB3 + 1,
                                 ID_CONFIG_AUX_GPIB3 + 2, ID_CONFIG_AUX_GPIB3 + 3, ID_CONFIG_AUX_GPIB3 + 4,
                                 ID_CONFIG_AUX_GPIB3 + 5, ID_CONFIG_AUX_GPIB3 + 6, ID_CONFIG_AUX_GPIB3 + 7};

void Tell(UINT id) { platform::MessageBox(platform::AppString(id).str(), "Telvano", platform::MB_OK | platform::MB_ICONINFORMATION); }

}  // namespace

// ID_CONFIG_AUX_GPIB3 + 7 stands at index 9 and gives port 10. Because ports start at 1, the
// result 0 can mean "no GPIB entry", and both callers use it directly as a condition.
int AuxGpibPortOf(int id) {
    for (int port = 1; port <= 10; ++port)
        if (kAuxGpibIds[port - 1] == id) return port;
    return 0;
}

// ---- dispatch and menu states ----

bool ConfigCommands::Execute(int id) {
    // True means that the id belongs to these menus, not that a setting changed: a refused
    // password or a cancelled dialog gives true as well.
    if (const int port = AuxGpibPortOf(id)) {
        OnConfigAuxGpib(port);
        return true;
    }
    switch (id) {
        case ID_CONFIG_TEXT_EXPORT: OnConfigTextExport(); return true;
        case ID_CONFIG_REMOTE: OnConfigRemote(); return true;
        case ID_CONFIG_PASSWORD: OnConfigPassword(); return true;
        case ID_CONFIG_BARCODE: OnConfigBarcode(); return true;
        case ID_CONFIG_SEQUENCE_LIST: OnConfigSequenceList(); return true;
        case ID_CONFIG_REPORT: OnConfigReport(); return true;
        case ID_CONFIG_DIRECTORIES: OnConfigDirectories(); return true;
        case ID_CONFIG_PF_INDICATION: OnConfigPFIndication(); return true;
        case ID_CONFIG_SOFTKEY: OnConfigSoftkey(); return true;
        case ID_CONFIG_AUX_RS232: OnConfigAuxRs232(); return true;
        case ID_CONFIG_LE_DEVICE: OnConfigLeDevice(); return true;
        case ID_CONFIG_TESTS: OnConfigureTests(); return true;
        case ID_INSTALLED_TESTITEMS: OnInstalledTestItems(); return true;
        case ID_CONFIG_WINDOW_STYLE: OnConfigWindowStyle(); return true;
        case ID_OPTION_LOCAL_LOCKOUT: OnOptionLocalLockout(); return true;
        case ID_OPTION_WAIT_BARCODE: OnOptionWaitBarcode(); return true;
        case ID_OPTION_WAIT_USER: OnOptionWaitUser(); return true;
        case ID_OPTION_XML_FILES: OnOptionXmlFiles(); return true;
        case ID_RESET_YIELD: OnResetYield(); return true;
        case ID_SHOW_YIELD: OnShowYield(); return true;
        default: return false;
    }
}

// The sequencer reads the ports, the report settings and the sequence
// without locks: what changes them waits for the run to end.
bool ConfigCommands::GetState(int id, State& state) const {
    const AppSettings& s = *m_app.m_pSettings;
    // Any status other than RUN_IDLE counts as a run going on.
    const bool idle = m_app.m_nRunStatus == RUN_IDLE;
    const bool protection = s.m_bPasswordProtection != 0;
    // A caller may pass the same State for one entry after another; without this reset the check
    // mark or text of the previous entry would remain.
    state = State();
    if (const int port = AuxGpibPortOf(id)) {
        state.enabled = idle;
        state.checkable = true;
        // AuxPortMenuText sets the check mark through its second argument, so the mark and the
        // appended name come from one test.
        state.text = AuxPortMenuText(port, state.checked);
        return true;
    }
    switch (id) {
        case ID_CONFIG_TEXT_EXPORT:
        case ID_CONFIG_REMOTE:
        case ID_CONFIG_PASSWORD:
        case ID_CONFIG_REPORT:
        case ID_CONFIG_PF_INDICATION:
        case ID_CONFIG_SOFTKEY:
        case ID_CONFIG_TESTS:
        case ID_CONFIG_WINDOW_STYLE: state.enabled = idle; return true;
        case ID_CONFIG_BARCODE:
        case ID_CONFIG_DIRECTORIES:
        case ID_INSTALLED_TESTITEMS:
        case ID_RESET_YIELD: return true;
        case ID_CONFIG_SEQUENCE_LIST:
            // With the option bits at 0x1 the entry is greyed; with 0x11 it is enabled, because
            // the shortcut names are in use although the sequencer waits for a barcode. Without
            // BC_WAITS it is enabled whatever the other bits say.
            state.enabled = !(s.m_dwBarcodeOptions & BC_WAITS) || (s.m_dwBarcodeOptions & BC_SHORTCUT_NAMES);
            return true;
        case ID_CONFIG_AUX_RS232:
            state.enabled = idle;
            state.checkable = true;
            state.text = AuxPortMenuText(0, state.checked);
            return true;
        case ID_CONFIG_LE_DEVICE:
            state.enabled = idle;
            state.checkable = true;
            state.checked = s.m_bLEEnable != 0;
            return true;
        case ID_OPTION_LOCAL_LOCKOUT:
            // The handler asks for no password, so protection greys the entry itself. The XML and
            // yield display entries are treated the same way.
            state.enabled = !protection && idle;
            state.checkable = true;
            state.checked = (s.m_dwOptions & OPT_LOCAL_LOCKOUT) != 0;
            return true;
        case ID_OPTION_WAIT_BARCODE:
            state.enabled = idle;
            state.checkable = true;
            state.checked = (s.m_dwBarcodeOptions & BC_WAITS) != 0;
            return true;
        case ID_OPTION_WAIT_USER:
            // Waiting for the user gives way to waiting for a barcode; OnOptionWaitBarcode clears
            // the user bit for the same reason.
            state.enabled = idle && !(s.m_dwBarcodeOptions & BC_WAITS);
            state.checkable = true;
            state.checked = (s.m_dwOptions & OPT_WAIT_USER_INPUT) != 0;
            return true;
        case ID_OPTION_XML_FILES:
            state.enabled = !protection && idle;
            state.checkable = true;
            state.checked = (s.m_dwOptions & OPT_XML_FILES) != 0;
            return true;
        case ID_SHOW_YIELD:
            state.enabled = !protection;
            state.checkable = true;
            state.checked = s.m_bYieldIndication == 0;
            return true;
        default: return false;
    }
}

// Starts with the values of the serial port and replaces them all when port is 1 to 10, so any
// other number gives the serial port's text. The settings are only read.
CString ConfigCommands::AuxPortMenuText(int port, bool& checked) const {
    const AppSettings& s = *m_app.m_pSettings;
    UINT id = settingsstr::IDS_AUX_RS232_PORT;
    const char* name = s.m_AuxSerial.m_szName;
    size_t nameSize = sizeof s.m_AuxSerial.m_szName;
    bool enabled = s.m_AuxSerial.m_bEnable != 0;
    if (port >= 1 && port <= 10) {
        // Ports 1 and 2 have string ids of their own; from port 3 on the ids are consecutive, so
        // port 10 takes IDS_AUX_GPIB_PORT3 + 7.
        id = port == 1 ? settingsstr::IDS_AUX_GPIB_PORT1
             : port == 2 ? settingsstr::IDS_AUX_GPIB_PORT2
                         : settingsstr::IDS_AUX_GPIB_PORT3 + static_cast<UINT>(port - 3);
        // The device array is indexed by the port number itself, not by the number less one.
        name = s.m_GpibDevice[port].m_szName;
        nameSize = sizeof s.m_GpibDevice[port].m_szName;
        enabled = s.m_GpibDevice[port].m_bEnable != 0;
    }
    std::string text = platform::AppString(id).str().substr(0, kMenuTextSize - 1);
    // The name is a fixed-size field: strnlen stops at its end even when no terminating zero is
    // there.
    const std::string shownName(name, strnlen(name, nameSize));
    checked = enabled && !shownName.empty();
    // The name loses what does not fit: a text of 30 characters and a name of 60 make 92 with the
    // separator, and the last 13 are cut.
    if (checked) text = (text + ": " + shownName).substr(0, kMenuTextSize - 1);
    return CString(text.c_str());
}

CString ConfigCommands::SequenceEditorFileName() const { return SequenceFileText(*m_app.m_pSettings); }

// ---- configuration commands ----

void ConfigCommands::OnConfigTextExport() {
    // The password comes before the file is read, so a refused operator causes no file access. The
    // record lives in Flatport.INI; the settings block is only passed along when saving.
    if (!m_app.CheckPassword()) return;
    const CString file = m_app.AppFilePath("Flatport.INI");
    TextExportRecord record = TextExportRecord::Load(file.c_str());
    if (!m_dialogs || !m_dialogs->TextExport(record)) return;
    record.Save(file.c_str(), *m_app.m_pSettings);
}

void ConfigCommands::OnConfigRemote() {
    AppSettings& s = *m_app.m_pSettings;
    // The exception flag is tested first: when it is set, the operator is not asked for a password
    // at all.
    if (!s.m_bRemotePortPasswordException && !m_app.CheckPassword()) return;
    RemotePortRecord record = RemotePortRecord::From(s);
    if (!m_dialogs || !m_dialogs->RemotePort(record)) return;
    record.To(s);
    // The settings have taken the record by now, so a device mapping that cannot be written brings
    // a message but undoes nothing, and the card change still follows.
    MapComDevices(record.comDevices);
    m_app.ChangeGpibCard(record.siclCard != 0);
}

// Protection changes only together with an accepted password: a rejected
// entry and then Cancel leave the protection and the stored form as they
// were. The dialog shows the state chosen in the rejected attempt again.
void ConfigCommands::OnConfigPassword() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    PasswordRecord record;
    record.activate = s.m_bPasswordProtection ? 1 : 0;
    for (;;) {
        // Both entries start empty in each round, while record.activate keeps the operator's last
        // choice.
        record.entry.Empty();
        record.repetition.Empty();
        if (!m_dialogs || !m_dialogs->Password(record)) return;
        // Switching protection off needs no new password, so the two checks apply only when it is
        // switched on.
        if (record.activate) {
            // Upper and lower case count as equal here: "abcd" and "ABCD" pass, while "abc"
            // entered twice passes this test and fails the length test below.
            if (record.entry.CompareNoCase(record.repetition) != 0) {
                Tell(settingsstr::IDS_PASSWORD_NOT_EQUAL);
                continue;
            }
            if (record.entry.GetLength() < 4) {
                Tell(settingsstr::IDS_PASSWORD_TOO_SHORT);
                continue;
            }
        }
        char form[kPasswordFieldSize] = {};
        // Encoding goes into a local buffer first: if it fails, neither the stored form nor the
        // protection flag has been touched.
        if (!m_app.EncodePassword(form, record.entry.c_str(), record.activate != 0)) return;
        // Copies the whole buffer, zeros behind the form included, so nothing of a longer earlier
        // form is left. The settings field must hold at least kPasswordFieldSize bytes.
        std::memcpy(s.m_szPassword, form, sizeof form);
        s.m_bPasswordProtection = record.activate ? 1 : 0;
        m_app.SaveSettings();
        return;
    }
}

void ConfigCommands::OnConfigBarcode() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    BarcodeRecord record = BarcodeRecord::From(s);
    if (!m_dialogs || !m_dialogs->Barcode(record)) return;
    record.To(s);
    // Only this kind of content has the sequence list filled anew; the other kinds leave it as it
    // is.
    if (record.content == BarcodeRecord::kShortcutName) platform::SendToMainWindow(WM_TV_REFRESH_SEQUENCE_LIST, 0, 0);
}

void ConfigCommands::OnConfigSequenceList() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    ShortListRecord record = ShortListRecord::From(s);
    if (m_dialogs && m_dialogs->ShortList(record, seqnames::ShortcutIniPath(s), (s.m_dwBarcodeOptions & BC_WAITS) != 0))
        record.To(s);
    // The dialog edits Shortcut.ini itself: the list follows, OK or not.
    platform::SendToMainWindow(WM_TV_REFRESH_SEQUENCE_LIST, 0, 0);
}

void ConfigCommands::OnConfigReport() {
    AppSettings& s = *m_app.m_pSettings;
    // No password is asked for here. The dialog opens in any case and is told whether it must
    // restrict itself.
    const bool locked = s.m_bPasswordProtection && !m_app.m_bPasswordUnlocked;
    ReportRecord record = ReportRecord::From(s);
    if (!m_dialogs || !m_dialogs->Report(record, locked, CString(s.m_szAppDirectory))) return;
    record.To(s);
}

void ConfigCommands::OnConfigDirectories() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    DirectoriesRecord record = DirectoriesRecord::From(s);
    if (!m_dialogs || !m_dialogs->Directories(record, CString(s.m_szAppDirectory))) return;
    record.To(s);
    platform::SendToMainWindow(WM_TV_REFRESH_SEQUENCE_LIST, 0, 0);
}

void ConfigCommands::OnConfigPFIndication() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    PFRecord record = PFRecord::From(s);
    if (!m_dialogs || !m_dialogs->PFIndication(record, CString(s.m_szAppDirectory))) return;
    record.To(s);
    // The report is refreshed by the same command that the menu would send, and the window is
    // redrawn after the settings have taken the new pictures.
    platform::SendToMainWindow(WM_COMMAND, ID_REPORT_REFRESH, 0);
    platform::RefreshMainWindow();
}

void ConfigCommands::OnConfigSoftkey() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    SoftkeyRecord record = SoftkeyRecord::From(s);
    // Cancel skips only the copy back; the main window gets its message either way.
    if (m_dialogs && m_dialogs->Softkey(record)) record.To(s);
    platform::SendToMainWindow(WM_TV_SOFTKEY_CHANGED, 0, 0);
}

void ConfigCommands::OnConfigAuxGpib(int port) {
    // The range is tested before the password, so a wrong number brings no prompt. It also guards
    // the array index that port becomes.
    if (port < 1 || port > 10 || !m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    AuxGpibRecord record = AuxGpibRecord::From(s, port);
    if (!m_dialogs || !m_dialogs->AuxGpib(record, port)) return;
    record.To(s, port);
}

void ConfigCommands::OnConfigAuxRs232() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    AuxSerialRecord record = AuxSerialRecord::From(s);
    if (!m_dialogs || !m_dialogs->AuxSerial(record)) return;
    record.To(s);
    MapComDevices(record.comDevices);
}

void ConfigCommands::MapComDevices(const std::map<int, CString>& devices) {
    // An empty map means that no COM number was mapped anew, and then the file is not written. The
    // message appears only when SetSerialDevicePaths reports failure, and it names the file
    // concerned.
    if (devices.empty() || m_app.SetSerialDevicePaths(devices)) return;
    CString text;
    text.Format(platform::AppString(settingsstr::IDS_SERIAL_DEVICES_WRITE_ERROR).c_str(), m_app.AppFilePath("Telvano.ini").c_str());
    platform::MessageBox(text.str(), "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void ConfigCommands::OnConfigLeDevice() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    LeDeviceRecord record = LeDeviceRecord::From(s);
    if (!m_dialogs || !m_dialogs->LeDevice(record)) return;
    record.To(s);
}

void ConfigCommands::OnConfigureTests() {
    if (!m_app.CheckPassword()) return;
    // No record goes back and forth here: the editor gets the application object and changes its
    // sequence directly.
    if (m_dialogs) m_dialogs->SequenceEditor(m_app, SequenceEditorFileName());
}

void ConfigCommands::OnInstalledTestItems() {
    // Shows information only, so there is neither a password nor anything to write back.
    if (m_dialogs) m_dialogs->InstalledItems(m_app.m_Registry.m_TestItemNames, m_app.m_Registry.m_TestItemVersions);
}

void ConfigCommands::OnConfigWindowStyle() {
    if (!m_app.CheckPassword()) return;
    AppSettings& s = *m_app.m_pSettings;
    StyleRecord record = StyleRecord::From(s);
    if (!m_dialogs || !m_dialogs->Style(record)) return;
    record.To(s);
    // Comes after every OK, even if the operator changed nothing, because the record is not
    // compared with the settings.
    Tell(settingsstr::IDS_RESTART_NEEDED);
}

// ---- options and yield ----

void ConfigCommands::OnOptionLocalLockout() { m_app.m_pSettings->m_dwOptions ^= OPT_LOCAL_LOCKOUT; }

void ConfigCommands::OnOptionWaitBarcode() {
    AppSettings& s = *m_app.m_pSettings;
    // While protection is on, the click is ignored without a message.
    if (s.m_bPasswordProtection) return;
    s.m_dwBarcodeOptions ^= BC_WAITS;
    // Switching the barcode wait on drops the user wait, so that the two are not left set
    // together. Switching it off again does not bring the user wait back.
    if (s.m_dwBarcodeOptions & BC_WAITS) s.m_dwOptions &= ~OPT_WAIT_USER_INPUT;
}

void ConfigCommands::OnOptionWaitUser() {
    AppSettings& s = *m_app.m_pSettings;
    if (s.m_bPasswordProtection) return;
    s.m_dwOptions ^= OPT_WAIT_USER_INPUT;
}

void ConfigCommands::OnOptionXmlFiles() { m_app.m_pSettings->m_dwOptions ^= OPT_XML_FILES; }

void ConfigCommands::OnResetYield() {
    AppSettings& s = *m_app.m_pSettings;
    s.m_nYieldPassed = 0;
    s.m_nYieldFailed = 0;
}

void ConfigCommands::OnShowYield() {
    AppSettings& s = *m_app.m_pSettings;
    // Any nonzero value becomes 0, and 0 becomes 1.
    s.m_bYieldIndication = s.m_bYieldIndication ? 0 : 1;
}
