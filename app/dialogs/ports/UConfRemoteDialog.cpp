/*
 * Lets the operator set how the Mestor is reached, by GPIB or by a COM port, and can search the
 * bus for its address. DoDataExchange moves values between controls and members, while OnPaint
 * works out from the controls which of them are usable, so a click that changes this ends in
 * Invalidate. The device box shows one COM number at a time and m_nDeviceCom remembers which; its
 * content is taken under that number before another is shown. A search takes the controls, asks
 * the bus within the click's handler and then restores the buttons.
 */
#include "app/dialogs/ports/UConfRemoteDialog.h"

#include <iterator>

#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/ports/PortDialogStrings.h"
#include "app/engine/bus/BusSearch.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

using namespace portids;
using platform::ControlKind;
using platform::DCS_GROUP;
using platform::kNoControlId;

// The COM radio buttons stand in one unbroken run from COM 1 to COM 8 because m_nComChoice is the
// place in that run; moving one would change the port a value means.
const platform::DialogControl kRemote[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 232, 118, "IEEE 488 (GPIB)", "IEEE 488 (GPIB)", 0},
    {IDC_GPIB_ACTIVATE, ControlKind::CheckBox, 14, 19, 80, 10, "Activate", "Aktivieren", 0},
    {kNoControlId, ControlKind::Label, 14, 35, 72, 8, "Primary Address", "Primäradresse", 0},
    {IDC_PRIMARY_ADDRESS, ControlKind::Edit, 90, 33, 30, 12, "", nullptr, 0},
    {IDC_CARD_NI, ControlKind::RadioButton, 14, 52, 150, 10, "National Instruments Controller Card",
     "National Instruments Controllerkarte", DCS_GROUP},
    {IDC_CARD_SICL, ControlKind::RadioButton, 14, 68, 150, 10, "Agilent Controller Card (SICL)",
     "Agilent Controllerkarte (SICL)", 0},
    // After the card's radio buttons: a group of radio buttons ends at the
    // first control of another kind.
    {IDC_BOARD_INDEX, ControlKind::DropDownList, 168, 50, 64, 60,
     "Board Index 0\nBoard Index 1\nBoard Index 2\nBoard Index 3", nullptr, 0},
    {kNoControlId, ControlKind::Label, 24, 84, 64, 8, "Interface Name", "Schnittstellenname", 0},
    {IDC_SICL_INTERFACE, ControlKind::Edit, 90, 82, 50, 12, "", nullptr, 0},
    {IDC_SEARCHING, ControlKind::PushButton, 168, 104, 64, 14, "Searching", "Suchen", 0},
    {IDC_SEARCH_STATUS, ControlKind::Label, 14, 107, 150, 8, "", nullptr, platform::DCS_HIDDEN},
    {kNoControlId, ControlKind::GroupBox, 7, 130, 232, 62, "RS232", "RS232", 0},
    {IDC_COM1, ControlKind::RadioButton, 14, 142, 50, 10, "COM 1:", nullptr, DCS_GROUP},
    {1026, ControlKind::RadioButton, 70, 142, 50, 10, "COM 2:", nullptr, 0},
    {1027, ControlKind::RadioButton, 126, 142, 50, 10, "COM 3:", nullptr, 0},
    {1028, ControlKind::RadioButton, 182, 142, 50, 10, "COM 4:", nullptr, 0},
    {1029, ControlKind::RadioButton, 14, 155, 50, 10, "COM 5:", nullptr, 0},
    {IDC_COM6, ControlKind::RadioButton, 70, 155, 50, 10, "COM 6:", nullptr, 0},
    {IDC_COM7, ControlKind::RadioButton, 126, 155, 50, 10, "COM 7:", nullptr, 0},
    {IDC_COM8, ControlKind::RadioButton, 182, 155, 50, 10, "COM 8:", nullptr, 0},
    {IDC_CONFIGURE_RS232, ControlKind::PushButton, 14, 172, 70, 14, "Configure ...", "Konfigurieren ...", 0},
    {kNoControlId, ControlKind::Label, 90, 175, 30, 8, "Device:", "Gerät:", 0},
    {IDC_COM_DEVICE, ControlKind::ComboBox, 122, 172, 110, 80, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 246, 50, 50, 8, "Timeout (sec.)", "Zeitlimit (s)", 0},
    {IDC_REMOTE_TIMEOUT, ControlKind::Edit, 246, 60, 50, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 246, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 246, 24, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_REMOTE, "Configure Remote Port", "Konfiguration Fernsteuerschnittstelle", 303, 199,
     TV_CONTROLS(kRemote)},
};
TV_DIALOG_TEMPLATES(kDialogs);

