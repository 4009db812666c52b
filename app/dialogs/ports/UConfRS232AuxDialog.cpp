/*
 * Edits an auxiliary serial port while a background probe fills the list of available ports. The
 * probe's callbacks only post work to the dialog, so the controls are touched on the
 * user-interface thread, and each way out stops the probe before the dialog ends. The device box
 * shows the mapping of one COM number at a time: m_nDeviceCom remembers which, and m_comDevices is
 * given the box's text under that number before another is shown.
 */
#include "app/dialogs/ports/UConfRS232AuxDialog.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/ports/SerialLineTemplate.h"
#include "platform/strtable.h"

namespace {

using namespace portids;
using platform::ControlKind;
using platform::DCS_GROUP;
using platform::kNoControlId;

// Holds only this dialog's own controls. Those for baud rate, parity, protocol, stop and data bits
// are added by WithGroups, which is why the area left of x 232 is empty here above y 155.
constexpr std::array<platform::DialogControl, 28> kOwn = {{
    {kNoControlId, ControlKind::GroupBox, 232, 7, 100, 80, "Termination", "Endezeichen", 0},
    {IDC_TERM_CR, ControlKind::RadioButton, 239, 18, 88, 10, "<CR>", nullptr, DCS_GROUP},
    {IDC_TERM_LF, ControlKind::RadioButton, 239, 29, 88, 10, "<LF>", nullptr, 0},
    {IDC_TERM_CRLF, ControlKind::RadioButton, 239, 40, 88, 10, "<CR>+<LF>", nullptr, 0},
    {IDC_TERM_NULL, ControlKind::RadioButton, 239, 51, 88, 10, "<NULL>", nullptr, 0},
    {IDC_TERM_MODEM, ControlKind::RadioButton, 239, 62, 88, 10, "Modem like", "Modemähnlich", 0},
    {IDC_TERM_HCI, ControlKind::RadioButton, 239, 73, 88, 10, "HCI", nullptr, 0},
    {IDC_AUX_ENABLE, ControlKind::CheckBox, 232, 92, 120, 10, "Enable Port", "Schnittstelle aktivieren", 0},
    {IDC_SEARCH_AUTO, ControlKind::CheckBox, 232, 104, 120, 10, "Search automatically", "Automatisch suchen", 0},
    {IDC_DELAYED_BYTES, ControlKind::CheckBox, 232, 116, 120, 10, "Delayed Byte Transmission",
     "Verzögerte Byteübertragung", 0},
    {IDC_OPEN_ON_USE, ControlKind::CheckBox, 232, 128, 120, 10, "Open with the first access only",
     "Erst beim ersten Zugriff öffnen", 0},
    {kNoControlId, ControlKind::Label, 232, 144, 80, 8, "Byte Delay (ms):", "Byteverzögerung (ms):", 0},
    {IDC_BYTE_DELAY, ControlKind::Edit, 316, 142, 24, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 232, 160, 80, 8, "Delay before search (s):", "Wartezeit vor Suche (s):", 0},
    {IDC_SEARCH_DELAY, ControlKind::Edit, 316, 158, 24, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 155, 70, 8, "Device Name", "Gerätename", 0},
    {IDC_AUX_NAME, ControlKind::Edit, 7, 165, 110, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 124, 155, 30, 8, "COMx:", nullptr, 0},
    {IDC_AUX_COM, ControlKind::Edit, 124, 165, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 162, 155, 62, 8, "Timeout (sec.)", "Zeitlimit (s)", 0},
    {IDC_AUX_TIMEOUT, ControlKind::Edit, 162, 165, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 184, 70, 8, "Available", "Verfügbar", 0},
    {IDC_AVAILABLE_PORTS, ControlKind::ComboBox, 7, 194, 110, 80, "", nullptr, platform::DCS_SORT},
    {kNoControlId, ControlKind::Label, 124, 196, 200, 8, "* the port cannot be opened now",
     "* die Schnittstelle lässt sich zur Zeit nicht öffnen", 0},
    {kNoControlId, ControlKind::Label, 7, 215, 40, 8, "Device:", "Gerät:", 0},
    {IDC_COM_DEVICE, ControlKind::ComboBox, 50, 213, 190, 80, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 344, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 344, 24, 50, 14, "Cancel", "Abbrechen", 0},
}};
// Has static storage because the template below keeps only a pointer to the data and a count.
constexpr auto kControls = serialline::WithGroups(kOwn);

const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_RS232_AUX, "Auxiliary Port (RS232)", "Hilfsschnittstelle (RS232)", 401, 234, kControls.data(),
     kControls.size()},
};
TV_DIALOG_TEMPLATES(kDialogs);

