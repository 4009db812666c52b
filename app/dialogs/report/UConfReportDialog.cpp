/*
 * Edits the settings for report header, autosave, printing and test run, and refuses at OK an
 * autosave folder that is too long. Clicks that change what other controls may do take the values
 * and call Invalidate, and OnPaint then works out the enabled states from the check boxes and
 * m_bLocked. The header picture hangs on m_strHeaderBitmap: ShowHeaderPicture derives the user
 * bitmap flag and the preview from that name. The naming options live in the dialog object behind
 * m_pOptions; AutosaveNaming joins them with this dialog's members for the length check in OnOK.
 */
#include "app/dialogs/report/UConfReportDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/common/FolderExchange.h"
#include "app/engine/files/HeaderPicture.h"
#include "app/engine/files/PictureFile.h"
#include "app/engine/output/OutputStrings.h"
#include "app/engine/settings/AutoSaveNames.h"
#include "app/engine/settings/PathField.h"
#include "platform/dlgtemplate.h"
#include "platform/filedialog.h"
#include "platform/paths.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// Save format and print form are stored as places in their radio groups, so the order here gives
// the numbers: report 0, text 1, XML 2, HTML 3; complete 0, summary 1, failed tests 2, no annex 3.
// AutosaveNaming relies on report being 0.
const platform::DialogControl kConfReport[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 40, 150, "137", nullptr, 0},
    {kNoControlId, ControlKind::Label, 54, 9, 60, 8, "Operator:", "Bediener:", 0},
    {IDC_REPORT_OPERATOR, ControlKind::Edit, 116, 7, 150, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 54, 25, 60, 8, "Comment:", "Kommentar:", 0},
    {IDC_REPORT_COMMENT, ControlKind::Edit, 116, 23, 150, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 54, 41, 60, 8, "Auto Save Path:", "Pfad Autospeichern:", 0},
    {IDC_AUTOSAVE_PATH, ControlKind::Edit, 116, 39, 132, 12, "", nullptr, 0},
    {IDC_CHOOSE_AUTOSAVE_FOLDER, ControlKind::PushButton, 250, 39, 16, 12, "...", "...", 0},
    {IDC_HEADER_PREVIEW, ControlKind::Picture, 276, 7, 140, 40, "", nullptr, platform::DCS_IMAGEFRAME},
    {IDC_USER_BITMAP, ControlKind::CheckBox, 276, 51, 84, 10, "Userdefined Bitmap", "Benutzerdef. Bild", 0},
    {IDC_BROWSE_BITMAP, ControlKind::PushButton, 366, 49, 50, 14, "Browse...", "Suchen...", 0},
    {kNoControlId, ControlKind::GroupBox, 54, 68, 206, 142, "Autosave File Options", "Dateioptionen für Autospeichern",
     0},
    {IDC_AUTOSAVE, ControlKind::CheckBox, 62, 80, 190, 10, "Autosave File ...", "Datei automatisch speichern ...", 0},
    {IDC_SAVE_AS_REPORT, ControlKind::RadioButton, 72, 92, 180, 10, "... as Report File", "... als Messbericht",
     platform::DCS_GROUP},
    {IDC_SAVE_AS_TEXT, ControlKind::RadioButton, 72, 103, 180, 10, "... as Text File", "... als Textdatei", 0},
    {IDC_SAVE_AS_XML, ControlKind::RadioButton, 72, 114, 180, 10, "... as XML File", "... als XML Datei", 0},
    {IDC_SAVE_AS_HTML, ControlKind::RadioButton, 72, 125, 180, 10, "... as HTML File", "... als HTML Datei", 0},
    {IDC_ALSO_REPORT_FILE, ControlKind::CheckBox, 62, 138, 190, 10, "Additionally save it as Report File",
     "zusätzlich als Messbericht speichern", 0},
    {IDC_HISTORY_ONLY, ControlKind::CheckBox, 62, 150, 190, 10,
     "Update the History toolbar without generating a Report File", "Bericht Historie auch ohne Messbericht updaten",
     0},
    {IDC_ADDRESS_IN_NAME, ControlKind::CheckBox, 62, 162, 190, 10, "Use the Bluetooth address for report filename",
     "BT-Adresse für den Dateinamen verwenden", 0},
    {IDC_DEVICE_NAME_IN_NAME, ControlKind::CheckBox, 62, 174, 190, 10, "Use the device name for report filename",
     "Device Name für den Dateinamen verwenden", 0},
    {IDC_AUTOSAVE_OPTIONS, ControlKind::PushButton, 62, 189, 60, 14, "Options...", "Optionen...", 0},
    {kNoControlId, ControlKind::GroupBox, 266, 68, 150, 96, "Autosave Print Options", "Druckoptionen für Autospeichern",
     0},
    {IDC_PRINT_REPORT, ControlKind::CheckBox, 274, 80, 136, 10, "Print the generated report ...",
     "den Testbericht ausdrucken ...", 0},
    {IDC_PRINT_COMPLETE, ControlKind::RadioButton, 284, 92, 126, 10, "... completly", "... ganz", platform::DCS_GROUP},
    {IDC_PRINT_SUMMARY, ControlKind::RadioButton, 284, 103, 126, 10, "... only a summary", "... als Zusammenfassung", 0},
    {IDC_PRINT_FAILED, ControlKind::RadioButton, 284, 114, 126, 10, "... only the failed tests",
     "... nur nicht bestandene Tests", 0},
    {IDC_PRINT_NO_ANNEX, ControlKind::RadioButton, 284, 125, 126, 10, "... without annex", "... ohne Anhang", 0},
    {IDC_PRINT_ONLY_FAILED, ControlKind::CheckBox, 274, 138, 136, 10, "Print only, if any test item fails",
     "Ausruck nur, wenn mind. ein Test nicht bestanden", 0},
    {IDC_PRINT_ONLY_PASSED, ControlKind::CheckBox, 274, 150, 136, 10, "Print only, if all test item pass",
     "Ausdruck nur, wenn alle Tests bestanden", 0},
    {IDC_STOP_ON_FAILURE, ControlKind::CheckBox, 266, 170, 150, 10, "Stop tests, if one test item fails",
     "Stopp, wenn ein Testpunkt nicht bestanden wird", 0},
    {IDC_JUMP_TO_WRAPUP, ControlKind::CheckBox, 266, 182, 150, 10, "Call Wrapup if the sequence is interrupted",
     "Wrapup bei vorzeitigem Testabbruch aufrufen", 0},
    {IDC_ON_THE_FLY, ControlKind::CheckBox, 266, 194, 150, 10, "On the fly update of measurement reports",
     "On the fly Update des Messberichts", 0},
    {IDC_HIGH_UPDATE_RATE, ControlKind::CheckBox, 276, 206, 140, 10, "High update rate", "Hohe Updaterate", 0},
    {IDC_AUTOSCROLL, ControlKind::CheckBox, 276, 218, 140, 10, "Automatically scroll the report",
     "Mitlaufen des Messberichts", 0},
    {IDOK, ControlKind::DefaultPushButton, 310, 236, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 366, 236, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_REPORT, "Configure Report Settings", "Messbericht Einstellungen", 423, 257, TV_CONTROLS(kConfReport)},
};
TV_DIALOG_TEMPLATES(kDialogs);

