/*
 * Runs two kinds of editing side by side. The general settings travel between controls and public
 * members through DoDataExchange, while the shortcut list and its two entry fields are read
 * straight from the controls by the handlers. The section number joins both: Update and Delete
 * first run UpdateData(true), so that m_nActiveIniSection matches the field before the file is
 * written, and afterwards refill the list from the file. Enabled states are set in OnPaint, which
 * is why a change of mode ends in Invalidate.
 */
#include "app/dialogs/operator/ListBoxConfigDialog.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/sequence/SequenceFileDialog.h"
#include "app/dialogs/operator/ShortListStrings.h"
#include "app/engine/files/SequenceFiles.h"
#include "app/engine/files/ShortListFile.h"
#include "app/engine/settings/PathField.h"
#include "app/dialogs/operator/RunControlStrings.h"
#include "platform/dlgtemplate.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// Each row gives id, kind, position, size, English and German text, and flags. DCS_GROUP opens a
// radio group, and the stored value is the button's place within it, so a button inserted before
// "Medium" would change the meaning of saved font sizes. The names list is sorted, so its row
// numbers say nothing about the order in the file; the handlers work with the row's text.
const platform::DialogControl kListBoxConfig[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 40, 60, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 54, 7, 170, 60, "Sequence Listbox", "Sequenz Listbox", 0},
    {IDC_LIST_FILE_NAMES, ControlKind::RadioButton, 62, 19, 158, 10, "Shows Sequence Filenames directly",
     "Zeigt die Sequenz-Dateinamen direkt", platform::DCS_GROUP},
    {IDC_LIST_SHORTCUTS, ControlKind::RadioButton, 62, 31, 158, 10, "Uses the file entries of SHORTCUT.INI",
     "Verwendet die Einträge der Datei SHORTCUT.INI", 0},
    {kNoControlId, ControlKind::Label, 62, 48, 90, 8, "Section (PHONELISTx]:", "Sektion (PHONELISTx]:", 0},
    {IDC_LIST_SECTION, ControlKind::Edit, 156, 46, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 230, 7, 160, 32, "Title of the User Input Dialog",
     "Titel des Benutzer-Eingabedialogs", 0},
    {IDC_USER_DIALOG_TITLE, ControlKind::Edit, 238, 19, 144, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 230, 43, 160, 24, "Font size", "Schriftgröße", 0},
    {IDC_FONT_NORMAL, ControlKind::RadioButton, 238, 53, 46, 10, "Normal", "Normal", platform::DCS_GROUP},
    {IDC_FONT_MEDIUM, ControlKind::RadioButton, 286, 53, 46, 10, "Medium", "Mittel", 0},
    {IDC_FONT_BIG, ControlKind::RadioButton, 334, 53, 46, 10, "Big", "Groß", 0},
    {IDC_WAITS_FOR_USER, ControlKind::CheckBox, 54, 73, 200, 10, "Sequencer waits for user input",
     "Sequenzer wartet auf Benutzereingabe", 0},
    {kNoControlId, ControlKind::Label, 54, 90, 70, 8, "Title of level 1:", "Titel der Ebene 1:", 0},
    {IDC_LEVEL_TITLES[0], ControlKind::Edit, 126, 88, 120, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 54, 106, 70, 8, "Title of level 2:", "Titel der Ebene 2:", 0},
    {IDC_LEVEL_TITLES[1], ControlKind::Edit, 126, 104, 120, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 54, 122, 70, 8, "Title of level 3:", "Titel der Ebene 3:", 0},
    {IDC_LEVEL_TITLES[2], ControlKind::Edit, 126, 120, 120, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 140, 383, 104, "Shortcut and the related Sequence",
     "Shortcut und die zugehörige Sequenz", 0},
    {IDC_SHORTCUT_NAMES, ControlKind::ListBox, 15, 152, 150, 84, "", nullptr, platform::DCS_SORT},
    {kNoControlId, ControlKind::Label, 173, 152, 100, 8, "Shortcut:", "Shortcut:", 0},
    {IDC_SHORTCUT_NAME, ControlKind::Edit, 173, 162, 150, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 173, 180, 100, 8, "Sequence:", "Sequenz:", 0},
    {IDC_SHORTCUT_SEQUENCE, ControlKind::Edit, 173, 190, 150, 12, "", nullptr, 0},
    {IDC_PICK_SEQUENCE, ControlKind::PushButton, 327, 190, 16, 12, "...", "...", 0},
    {IDC_SHORTCUT_UPDATE, ControlKind::PushButton, 173, 214, 60, 14, "Update...", "Aktualisieren...", 0},
    {IDC_SHORTCUT_DELETE, ControlKind::PushButton, 239, 214, 60, 14, "Delete...", "Löschen...", 0},
    {IDOK, ControlKind::DefaultPushButton, 340, 250, 50, 14, "OK", "OK", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_LISTBOX_CONFIG, "Sequence Listbox / Shortcut Configuration", "Sequenz Listbox  / Shortcuts Konfiguration", 397,
     271, TV_CONTROLS(kListBoxConfig)},
};
TV_DIALOG_TEMPLATES(kDialogs);

