/*
 * Edits three command lines, a working folder and a search text, held in public members that the
 * opener fills before DoModal and reads back after OK. DoDataExchange moves them between members
 * and controls. Each browse button runs the same round: controls into members, a file or folder
 * dialog, the changed members back into the controls. The members are therefore current only just
 * after an UpdateData(true), while OnPaint reads the check box itself.
 */
#include "app/dialogs/ports/UConfBTLEExtAppDialog.h"

#include <string>

#include "app/dialogs/common/FolderExchange.h"
#include "app/dialogs/ports/LeCommandLines.h"
#include "app/dialogs/ports/PortDialogIds.h"
#include "platform/filedialog.h"
#include "platform/strtable.h"

namespace {

using namespace portids;
using platform::ControlKind;
using platform::kNoControlId;

// Texts as long as the settings' fields hold (their last character ends them).
constexpr int kCommandChars = 255;

// Each entry gives ID, kind, x, y, width, height, English text, German text and style. The three
// command rows and the folder row repeat at a step of 26: edits at y 17, 43, 69 and 95, each with
// its browse button at x 261.
const platform::DialogControl kLeExternal[] = {
    {kNoControlId, ControlKind::Label, 7, 7, 120, 8, "TX Test mode", "TX Testmodus", 0},
    {IDC_LE_TX_COMMAND, ControlKind::Edit, 7, 17, 250, 12, "", nullptr, 0},
    {IDC_LE_TX_BROWSE, ControlKind::PushButton, 261, 17, 20, 12, "...", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 33, 120, 8, "RX Test mode", "RX Testmodus", 0},
    {IDC_LE_RX_COMMAND, ControlKind::Edit, 7, 43, 250, 12, "", nullptr, 0},
    {IDC_LE_RX_BROWSE, ControlKind::PushButton, 261, 43, 20, 12, "...", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 59, 120, 8, "Test end", "Testende", 0},
    {IDC_LE_END_COMMAND, ControlKind::Edit, 7, 69, 250, 12, "", nullptr, 0},
    {IDC_LE_END_BROWSE, ControlKind::PushButton, 261, 69, 20, 12, "...", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 85, 120, 8, "Directory", "Verzeichnis", 0},
    {IDC_LE_DIRECTORY, ControlKind::Edit, 7, 95, 250, 12, "", nullptr, 0},
    {IDC_LE_DIRECTORY_BROWSE, ControlKind::PushButton, 261, 95, 20, 12, "...", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 113, 274, 8, "Parameter: Channel <ch>, Pattern <pattern>, Length <length>",
     "Parameter: Kanal <ch>, Muster <pattern>, Länge <length>", 0},
    {IDC_LE_SEARCH_ACTIVE, ControlKind::CheckBox, 7, 127, 120, 18, "Enable searchpattern\nfor received packets:",
     "Suchmuster für empfangene\nPakete aktivieren:", 0},
    {IDC_LE_SEARCH_PATTERN, ControlKind::Edit, 131, 130, 150, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 290, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 290, 24, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls plus a margin of 7: the buttons end at 290 + 50 = 340, giving
// 347, and the check box ends at 127 + 18 = 145, giving 152.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_LE_EXTERNAL, "Configuration Low Energy Commands (external Application)",
     "Konfiguration Low Energy Befehle (externe Anwendung)", 347, 152, TV_CONTROLS(kLeExternal)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UConfBTLEExtAppDialog::UConfBTLEExtAppDialog() : platform::Dialog(platform::AppInstance(), IDD_CONF_LE_EXTERNAL) {}

void UConfBTLEExtAppDialog::DoDataExchange(platform::DataExchange& dx) {
    // On saving, Text fills the member and the check after it tests that new value, so each pair
    // must stay in this order. The folder has a check of its own instead of the length limit.
    dx.Text(IDC_LE_TX_COMMAND, m_strTxCommand);
    dx.MaxChars(IDC_LE_TX_COMMAND, m_strTxCommand, kCommandChars);
    dx.Text(IDC_LE_RX_COMMAND, m_strRxCommand);
    dx.MaxChars(IDC_LE_RX_COMMAND, m_strRxCommand, kCommandChars);
    dx.Text(IDC_LE_END_COMMAND, m_strTestEndCommand);
    dx.MaxChars(IDC_LE_END_COMMAND, m_strTestEndCommand, kCommandChars);
    dx.Text(IDC_LE_DIRECTORY, m_strDirectory);
    dlgfolders::CheckFolder(dx, IDC_LE_DIRECTORY, m_strDirectory);
    dx.Text(IDC_LE_SEARCH_PATTERN, m_strSearchPattern);
    dx.MaxChars(IDC_LE_SEARCH_PATTERN, m_strSearchPattern, kCommandChars);
    dx.Check(IDC_LE_SEARCH_ACTIVE, m_bSearchActive);
}

void UConfBTLEExtAppDialog::OnPaint() {
    // Reads the control and not m_bSearchActive, which still holds the old state until the next
    // UpdateData(true). A click on the check box only invalidates, and the repaint then greys or
    // frees the pattern field.
    Controls().Enable(IDC_LE_SEARCH_PATTERN, Controls().GetCheck(IDC_LE_SEARCH_ACTIVE) != 0);
}

void UConfBTLEExtAppDialog::OnCommand(int id) {
    CString chosen;
    switch (id) {
        case IDC_LE_SEARCH_ACTIVE: Invalidate(); return;
        case IDC_LE_TX_BROWSE:
            // UpdateData(true) comes first because UpdateData(false) below rewrites every field
            // from the members, and text typed since the last exchange would be lost. If a check
            // refuses a value, the file dialog does not open; if the user cancels, the line stays
            // as typed.
            if (!UpdateData(true) || !ChooseProgram(lecmd::TxProgram(m_strTxCommand), chosen)) return;
            // The new line is built from the chosen program alone, so arguments typed into the old
            // line are not carried over.
            m_strTxCommand = lecmd::TxLine(chosen);
            break;
        case IDC_LE_RX_BROWSE:
            if (!UpdateData(true) || !ChooseProgram(lecmd::RxProgram(m_strRxCommand), chosen)) return;
            m_strRxCommand = lecmd::RxLine(chosen);
            break;
        case IDC_LE_END_BROWSE:
            if (!UpdateData(true) || !ChooseProgram(lecmd::EndProgram(m_strTestEndCommand), chosen)) return;
            m_strTestEndCommand = lecmd::EndLine(chosen);
            break;
        case IDC_LE_DIRECTORY_BROWSE:
            if (!UpdateData(true)) return;
            // A cancelled folder choice still goes on to UpdateData(false), which then only puts
            // back the values just read.
            ChooseFolder();
            break;
        default: Dialog::OnCommand(id); return;
    }
    UpdateData(false);
    Invalidate();
}

bool UConfBTLEExtAppDialog::ChooseProgram(const CString& initial, CString& chosen) {
    platform::FileDialogRequest request;
    request.save = false;
    request.defaultExtension = "sh";
    request.fileName = initial.str();
    // Pairs of label and pattern separated by "|", with "||" ending the list.
    request.filter = "Shell scripts (*.sh)|*.sh|Programs (*)|*|All Files (*.*)|*||";
    // OFN_NOCHANGEDIR keeps the process's current directory where it was, whatever folder the user
    // browses to.
    request.flags = platform::OFN_FILEMUSTEXIST | platform::OFN_PATHMUSTEXIST | platform::OFN_HIDEREADONLY |
                    platform::OFN_NOCHANGEDIR;
    std::string path;
    if (!platform::AskFileName(request, path)) return false;
    // Written only on success; after a cancel the caller's string is untouched.
    chosen = path.c_str();
    return true;
}

void UConfBTLEExtAppDialog::ChooseFolder() {
    platform::FolderDialogRequest request;
    request.title = "Pick a folder, any folder:";
    request.initialFolder = m_strDirectory.str();
    std::string folder;
    // An empty folder counts as a cancel, so neither the directory nor the command lines change.
    if (!platform::AskFolder(request, folder) || folder.empty()) return;
    const CString chosen(folder.c_str());
    m_strDirectory = chosen;
    // All three lines move together with the directory, so that the programs and the working
    // folder keep matching after one choice.
    m_strTxCommand = lecmd::MoveToFolder(m_strTxCommand, chosen);
    m_strRxCommand = lecmd::MoveToFolder(m_strRxCommand, chosen);
    m_strTestEndCommand = lecmd::MoveToFolder(m_strTestEndCommand, chosen);
}
