/*
 * Lets the user pick the serial line settings of a device from fixed lists. The opener puts list
 * positions into the members before DoModal and takes them back after OK; DoDataExchange is the
 * only step between members and controls. No number such as a baud rate is passed, only its place
 * in the list.
 */
#include "app/dialogs/ports/UConfBTLEMestorDialog.h"

#include "app/dialogs/ports/PortDialogIds.h"
#include "platform/strtable.h"

namespace {

using namespace portids;
using platform::ControlKind;
using platform::kNoControlId;

// The order of the texts in each list is the meaning of the stored index: 9600 is baud index 6, 8
// bits is index 1, Odd is parity 2 and no flow control is 2. Inserting or reordering an entry
// would change what indexes already stored stand for; a new one belongs at the end.
const platform::DialogControl kLeMestor[] = {
    {kNoControlId, ControlKind::Label, 7, 9, 60, 8, "EUT Protocol:", nullptr, 0},
    {IDC_LE_PROTOCOL, ControlKind::DropDownList, 70, 7, 70, 60, "HCI\n2-wire", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 27, 60, 8, "Baudrate:", nullptr, 0},
    {IDC_LE_BAUD, ControlKind::DropDownList, 70, 25, 70, 120,
     "110\n300\n600\n1200\n2400\n4800\n9600\n19200\n38400\n57600\n115200", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 45, 60, 8, "Bits:", nullptr, 0},
    {IDC_LE_BITS, ControlKind::DropDownList, 70, 43, 70, 60, "7\n8", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 63, 60, 8, "Stop Bits:", nullptr, 0},
    {IDC_LE_STOP_BITS, ControlKind::DropDownList, 70, 61, 70, 60, "1\n2", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 81, 60, 8, "Parity:", nullptr, 0},
    {IDC_LE_PARITY, ControlKind::DropDownList, 70, 79, 70, 60, "None\nEven\nOdd", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 99, 60, 8, "Flow Control:", nullptr, 0},
    {IDC_LE_FLOW, ControlKind::DropDownList, 70, 97, 70, 60, "Xon/Xoff\nCts/Rts\nNone", nullptr, 0},
    {IDC_LE_RESET_EUT, ControlKind::CheckBox, 7, 117, 100, 10, "Reset EUT", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 150, 7, 50, 14, "OK", nullptr, 0},
    {IDCANCEL, ControlKind::PushButton, 150, 24, 50, 14, "Cancel", "Abbrechen", 0},
};

// The height of 134 is the check box's end, 117 + 10, plus a margin of 7. The lists' heights reach
// beyond it (25 + 120 = 145), as they count the opened list.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_LE_MESTOR, "Configuration Mestor LE EUT (Com 1)", nullptr, 207, 134, TV_CONTROLS(kLeMestor)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UConfBTLEMestorDialog::UConfBTLEMestorDialog() : platform::Dialog(platform::AppInstance(), IDD_CONF_LE_MESTOR) {}

void UConfBTLEMestorDialog::DoDataExchange(platform::DataExchange& dx) {
    // The members start at -1, which stands for no selection; the check box is a plain 0 or 1
    // beside the indexes.
    dx.ListIndex(IDC_LE_PROTOCOL, m_nProtocol);
    dx.ListIndex(IDC_LE_BAUD, m_nBaudRate);
    dx.ListIndex(IDC_LE_BITS, m_nBits);
    dx.ListIndex(IDC_LE_STOP_BITS, m_nStopBits);
    dx.ListIndex(IDC_LE_PARITY, m_nParity);
    dx.ListIndex(IDC_LE_FLOW, m_nFlowControl);
    dx.Check(IDC_LE_RESET_EUT, m_bResetEut);
}