// The number in a port entry ("COM12 *" gives 12), or -1 when it names none.
int PortNumberOf(const CString& entry) {
    std::string text;
    for (char c : entry.str())
        if (c != '*') text += c;
    // Drops a leading "COM" only, so "COM12 *" has become "12 " by now, a bare "7" still gives 7,
    // and a device path, which starts with no digit, ends as -1.
    if (text.rfind("COM", 0) == 0) text.erase(0, 3);
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    int number = 0;
    bool digits = false;
    // The bound stops the reading before int can overflow: below 100000 one more digit gives at
    // most 999999.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && number < 100000; ++at) {
        number = number * 10 + (text[at] - '0');
        digits = true;
    }
    return digits ? number : -1;
}

}  // namespace

UConfRS232AuxDialog::UConfRS232AuxDialog() : platform::Dialog(platform::AppInstance(), IDD_CONF_RS232_AUX) {}

// Covers a dialog destroyed without OK or Cancel; the worker's callbacks hold this pointer and
// must not outlive the object.
UConfRS232AuxDialog::~UConfRS232AuxDialog() { StopProbe(); }

bool UConfRS232AuxDialog::OnInitDialog() {
    // Filled before the base class call, so the entries are there for any exchange that call
    // makes.
    m_comDevices.Fill(Controls(), IDC_COM_DEVICE);
    Dialog::OnInitDialog();
    StopProbe();  // one probe per opening
    // Without a port source there is no probe, and the list of available ports stays empty.
    if (m_probeSource.portName) {
        m_pProbe = std::make_unique<TestCommThread>(
            m_probeSource, [this] { Post([this] { Controls().ResetContent(IDC_AVAILABLE_PORTS); }); },
            [this](const CString& entry) {
                // The entry is captured by value: the reference is good only during the callback,
                // while the posted work runs later. The reset was posted before the first entry,
                // so it clears the list ahead of them.
                Post([this, entry] { Controls().AddString(IDC_AVAILABLE_PORTS, entry.c_str()); });
            });
    }
    return true;
}

void UConfRS232AuxDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_AUX_NAME, m_strName);
    dx.Text(IDC_AUX_TIMEOUT, m_nTimeout);
    serialline::Exchange(dx, m_nBaudrate, m_nParity, m_nProtocol, m_nStopBits, m_nDataBits);
    // The position in the radio group, from 0 for <CR> to 4 for modem-like and 5 for HCI.
    dx.Radio(IDC_TERM_CR, m_nTermination);
    dx.Check(IDC_AUX_ENABLE, m_bEnable);
    dx.Text(IDC_AUX_COM, m_nComPort);
    dx.MinMax(IDC_AUX_COM, m_nComPort, 1, 64);
    dx.Check(IDC_SEARCH_AUTO, m_bSearch);
    dx.Check(IDC_DELAYED_BYTES, m_bDelayedBytes);
    dx.Check(IDC_OPEN_ON_USE, m_bOpenOnUse);
    dx.Text(IDC_BYTE_DELAY, m_nByteDelay);
    dx.MinMax(IDC_BYTE_DELAY, m_nByteDelay, 0, 10);
    dx.Text(IDC_SEARCH_DELAY, m_nSearchDelay);
    dx.MinMax(IDC_SEARCH_DELAY, m_nSearchDelay, 0, 10);
    // After a refused value the device box is not taken over, so the mapping changes only along
    // with valid fields.
    if (dx.Failed()) return;
    if (dx.m_bSaveAndValidate) {
        // Stored under m_nDeviceCom, the number the box was showing, which OnEditChange keeps in
        // step with the number typed.
        m_comDevices.Take(Controls(), IDC_COM_DEVICE, m_nDeviceCom);
    } else {
        m_nDeviceCom = m_nComPort;
        m_comDevices.Show(Controls(), IDC_COM_DEVICE, m_nDeviceCom);
    }
}