// The loaded string is the format and the caller's texts are only arguments, so a percent sign in
// a key or path prints as it stands. Both texts are passed each time; a format with a single %s
// leaves the second unused.
void ShowMessage(UINT id, const CString& first, const CString& second = CString()) {
    CString text;
    text.Format(platform::LoadString(platform::AppInstance(), id).c_str(), first.c_str(), second.c_str());
    platform::MessageBox(text.str(), "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

}  // namespace

// Takes only what the user cannot edit here. The editable settings are public members, to be
// filled in before the dialog is shown.
ListBoxConfigDialog::ListBoxConfigDialog(const CString& shortcutIni, bool barcodePrompt)
    : platform::Dialog(platform::AppInstance(), IDD_LISTBOX_CONFIG),
      m_strShortcutIni(shortcutIni),
      m_bBarcodePrompt(barcodePrompt) {}

// One list of calls serves both directions, loading the controls and saving them. Each MaxChars
// comes right after the Text call for the same control, since it checks the value that call has
// just moved. The shortcut name and sequence fields are left out on purpose of the exchange: they
// belong to an entry, not to the settings.
void ListBoxConfigDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(IDC_LIST_FILE_NAMES, m_nSequenceListMode);
    dx.Text(IDC_LIST_SECTION, m_nActiveIniSection);
    dx.Text(IDC_USER_DIALOG_TITLE, m_strUserDialogTitle);
    dx.MaxChars(IDC_USER_DIALOG_TITLE, m_strUserDialogTitle, kTitleMax);
    dx.Radio(IDC_FONT_NORMAL, m_nUserDialogFontSize);
    dx.Check(IDC_WAITS_FOR_USER, m_bWaitsForUser);
    for (int level = 0; level < 3; ++level) {
        dx.Text(IDC_LEVEL_TITLES[level], m_strLevelTitle[level]);
        dx.MaxChars(IDC_LEVEL_TITLES[level], m_strLevelTitle[level], kTitleMax);
    }
}

// The base class goes first, so the controls are set up before the list is filled for the current
// section. Invalidate then brings OnPaint to set the enabled states.
bool ListBoxConfigDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    FillList(m_nActiveIniSection);
    Invalidate();
    return true;
}

// Derives the enabled states afresh from the shortcuts radio button itself, not from
// m_nSequenceListMode, which still holds the value of the last exchange while the user clicks. The
// wait option depends only on the barcode prompt.
void ListBoxConfigDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const bool shortcuts = c.GetCheck(IDC_LIST_SHORTCUTS) != 0;
    for (int id : {IDC_SHORTCUT_NAMES, IDC_SHORTCUT_NAME, IDC_SHORTCUT_SEQUENCE, IDC_SHORTCUT_UPDATE,
                   IDC_SHORTCUT_DELETE})
        c.Enable(id, shortcuts);
    c.Enable(IDC_WAITS_FOR_USER, !m_bBarcodePrompt);
}

// The two mode buttons need no more than a repaint. Ids not listed, OK among them, must reach the
// base class.
void ListBoxConfigDialog::OnCommand(int id) {
    switch (id) {
        case IDC_LIST_FILE_NAMES:
        case IDC_LIST_SHORTCUTS: Invalidate(); return;
        case IDC_SHORTCUT_UPDATE: UpdateEntry(); return;
        case IDC_SHORTCUT_DELETE: DeleteEntry(); return;
        case IDC_PICK_SEQUENCE: PickSequence(); return;
        default: Dialog::OnCommand(id);
    }
}

void ListBoxConfigDialog::OnSelChange(int id) {
    if (id != IDC_SHORTCUT_NAMES) return;
    platform::DialogControls& c = Controls();
    const int row = c.GetCurSel(IDC_SHORTCUT_NAMES);
    if (row < 0) return;
    // Reads the section from its field because the member may lag behind: after typing 3 the list
    // already shows PHONELIST3, and the sequence has to come from there too.
    const int list = std::atoi(c.GetText(IDC_LIST_SECTION).c_str());
    c.SetText(IDC_SHORTCUT_SEQUENCE,
              shortlist::SequenceOf(m_strShortcutIni, list, c.GetRowText(IDC_SHORTCUT_NAMES, row)).c_str());
}

void ListBoxConfigDialog::OnEditChange(int id) {
    if (id != IDC_LIST_SECTION) return;
    const CString text = Controls().GetText(IDC_LIST_SECTION);
    // An empty field is a passing state while a number is being replaced. Without this return atoi
    // would give 0 and the list would jump to section 0.
    if (text.IsEmpty()) return;
    FillList(std::atoi(text.c_str()));
    Invalidate();
}

