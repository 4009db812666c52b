/*
 * Prompts for one barcode and leaves it in m_strCode. The caption is stored by the constructor and
 * applied in OnInitDialog, as the window does not exist any earlier.
 */
#include "app/dialogs/operator/ScannerInputDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;

// Upper limit for the scanned text, applied in DoDataExchange.
constexpr int kCodeChars = 255;

// No Cancel button: a scanner ends its text with Enter, and Escape cancels.
const platform::DialogControl kScannerInput[] = {
    {IDC_SCANNER_CODE, ControlKind::Edit, 7, 7, 186, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 143, 24, 50, 14, "OK", "OK", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_SCANNER_INPUT, "Scanner Code", "Scanner Code", 200, 45, TV_CONTROLS(kScannerInput)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

// A null caption becomes an empty one, which OnInitDialog treats as none given.
ScannerInputDialog::ScannerInputDialog(const char* caption)
    : platform::Dialog(platform::AppInstance(), IDD_SCANNER_INPUT), m_strCaption(caption ? caption : "") {}

bool ScannerInputDialog::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    // Without a caption of its own the window keeps the template's "Scanner Code".
    if (!m_strCaption.IsEmpty()) Controls().SetCaption(m_strCaption.c_str());
    // A scanner types like a keyboard, so the field needs the focus before the first character
    // arrives.
    GotoDlgCtrl(IDC_SCANNER_CODE);
    return true;
}

void ScannerInputDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_SCANNER_CODE, m_strCode);
    dx.MaxChars(IDC_SCANNER_CODE, m_strCode, kCodeChars);
}