void UConfRS232AuxDialog::OnEditChange(int id) {
    if (id != IDC_AUX_COM) return;
    // The box follows the number typed: what it held stays with the number before.
    const int number = std::atoi(Controls().GetText(IDC_AUX_COM).c_str());
    // An emptied field reads as 0 and is skipped, so the box keeps the last valid number's device
    // while the user retypes. Typing 12 passes through 1: the box shows the device for COM 1
    // first, then the one for COM 12.
    if (number < 1 || number > 64 || number == m_nDeviceCom) return;
    // Must come before m_nDeviceCom changes, or the text would be stored under the new number.
    m_comDevices.Take(Controls(), IDC_COM_DEVICE, m_nDeviceCom);
    m_nDeviceCom = number;
    m_comDevices.Show(Controls(), IDC_COM_DEVICE, number);
}

void UConfRS232AuxDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const bool modem = c.GetCheck(IDC_TERM_MODEM) != 0;
    // Depends on the check box alone; choosing another termination clears that box in OnCommand,
    // so the delay field is greyed along with it.
    c.Enable(IDC_BYTE_DELAY, c.GetCheck(IDC_DELAYED_BYTES) != 0);
    c.Enable(IDC_SEARCH_AUTO, modem);
    c.Enable(IDC_DELAYED_BYTES, modem);
    // The wait before the search has a meaning only if the port opens on first use and a search is
    // switched on, so both boxes must be ticked.
    c.Enable(IDC_SEARCH_DELAY, c.GetCheck(IDC_OPEN_ON_USE) != 0 && c.GetCheck(IDC_SEARCH_AUTO) != 0);
}

void UConfRS232AuxDialog::OnCommand(int id) {
    switch (id) {
        case IDC_TERM_CR:
        case IDC_TERM_LF:
        case IDC_TERM_CRLF:
        case IDC_TERM_NULL:
        case IDC_TERM_HCI:
            // Searching and byte delays belong to modem-like devices.
            Controls().SetCheck(IDC_SEARCH_AUTO, 0);
            Controls().SetCheck(IDC_DELAYED_BYTES, 0);
            Invalidate();
            return;
        case IDC_TERM_MODEM:
        case IDC_SEARCH_AUTO:
        case IDC_DELAYED_BYTES:
        case IDC_OPEN_ON_USE: Invalidate(); return;
        default: Dialog::OnCommand(id);
    }
}

void UConfRS232AuxDialog::OnSelChange(int id) {
    if (id != IDC_AVAILABLE_PORTS) return;
    const CString entry = Controls().GetText(IDC_AVAILABLE_PORTS);
    // Saves the other fields first, because UpdateData(false) below rewrites all of them from the
    // members. It also stores the device text under the old number before the box moves to the new
    // one.
    if (!UpdateData(true)) return;
    const int number = PortNumberOf(entry);
    if (number < 0) return;  // a device without a number keeps the one typed
    // Set after the save, which would otherwise overwrite it with the number in the edit field.
    // For "COM4 *" it becomes 4, and UpdateData(false) then shows the device of COM 4.
    m_nComPort = number;
    UpdateData(false);
}

void UConfRS232AuxDialog::OnOK() {
    // Checked before the probe is stopped, so a refused value leaves the dialog open and the list
    // still filling.
    if (!UpdateData(true)) return;
    // Waits for the port step under way; once it returns, the worker posts nothing more to this
    // dialog.
    StopProbe();
    EndDialog(IDOK);
}

void UConfRS232AuxDialog::OnCancel() {
    StopProbe();
    EndDialog(IDCANCEL);
}

void UConfRS232AuxDialog::StopProbe() {
    // The probe object is kept after stopping, so a later call, such as the destructor's after OK,
    // finds the thread already joined and returns at once.
    if (m_pProbe) m_pProbe->Stop();
}