// Replaces all rows, so a selection is lost; callers that need the selected key must read it
// before this call.
void ListBoxConfigDialog::FillList(int list) {
    platform::DialogControls& c = Controls();
    c.ResetContent(IDC_SHORTCUT_NAMES);
    for (const CString& key : shortlist::ListKeys(m_strShortcutIni, list)) c.AddString(IDC_SHORTCUT_NAMES, key.c_str());
}

// Adds an entry or changes one. The checks on key, name and length all come before StoreEntry, so
// a refused entry leaves the file as it was and the typed text in its fields for correction.
void ListBoxConfigDialog::UpdateEntry() {
    if (!UpdateData(true)) return;
    platform::DialogControls& c = Controls();
    // A typed key is cut to 39 characters. If nothing was typed, the selected row names the entry
    // to change; with neither, there is nothing to do.
    CString key = c.GetText(IDC_SHORTCUT_NAME).Left(kShortcutNameMax);
    if (key.IsEmpty()) {
        const int row = c.GetCurSel(IDC_SHORTCUT_NAMES);
        if (row < 0) return;
        key = c.GetRowText(IDC_SHORTCUT_NAMES, row);
    }
    const CString name = c.GetText(IDC_SHORTCUT_SEQUENCE);
    // The key becomes a line of the file and the name a file of the
    // sequence folder: neither may reach beyond its place. The name is kept
    // whole or refused, never cut to another file's.
    if (!shortlist::IsPlainIniKey(key)) {
        ShowMessage(runctlstr::IDS_NOT_A_SEQUENCE_KEY, key);
        return;
    }
    // An empty name passes over the file-name test and goes on to StoreEntry.
    if (!name.IsEmpty() && !shortlist::IsPlainFileName(name)) {
        ShowMessage(runctlstr::IDS_NOT_A_SEQUENCE_NAME, name);
        return;
    }
    if (!pathfield::Keeps(name.str())) {
        pathfield::RefuseSequenceName(name.str());
        return;
    }
    if (!shortlist::StoreEntry(m_strShortcutIni, m_nActiveIniSection, key, name)) {
        ShowMessage(shortliststr::IDS_SHORTCUT_WRITE_ERROR, m_strShortcutIni);
        return;
    }
    FillList(m_nActiveIniSection);
    // Emptying the name field lets the next Update fall back to the selected row instead of
    // writing this key again.
    c.SetText(IDC_SHORTCUT_NAME, "");
    Invalidate();
}

void ListBoxConfigDialog::DeleteEntry() {
    platform::DialogControls& c = Controls();
    const int row = c.GetCurSel(IDC_SHORTCUT_NAMES);
    if (row < 0) return;
    if (!UpdateData(true)) return;
    // Must be read before FillList empties the list.
    const CString key = c.GetRowText(IDC_SHORTCUT_NAMES, row);
    std::string reason;
    if (shortlist::DeleteEntry(m_strShortcutIni, m_nActiveIniSection, key, &reason) != shortlist::DeleteOutcome::Deleted)
        ShowMessage(shortliststr::IDS_SHORTCUT_DELETE_ERROR, m_strShortcutIni, CString(reason));
    // Runs after a failed deletion as well, so the list shows what the file really holds.
    FillList(m_nActiveIniSection);
    Invalidate();
}

CString ListBoxConfigDialog::SequenceFolder() const {
    // The main window knows the folder; without one, Shortcut.ini lies in it.
    if (const LRESULT folder = platform::SendToMainWindow(WM_TV_GET_SEQUENCE_DIRECTORY))
        return reinterpret_cast<const char*>(folder);
    // A bare file name has no folder part; the current directory "." then takes its place, so that
    // the file dialog and the comparison in PickSequence get a path.
    const std::string folder = platform::SplitPath(m_strShortcutIni.str()).folder;
    return folder.empty() ? CString(".") : CString(folder.c_str());
}

// The sequence file dialog, in the folder whose sequences the list names.
// An entry names a file of that folder by its name without ".SEQ", as the
// file is spelled: a file of another folder, or one that is no sequence
// file, is refused.
void ListBoxConfigDialog::PickSequence() {
    const CString folder = SequenceFolder();
    std::string path;
    if (!seqfiles::AskSequenceFile(seqfiles::SequenceFileUse::Choose, folder.str(), path)) return;
    const platform::FolderAndName chosen = platform::SplitPath(path);
    // With an error code, equivalent() does not throw but returns false when a folder cannot be
    // examined, which leads to the same refusal as a wrong folder. It compares the folders
    // themselves, so two spellings of one folder match.
    std::error_code error;
    if (!seqfiles::IsSequenceFileName(chosen.name) ||
        !std::filesystem::equivalent(platform::ResolvePath(chosen.folder.empty() ? "." : chosen.folder),
                                     platform::ResolvePath(folder.str()), error)) {
        ShowMessage(shortliststr::IDS_SEQUENCE_NOT_IN_FOLDER, CString(path.c_str()), folder);
        return;
    }
    // Fills the field only; the entry reaches the file with Update.
    Controls().SetText(IDC_SHORTCUT_SEQUENCE, seqfiles::SequenceNameOfFile(chosen.name).c_str());
}