// In port order: CheckedComNumber turns the place into the port, so 1027 at index 2 is COM 3.
constexpr int kComRadios[] = {IDC_COM1, 1026, 1027, 1028, 1029, IDC_COM6, IDC_COM7, IDC_COM8};

}  // namespace

UConfRemoteDialog::UConfRemoteDialog()
    : platform::Dialog(platform::AppInstance(), IDD_CONF_REMOTE),
      m_hInstance(platform::AppInstance()),
      m_pRS232Dialog(std::make_unique<UConfRS232Dialog>()) {}

bool UConfRemoteDialog::OnInitDialog() {
    // Kept apart from m_nCardChoice, which a later UpdateData(true) overwrites with the button
    // checked then.
    m_nCardAtOpen = m_nCardChoice;
    // The box gets its list before the members are loaded, since that load picks the device to
    // show.
    m_comDevices.Fill(Controls(), IDC_COM_DEVICE);
    return Dialog::OnInitDialog();
}

int UConfRemoteDialog::CheckedComNumber() {
    const platform::DialogControls& c = Controls();
    for (size_t i = 0; i < std::size(kComRadios); ++i)
        if (c.GetCheck(kComRadios[i])) return static_cast<int>(i) + 1;
    return 0;
}

void UConfRemoteDialog::ShowComDevice(int comNumber) {
    m_nDeviceCom = comNumber;
    m_comDevices.Show(Controls(), IDC_COM_DEVICE, comNumber);
}

void UConfRemoteDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_REMOTE_TIMEOUT, m_nTimeout);
    dx.MinMax(IDC_REMOTE_TIMEOUT, m_nTimeout, 1, 120);
    dx.Text(IDC_PRIMARY_ADDRESS, m_nPrimaryAddress);
    dx.MinMax(IDC_PRIMARY_ADDRESS, m_nPrimaryAddress, 0, 31);
    dx.Check(IDC_GPIB_ACTIVATE, m_bGpibActive);
    dx.Radio(IDC_COM1, m_nComChoice);
    dx.Radio(IDC_CARD_NI, m_nCardChoice);
    dx.Text(IDC_SICL_INTERFACE, m_strSiclInterface);
    dx.MaxChars(IDC_SICL_INTERFACE, m_strSiclInterface, 9);
    dx.ListIndex(IDC_BOARD_INDEX, m_nBoardIndex);
    // A refused value ends here, before the device box is taken. On a save m_nDeviceCom still
    // names the port the box shows; on a load the 0-based choice becomes a COM number, and -1
    // gives 0 for none.
    if (dx.Failed()) return;
    if (dx.m_bSaveAndValidate) m_comDevices.Take(Controls(), IDC_COM_DEVICE, m_nDeviceCom);
    else ShowComDevice(m_nComChoice + 1);
}

void UConfRemoteDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    // Read from the controls, not the members, which lag behind until the next UpdateData. With
    // GPIB checked and SICL chosen, the interface name is open while the board index, the search
    // and the COM side are grey.
    const bool active = c.GetCheck(IDC_GPIB_ACTIVATE) != 0;
    const bool ni = c.GetCheck(IDC_CARD_NI) != 0;
    for (int id : {IDC_PRIMARY_ADDRESS, IDC_CARD_NI, IDC_CARD_SICL}) c.Enable(id, active);
    for (int id : kComRadios) c.Enable(id, !active);
    c.Enable(IDC_CONFIGURE_RS232, !active);
    c.Enable(IDC_COM_DEVICE, !active);
    // Only the NI adapter can search the bus and has board numbers.
    c.Enable(IDC_SEARCHING, active && ni);
    c.Enable(IDC_BOARD_INDEX, active && ni);
    c.Enable(IDC_SICL_INTERFACE, active && !ni);
}

