/*
 * Describes the barcode settings form and moves its values to and from the public members in a
 * single exchange. The dialog reacts to no control on its own and does not interpret the values:
 * whoever opens it fills the members first and reads them after OK.
 */
#include "app/dialogs/operator/ScannerConfigDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// Must agree with the 79 characters that the header promises for m_strTitle.
constexpr int kTitleChars = 79;

// The order of the three radio rows defines m_nBarcodeContent: address 0, sequence 1, shortcut 2.
// Swapping rows would silently give stored values another meaning, whatever the ids are.
const platform::DialogControl kScannerConfig[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 40, 140, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 54, 7, 190, 52, "Barcode", "Barcode", 0},
    {IDC_BARCODE_ADDRESS, ControlKind::RadioButton, 62, 18, 170, 10, "Bluetooth adress", "Bluetooth-Adresse",
     platform::DCS_GROUP},
    {IDC_BARCODE_SEQUENCE, ControlKind::RadioButton, 62, 30, 170, 10, "Sequence name", "Sequenzname", 0},
    {IDC_BARCODE_SHORTCUT, ControlKind::RadioButton, 62, 42, 170, 10, "Shortcut name", "Shortcut-Name", 0},
    {IDC_BARCODE_PART, ControlKind::CheckBox, 54, 64, 180, 10, "Part of barcode", "Teil des Barcodes", 0},
    {kNoControlId, ControlKind::Label, 66, 79, 92, 8, "Starts at position:", "Beginnt an Position:", 0},
    {IDC_BARCODE_START, ControlKind::Edit, 160, 77, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 66, 94, 92, 8, "Number of Character:", "Anzahl Zeichen:", 0},
    {IDC_BARCODE_LENGTH, ControlKind::Edit, 160, 92, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 54, 110, 190, 28, "Titel of input dialog", "Titel des Eingabedialogs", 0},
    {IDC_BARCODE_TITLE, ControlKind::Edit, 62, 121, 174, 12, "", nullptr, 0},
    {IDC_BARCODE_WAITS, ControlKind::CheckBox, 54, 144, 190, 10, "Sequencer waits for barcode",
     "Sequenzer wartet auf Barcode", 0},
    {IDOK, ControlKind::DefaultPushButton, 140, 160, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 194, 160, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_SCANNER_CONFIG, "Barcode Reader Settings", "Einstellungen Barcodeleser", 251, 181,
     TV_CONTROLS(kScannerConfig)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

ScannerConfigDialog::ScannerConfigDialog() : platform::Dialog(platform::AppInstance(), IDD_SCANNER_CONFIG) {}

// Radio gets only the first button of the group. Start and length are exchanged whether or not the
// part box is ticked, so they count only together with m_bPartOfBarcode. Positions start at 0:
// start 2 and length 4 pick "1234" out of "AB1234XY".
void ScannerConfigDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(IDC_BARCODE_ADDRESS, m_nBarcodeContent);
    dx.Check(IDC_BARCODE_PART, m_bPartOfBarcode);
    dx.Text(IDC_BARCODE_START, m_nStartPosition);
    dx.Text(IDC_BARCODE_LENGTH, m_nLength);
    dx.Text(IDC_BARCODE_TITLE, m_strTitle);
    // Follows the Text call for the same field, whose value it limits.
    dx.MaxChars(IDC_BARCODE_TITLE, m_strTitle, kTitleChars);
    dx.Check(IDC_BARCODE_WAITS, m_bWaitsForBarcode);
}