// The built-in picture, shared without an owner: it lives as long as the program.
std::shared_ptr<const CBitmap> BuiltinHeader() {
    // The aliasing constructor with an empty owner: the pointer is set but nothing is counted, so
    // the picture is not deleted when the last copy goes. A plain shared_ptr on its address would
    // delete it.
    return std::shared_ptr<const CBitmap>(std::shared_ptr<const CBitmap>(), &builtin::HeaderPicture());
}

}  // namespace

// The options dialog is built along with this one, so AutosaveNaming can read it even if Options
// was not opened; unless its members are set, their defaults count.
UConfReportDialog::UConfReportDialog(bool locked)
    : platform::Dialog(platform::AppInstance(), IDD_CONF_REPORT),
      m_bLocked(locked),
      m_pOptions(std::make_unique<AutosaveOptionsDialog>()) {}

UConfReportDialog::~UConfReportDialog() = default;

bool UConfReportDialog::OnInitDialog() {
    UpdateData(false);
    // Runs after the load and works out the user bitmap flag anew, so a flag set without a fitting
    // picture name does not stay checked.
    ShowHeaderPicture();
    return true;
}

void UConfReportDialog::DoDataExchange(platform::DataExchange& dx) {
    // No length check here: the clicks that call UpdateData(true) must work while a folder is half
    // typed, and OnOK does the checking.
    dx.Text(IDC_REPORT_OPERATOR, m_strOperator);
    dx.Text(IDC_REPORT_COMMENT, m_strComment);
    dx.Text(IDC_AUTOSAVE_PATH, m_strAutoSavePath);
    dx.Check(IDC_USER_BITMAP, m_bUserBitmap);
    dx.Check(IDC_AUTOSAVE, m_bAutosave);
    dx.Radio(IDC_SAVE_AS_REPORT, m_nSaveFormat);
    dx.Check(IDC_ALSO_REPORT_FILE, m_bAlsoReportFile);
    dx.Check(IDC_HISTORY_ONLY, m_bHistoryOnly);
    dx.Check(IDC_ADDRESS_IN_NAME, m_bAddressInName);
    dx.Check(IDC_DEVICE_NAME_IN_NAME, m_bDeviceNameInName);
    dx.Check(IDC_PRINT_REPORT, m_bPrint);
    dx.Radio(IDC_PRINT_COMPLETE, m_nPrintForm);
    dx.Check(IDC_PRINT_ONLY_FAILED, m_bPrintOnlyFailed);
    dx.Check(IDC_PRINT_ONLY_PASSED, m_bPrintOnlyPassed);
    dx.Check(IDC_STOP_ON_FAILURE, m_bStopOnFailure);
    dx.Check(IDC_JUMP_TO_WRAPUP, m_bJumpToWrapup);
    dx.Check(IDC_ON_THE_FLY, m_bOnTheFly);
    dx.Check(IDC_HIGH_UPDATE_RATE, m_bHighUpdateRate);
    dx.Check(IDC_AUTOSCROLL, m_bAutoscroll);
}

