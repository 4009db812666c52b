/*
 * Edits several LE device configurations through one set of controls, with m_nShown telling which
 * of them the controls hold. ShowConfiguration loads one into the controls and StoreShown writes
 * the controls back, so StoreShown has to run before m_nShown changes or edits are lost. The two
 * sub-dialogs work on the configuration shown and write into the same record. OnOK checks all
 * names and makes the configuration shown the current one.
 */
#include "app/dialogs/ports/UConfLEDeviceDialog.h"

#include "app/dialogs/ports/LeCommandLines.h"
#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/ports/UConfBTLEExtAppDialog.h"
#include "app/dialogs/ports/UConfBTLEMestorDialog.h"
#include "platform/strtable.h"

namespace {

using namespace portids;
using platform::ControlKind;
using platform::DCS_GROUP;
using platform::kNoControlId;

constexpr int kNameChars = 127;  // the name field's last character ends it

const platform::DialogControl kLeDevice[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 184, 44, "Configuration", "Konfiguration", 0},
    {IDC_LE_CONFIG_LIST, ControlKind::DropDownList, 14, 18, 170, 60, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, 38, 30, 8, "Name:", "Name:", 0},
    {IDC_LE_NAME, ControlKind::Edit, 46, 36, 138, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 56, 184, 72, "Control", "Steuerung", 0},
    {IDC_LE_MODE_POPUP, ControlKind::RadioButton, 14, 68, 104, 10, "&Popup", "&Popup", DCS_GROUP},
    {IDC_LE_MODE_COM, ControlKind::RadioButton, 14, 82, 104, 10, "&Mestor (COM 1)", "&Mestor (COM 1)", 0},
    {IDC_LE_MODE_KUVO, ControlKind::RadioButton, 14, 96, 104, 10, "M&estor (Mestor-Kuvo)", "M&estor (Mestor-Kuvo)", 0},
    {IDC_LE_MODE_EXTERNAL, ControlKind::RadioButton, 14, 110, 104, 10, "&External application", "&Externe Anwendung",
     0},
    {IDC_LE_CONFIGURE_COM, ControlKind::PushButton, 122, 80, 62, 14, "Configure...", "Konfigurieren...", 0},
    {IDC_LE_RESET_KUVO, ControlKind::CheckBox, 122, 96, 62, 10, "Reset EUT", "Reset EUT", 0},
    {IDC_LE_CONFIGURE_EXTERNAL, ControlKind::PushButton, 122, 108, 62, 14, "Configure...", "Konfigurieren...", 0},
    {IDC_LE_ENABLE, ControlKind::CheckBox, 7, 134, 90, 10, "Enable", "Aktivieren", 0},
    {IDOK, ControlKind::DefaultPushButton, 200, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 200, 24, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size is the controls' extent plus a margin of 7: 200 + 50 + 7 = 257 wide and 134 + 10 + 7 =
// 151 high.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_LE_DEVICE, "Configuration Low Energy Device", "Konfiguration Low Energy Device", 257, 151,
     TV_CONTROLS(kLeDevice)},
};
TV_DIALOG_TEMPLATES(kDialogs);

// Brings an index from the settings or from a list without a selection into range: -1 and
// kLEConfigCount both give 0, the first configuration.
int ValidIndex(int index) { return index >= 0 && index < kLEConfigCount ? index : 0; }

}  // namespace

UConfLEDeviceDialog::UConfLEDeviceDialog() : platform::Dialog(platform::AppInstance(), IDD_CONF_LE_DEVICE) {}

bool UConfLEDeviceDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    // The stored index may be out of range, and ShowConfiguration uses its argument to index the
    // array unchecked, so it is validated here.
    ShowConfiguration(ValidIndex(m_Record.current));
    return true;
}

// Only the enable flag belongs to the whole device. The other fields depend on the configuration
// shown and go through ShowConfiguration and StoreShown instead.
void UConfLEDeviceDialog::DoDataExchange(platform::DataExchange& dx) { dx.Check(IDC_LE_ENABLE, m_Record.enable); }

// Overwrites the controls without saving them first; callers that may have edits pending call
// StoreShown before this. The index must already be valid.
void UConfLEDeviceDialog::ShowConfiguration(int index) {
    m_nShown = index;
    const LeDeviceRecord::Config& shown = m_Record.configs[static_cast<size_t>(index)];
    platform::DataExchange dx(Controls(), false);
    // Local copies, because the exchange takes variables it could also write to, while the
    // configuration is only read here.
    int mode = shown.controlMode;
    CString name = shown.name;
    int reset = shown.resetEutKuvo;
    // The mode is the position in the radio group, counted from 0: Popup 0, Mestor on COM 1 is 1,
    // Mestor-Kuvo 2, external application 3. The order of the buttons in the template must
    // therefore stay.
    dx.Radio(IDC_LE_MODE_POPUP, mode);
    dx.Text(IDC_LE_NAME, name);
    dx.Check(IDC_LE_RESET_KUVO, reset);
    // The list is rebuilt each time so that a name just edited shows up in it. Emptying it drops
    // the selection, which is why SetCurSel comes last.
    Controls().ResetContent(IDC_LE_CONFIG_LIST);
    for (const LeDeviceRecord::Config& config : m_Record.configs) Controls().AddString(IDC_LE_CONFIG_LIST, config.name.c_str());
    Controls().SetCurSel(IDC_LE_CONFIG_LIST, index);
}

// Takes the name at whatever length it has; the limit is applied in OnOK, so changing the
// configuration is not held up by a long name.
void UConfLEDeviceDialog::StoreShown() {
    LeDeviceRecord::Config& shown = m_Record.configs[static_cast<size_t>(m_nShown)];
    platform::DataExchange dx(Controls(), true);
    dx.Radio(IDC_LE_MODE_POPUP, shown.controlMode);
    dx.Text(IDC_LE_NAME, shown.name);
    dx.Check(IDC_LE_RESET_KUVO, shown.resetEutKuvo);
}

void UConfLEDeviceDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    // Each control on the right works only with the radio button beside it. The buttons are read
    // directly, since the record learns of a new mode only at the next StoreShown.
    c.Enable(IDC_LE_CONFIGURE_COM, c.GetCheck(IDC_LE_MODE_COM) != 0);
    c.Enable(IDC_LE_RESET_KUVO, c.GetCheck(IDC_LE_MODE_KUVO) != 0);
    c.Enable(IDC_LE_CONFIGURE_EXTERNAL, c.GetCheck(IDC_LE_MODE_EXTERNAL) != 0);
}

void UConfLEDeviceDialog::OnSelChange(int id) {
    if (id != IDC_LE_CONFIG_LIST) return;
    // Read before ShowConfiguration rebuilds the list. Going from configuration 0 to 2, StoreShown
    // still writes to 0, as m_nShown changes only in the call after it.
    const int chosen = Controls().GetCurSel(IDC_LE_CONFIG_LIST);
    StoreShown();
    ShowConfiguration(ValidIndex(chosen));
    Invalidate();
}

void UConfLEDeviceDialog::OnCommand(int id) {
    switch (id) {
        case IDC_LE_MODE_POPUP:
        case IDC_LE_MODE_COM:
        case IDC_LE_MODE_KUVO:
        case IDC_LE_MODE_EXTERNAL: Invalidate(); return;
        case IDC_LE_CONFIGURE_COM: ConfigureMestorLine(); return;
        case IDC_LE_CONFIGURE_EXTERNAL: ConfigureExternalProgram(); return;
        default: Dialog::OnCommand(id);
    }
}

void UConfLEDeviceDialog::ConfigureMestorLine() {
    // Saves mode, name and reset flag first, so the configuration is complete before the
    // sub-dialog changes its line settings.
    StoreShown();
    m_nShown = ValidIndex(Controls().GetCurSel(IDC_LE_CONFIG_LIST));
    LeDeviceRecord::Config& config = m_Record.configs[static_cast<size_t>(m_nShown)];
    UConfBTLEMestorDialog line;
    line.m_nProtocol = config.protocol;
    line.m_nBaudRate = config.baudRate;
    line.m_nBits = config.bits;
    line.m_nStopBits = config.stopBits;
    line.m_nParity = config.parity;
    line.m_nFlowControl = config.flowControl;
    // This reset flag belongs to the COM 1 mode and is separate from resetEutKuvo, which the check
    // box in this dialog sets.
    line.m_bResetEut = config.resetEut;
    // A cancelled sub-dialog leaves the configuration as it was, since the values are copied back
    // only below.
    if (line.DoModal() != IDOK) return;
    config.protocol = line.m_nProtocol;
    config.baudRate = line.m_nBaudRate;
    config.bits = line.m_nBits;
    config.stopBits = line.m_nStopBits;
    config.parity = line.m_nParity;
    config.flowControl = line.m_nFlowControl;
    config.resetEut = line.m_bResetEut;
}

void UConfLEDeviceDialog::ConfigureExternalProgram() {
    StoreShown();
    m_nShown = ValidIndex(Controls().GetCurSel(IDC_LE_CONFIG_LIST));
    LeDeviceRecord::Config& config = m_Record.configs[static_cast<size_t>(m_nShown)];
    // The dispatch splits each line into program and arguments: the
    // program's path is quoted, the placeholders stay arguments.
    config.txCommand = lecmd::QuoteProgram(config.txCommand);
    // The quoted lines go into the working copy before the sub-dialog opens, so they stay there
    // even if it is cancelled.
    config.rxCommand = lecmd::QuoteProgram(config.rxCommand);
    config.testEndCommand = lecmd::QuoteProgram(config.testEndCommand);
    UConfBTLEExtAppDialog program;
    program.m_strDirectory = config.directory;
    program.m_strTxCommand = config.txCommand;
    program.m_strRxCommand = config.rxCommand;
    program.m_strTestEndCommand = config.testEndCommand;
    program.m_bSearchActive = config.spActivate;
    program.m_strSearchPattern = config.packetsSearch;
    if (program.DoModal() != IDOK) return;
    config.directory = program.m_strDirectory;
    config.txCommand = program.m_strTxCommand;
    config.rxCommand = program.m_strRxCommand;
    config.testEndCommand = program.m_strTestEndCommand;
    config.spActivate = program.m_bSearchActive;
    config.packetsSearch = program.m_strSearchPattern;
}

void UConfLEDeviceDialog::OnOK() {
    StoreShown();
    // Fetches the enable flag, which StoreShown does not cover.
    if (!UpdateData(true)) return;
    // Every name must fit its field: a longer one is shown and refused.
    for (int i = 0; i < kLEConfigCount; ++i) {
        const CString& name = m_Record.configs[static_cast<size_t>(i)].name;
        // A name of 127 characters passes, one of 128 does not. The loop stops at the first long
        // name, so several are dealt with one press of OK at a time.
        if (name.GetLength() <= kNameChars) continue;
        if (i != m_nShown) {
            // The long name may belong to a configuration that is not on screen; it is brought up
            // so that the message refers to the name the user sees. StoreShown has already run, so
            // no edit is lost.
            ShowConfiguration(i);
            Invalidate();
        }
        platform::DataExchange dx(Controls(), true);
        dx.MaxChars(IDC_LE_NAME, name, kNameChars);
        // Leaves without EndDialog, so the dialog stays open for the name to be shortened.
        return;
    }
    m_Record.current = m_nShown;
    EndDialog(IDOK);
}
