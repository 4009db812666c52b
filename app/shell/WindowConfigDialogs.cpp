/*
 * Answers the configuration commands that need a dialog. A method that shows one copies the record
 * into the dialog, runs it and copies the values back only when it was confirmed. True therefore
 * means the record may have changed, and false means it was left as it was. The other methods show
 * a message and report false in the same way.
 */
#include "app/shell/WindowConfigDialogs.h"

#include "app/dialogs/DefineStyleDialog.h"
#include "app/dialogs/UConfPasswordDialog.h"
#include "app/shell/ShellStrings.h"
#include "app/shell/SoftkeyDefinitionDialog.h"
#include "app/shell/WxDialogHost.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

// Returns false so that a caller can pass the result straight on and it reads like a cancelled
// dialog: the record is unchanged and there is nothing to apply.
bool NotAvailable() {
    platform::MessageBox(platform::LoadString(platform::AppInstance(), shellstr::IDS_NOT_AVAILABLE).str(), "Telvano",
                         platform::MB_OK | platform::MB_ICONINFORMATION);
    return false;
}

}  // namespace

bool WindowConfigDialogs::TextExport(TextExportRecord&) { return NotAvailable(); }
bool WindowConfigDialogs::RemotePort(RemotePortRecord&) { return NotAvailable(); }
bool WindowConfigDialogs::Barcode(BarcodeRecord&) { return NotAvailable(); }
bool WindowConfigDialogs::ShortList(ShortListRecord&, const CString&, bool) { return NotAvailable(); }
bool WindowConfigDialogs::Report(ReportRecord&, bool) { return NotAvailable(); }
bool WindowConfigDialogs::Directories(DirectoriesRecord&) { return NotAvailable(); }
bool WindowConfigDialogs::PFIndication(PFRecord&, const CString&) { return NotAvailable(); }
bool WindowConfigDialogs::AuxGpib(AuxGpibRecord&, int) { return NotAvailable(); }
bool WindowConfigDialogs::AuxSerial(AuxSerialRecord&) { return NotAvailable(); }
bool WindowConfigDialogs::LeDevice(LeDeviceRecord&) { return NotAvailable(); }
// This method and the next return nothing, so the false is dropped and only the message remains.
void WindowConfigDialogs::SequenceEditor(const CString&) { NotAvailable(); }
void WindowConfigDialogs::InstalledItems(const CStringArray&, const CStringArray&) { NotAvailable(); }

// Both texts and the activate flag come back exactly as entered; the entry is not compared with
// its repetition here.
bool WindowConfigDialogs::Password(PasswordRecord& record) {
    UConfPasswordDialog dialog;
    dialog.m_strPassword = record.entry;
    dialog.m_strRepetition = record.repetition;
    dialog.m_bActivate = record.activate;
    if (dialog.DoModal() != IDOK) return false;
    record.entry = dialog.m_strPassword;
    record.repetition = dialog.m_strRepetition;
    record.activate = dialog.m_bActivate;
    return true;
}

// The three colour parts are copied back whether or not userColour is set, so the record keeps the
// numbers even while the flag is off.
bool WindowConfigDialogs::Style(StyleRecord& record) {
    DefineStyleDialog dialog;
    dialog.m_nStyle = record.style;
    dialog.m_bUserColor = record.userColour;
    dialog.m_nRed = record.red;
    dialog.m_nGreen = record.green;
    dialog.m_nBlue = record.blue;
    if (dialog.DoModal() != IDOK) return false;
    record.style = dialog.m_nStyle;
    record.userColour = dialog.m_bUserColor;
    record.red = dialog.m_nRed;
    record.green = dialog.m_nGreen;
    record.blue = dialog.m_nBlue;
    return true;
}

// Unlike the two dialogs above, this one is run through ShowModal with a parent window, so its
// result is compared with wxID_OK rather than IDOK.
bool WindowConfigDialogs::Softkey(SoftkeyRecord& record) {
    SoftkeyDefinitionDialog dialog(wxdialoghost::InnermostWindow(m_parent));
    dialog.m_strPressedText = record.pressedText;
    dialog.m_strReleasedText = record.releasedText;
    dialog.m_nFunction = record.option;
    if (dialog.ShowModal() != wxID_OK) return false;
    record.pressedText = dialog.m_strPressedText;
    record.releasedText = dialog.m_strReleasedText;
    // A negative function is stored as 0, so the option written back is never below zero: -1
    // becomes 0, while 3 stays 3.
    record.option = dialog.m_nFunction < 0 ? 0 : dialog.m_nFunction;
    return true;
}