// The operator's picture when its name says a type the picture library
// reads; otherwise the built-in one, and the box says so. A named picture
// that cannot be read shows the built-in one too, as the report would.
void UConfReportDialog::ShowHeaderPicture() {
    platform::DialogControls& c = Controls();
    // The flag follows from the name alone; what the box showed before does not count. An empty
    // name gives 0 without asking IsPictureName.
    m_bUserBitmap = !m_strHeaderBitmap.IsEmpty() && picturefile::IsPictureName(m_strHeaderBitmap.c_str()) ? 1 : 0;
    c.SetCheck(IDC_USER_BITMAP, m_bUserBitmap);
    std::shared_ptr<const CBitmap> picture;
    if (m_bUserBitmap) {
        picturefile::LibraryScope library;
        picture = picturefile::Load(m_strHeaderBitmap.c_str());
    }
    // With an unreadable file the box stays checked and the name is kept; just the preview falls
    // back.
    c.SetImage(IDC_HEADER_PREVIEW, picture ? picture : BuiltinHeader());
}

void UConfReportDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const bool open = !m_bLocked;
    for (int id : {IDC_HEADER_PREVIEW, IDC_AUTOSAVE_PATH, IDC_STOP_ON_FAILURE, IDC_USER_BITMAP, IDC_PRINT_REPORT,
                   IDC_AUTOSAVE, IDC_JUMP_TO_WRAPUP, IDC_ON_THE_FLY, IDC_BROWSE_BITMAP, IDC_CHOOSE_AUTOSAVE_FOLDER})
        c.Enable(id, open);
    // Open even when locked: the operator and comment may still change, and so may the update
    // rate.
    for (int id : {IDC_REPORT_OPERATOR, IDC_REPORT_COMMENT, IDC_HIGH_UPDATE_RATE}) c.Enable(id, true);
    c.Enable(IDC_AUTOSCROLL, open && c.GetCheck(IDC_ON_THE_FLY));

    const bool autosave = c.GetCheck(IDC_AUTOSAVE) != 0;
    for (int id : {IDC_AUTOSAVE_OPTIONS, IDC_DEVICE_NAME_IN_NAME, IDC_ADDRESS_IN_NAME}) c.Enable(id, autosave && open);
    for (int id : c.RadioGroup(IDC_SAVE_AS_REPORT)) c.Enable(id, autosave && open);
    // The two "also" options mean something only beside another format.
    const bool otherFormat = !c.GetCheck(IDC_SAVE_AS_REPORT);
    c.Enable(IDC_ALSO_REPORT_FILE, autosave && otherFormat);
    c.Enable(IDC_HISTORY_ONLY, autosave && otherFormat);

    // The lock is folded in here, so it closes the print form and both conditions just as an
    // unchecked print box does.
    const bool print = c.GetCheck(IDC_PRINT_REPORT) != 0 && open;
    for (int id : c.RadioGroup(IDC_PRINT_COMPLETE)) c.Enable(id, print);
    c.Enable(IDC_PRINT_ONLY_FAILED, print);
    c.Enable(IDC_PRINT_ONLY_PASSED, print);
}