void UConfRemoteDialog::OnCommand(int id) {
    switch (id) {
        case IDC_GPIB_ACTIVATE:
        case IDC_CARD_NI:
        case IDC_CARD_SICL: Invalidate(); return;
        // The line dialog object outlives its window, so its accepted values are there when it is
        // opened again.
        case IDC_CONFIGURE_RS232: m_pRS232Dialog->DoModal(); return;
        case IDC_COM1:
        case 1026:
        case 1027:
        case 1028:
        case 1029:
        case IDC_COM6:
        case IDC_COM7:
        case IDC_COM8:
            // The box follows the number: what it held stays with the number before.
            m_comDevices.Take(Controls(), IDC_COM_DEVICE, m_nDeviceCom);
            // From COM 2 to COM 5, m_nDeviceCom is still 2 at the take and becomes 5 here.
            ShowComDevice(CheckedComNumber());
            return;
        case IDC_SEARCHING: Search(); return;
        default: Dialog::OnCommand(id);
    }
}

void UConfRemoteDialog::Warn(UINT id) {
    platform::MessageBox(platform::LoadString(m_hInstance, id).str(),
                         platform::LoadString(m_hInstance, portstr::IDS_WARNING).str(),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void UConfRemoteDialog::Search() {
    // Checks the whole dialog, not just the GPIB part: a time-out of 0 stops the search too. It
    // also brings m_nBoardIndex up to date for FindMestor.
    if (!UpdateData(true)) return;
    // The adapter in use is the one loaded when the dialog opened.
    if (m_nCardAtOpen == 1) {
        Warn(portstr::IDS_CONFIGURATION_CHANGED);
        return;
    }
    if (!m_pGpib || !m_pGpib->Usable()) {
        Warn(portstr::IDS_NO_GPIB_ADAPTER);
        return;
    }
    platform::DialogControls& c = Controls();
    for (int id : {IDC_GPIB_ACTIVATE, IDC_PRIMARY_ADDRESS, IDC_SEARCHING}) c.Enable(id, false);
    c.Show(IDC_SEARCHING, false);
    c.SetText(IDC_SEARCH_STATUS, platform::LoadString(m_hInstance, portstr::IDS_PLEASE_WAIT).c_str());
    c.Show(IDC_SEARCH_STATUS, true);
    ShowChanges();  // the operator sees the wait before the bus is asked

    const bussearch::Outcome outcome = bussearch::FindMestor(*m_pGpib, m_nBoardIndex);
    // Before the outcome is looked at, so a warning does not stand over a dialog still showing the
    // wait.
    RestoreAfterSearch();
    switch (outcome.kind) {
        case bussearch::Outcome::kFound:
            m_nPrimaryAddress = outcome.primaryAddress;
            // Writes the members back to the controls; the others were taken at the start of the
            // search, so just the address changes.
            UpdateData(false);
            return;
        case bussearch::Outcome::kNotFound: Warn(portstr::IDS_DEVICE_NOT_CONNECTED); return;
        case bussearch::Outcome::kInterfaceError: Warn(portstr::IDS_IEEE488_INIT_ERROR); return;
    }
}

void UConfRemoteDialog::RestoreAfterSearch() {
    platform::DialogControls& c = Controls();
    // OnPaint does not touch the GPIB check box, so it has to be enabled here; the address and the
    // button get their final state from the repaint.
    for (int id : {IDC_GPIB_ACTIVATE, IDC_PRIMARY_ADDRESS, IDC_SEARCHING}) c.Enable(id, true);
    c.Show(IDC_SEARCHING, true);
    c.Show(IDC_SEARCH_STATUS, false);
    Invalidate();
}