void UConfReportDialog::OnCommand(int id) {
    platform::DialogControls& c = Controls();
    switch (id) {
        case IDC_AUTOSAVE:
        case IDC_SAVE_AS_REPORT:
        case IDC_SAVE_AS_TEXT:
        case IDC_SAVE_AS_XML:
        case IDC_SAVE_AS_HTML:
        case IDC_PRINT_REPORT:
            UpdateData(true);
            Invalidate();
            return;
        case IDC_ON_THE_FLY:
            // Before UpdateData, so that m_bAutoscroll is stored as 0 as well; the other way round
            // the member would keep a 1 for a box that OnPaint now greys.
            if (!c.GetCheck(IDC_ON_THE_FLY)) c.SetCheck(IDC_AUTOSCROLL, 0);
            UpdateData(true);
            Invalidate();
            return;
        case IDC_USER_BITMAP:
            UpdateData(true);
            // Unchecking drops the picture's name. Checking with no name does not last: the flag
            // is 1 here, and ShowHeaderPicture sets it back to 0 for the empty name, so a new
            // picture comes in through Browse.
            if (!m_bUserBitmap) m_strHeaderBitmap.Empty();
            ShowHeaderPicture();
            return;
        case IDC_BROWSE_BITMAP: BrowseHeaderPicture(); return;
        case IDC_CHOOSE_AUTOSAVE_FOLDER: ChooseAutosaveFolder(); return;
        case IDC_AUTOSAVE_OPTIONS: m_pOptions->DoModal(); return;
        default: Dialog::OnCommand(id);
    }
}

void UConfReportDialog::ChooseAutosaveFolder() {
    UpdateData(true);
    platform::FolderDialogRequest request;
    request.title = kFolderTitle;
    // An empty path means AUTOSAVE in the start-up folder. Other texts are opened where they
    // point: a path such as Reports below the start-up folder, an absolute one as it stands.
    if (m_strAutoSavePath.IsEmpty() || m_strAutoSavePath == "AUTOSAVE")
        request.initialFolder = platform::JoinPath(m_strAppDirectory.str(), "AUTOSAVE");
    else if (platform::IsAbsolutePath(m_strAutoSavePath.str()))
        request.initialFolder = platform::NativePath(m_strAutoSavePath.str());
    else  // kept relative to the start-up folder
        request.initialFolder = platform::JoinPath(m_strAppDirectory.str(), m_strAutoSavePath.str());
    std::string chosen;
    if (!platform::AskFolder(request, chosen)) return;
    const std::string kept = platform::PathRelativeTo(m_strAppDirectory.str(), chosen);
    // Measured after shortening, so a deep folder below the start-up folder can pass although its
    // full path is too long. On a refusal the edit keeps the typed path.
    if (!pathfield::Keeps(kept)) {
        pathfield::RefuseFolder(chosen);
        return;
    }
    m_strAutoSavePath = kept.c_str();
    UpdateData(false);
}

// The auto save folder is kept whole: one typed longer than the settings
// keep is refused, and the dialog stays open with it. So is one whose
// reports, saved as the dialog says, the report history could not name.
// Locked, the dialog changes nothing of those (a run refuses such a folder).
void UConfReportDialog::OnOK() {
    // Has to come first: CheckFolder and AutosaveNaming work on the members.
    if (!UpdateData(true)) return;
    platform::DataExchange dx(Controls(), true);
    dlgfolders::CheckFolder(dx, IDC_AUTOSAVE_PATH, m_strAutoSavePath);
    // The room for report names is asked after the folder itself has passed, so one refusal is
    // shown at a time, and just when autosave is on.
    if (!dx.Failed() && !m_bLocked && m_bAutosave) {
        const autosave::Naming naming = AutosaveNaming();
        if (!autosave::ReportPathsFit(naming)) dx.Refuse(IDC_AUTOSAVE_PATH, autosave::NoRoomText(naming).c_str());
    }
    if (!dx.Failed()) EndDialog(IDOK);
}

autosave::Naming UConfReportDialog::AutosaveNaming() const {
    const AutosaveOptionsDialog& options = *m_pOptions;
    autosave::Naming naming;
    naming.folder = m_strAutoSavePath.str();
    naming.startupFolder = m_strAppDirectory.str();
    naming.dailyFolders = options.m_bDailyFolders != 0;
    naming.passedPrefix = options.m_strPassedPrefix.str();
    naming.failedPrefix = options.m_strFailedPrefix.str();
    naming.deviceNamed = m_bAddressInName || m_bDeviceNameInName;
    // Suffix 1 is overwrite and adds no number; 0 counts up, so the path needs room for the
    // suffix.
    naming.numberedRepeats = options.m_nSuffixType != 1;
    // True when a report file or a history entry is asked for: format 0 or none chosen, or one of
    // the two extra boxes. XML (2) with both unchecked gives false, with the history box checked
    // true.
    naming.reportPathKept = m_nSaveFormat <= 0 || m_bAlsoReportFile || m_bHistoryOnly;
    return naming;
}

// Cancel takes the operator's picture away: the report falls back to the
// built-in one. A picture whose path is longer than the settings keep is
// refused, and the picture before stays.
void UConfReportDialog::BrowseHeaderPicture() {
    UpdateData(true);
    platform::FileDialogRequest request;
    request.save = false;
    request.title = platform::AppString(outputstr::IDS_TITLE_HEADER_PICTURE).str();
    request.filter = kPictureFilter;
    // The two MUSTEXIST flags have the file dialog turn away a typed name with no file behind it,
    // so the name taken stood for a file at that moment.
    request.flags = platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR | platform::OFN_PATHMUSTEXIST |
                    platform::OFN_FILEMUSTEXIST;
    std::string chosen;
    const bool taken = platform::AskFileName(request, chosen);
    // Tested together with taken, since a cancel must go on to clear the name below. A refusal
    // returns before the name or the preview is touched.
    if (taken && !pathfield::Keeps(chosen)) {
        pathfield::RefuseFile(chosen);
        return;
    }
    // The path is kept as chosen, not made relative as the autosave folder is.
    m_strHeaderBitmap = taken ? CString(chosen.c_str()) : CString();
    ShowHeaderPicture();
}
