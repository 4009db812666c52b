/*
 * Offers the naming choices for autosaved reports and moves them between its controls and five
 * members. DoDataExchange does the whole transfer in both directions and refuses a prefix that is
 * too long. The report settings dialog holds one object of this type across several openings and
 * reads the members directly, so they must hold accepted values whenever the window is closed.
 */
#include "app/dialogs/report/AutosaveOptionsDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// Both prefixes share this limit: 11 characters pass, 12 are refused.
constexpr int kPrefixChars = 11;

// The place of a radio button in its group is the value stored, so the order within the two pairs
// matters: with the divider 0 and digits 1, increment 0 and overwrite 1. DCS_GROUP on the first
// button of a pair starts a new count.
const platform::DialogControl kAutosaveOptions[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 40, 120, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 54, 7, 200, 140, "Filename Generation", "Dateinamengenerierung", 0},
    {kNoControlId, ControlKind::GroupBox, 62, 18, 184, 42, "Prefix", "Prefix", 0},
    {kNoControlId, ControlKind::Label, 70, 30, 78, 8, "Passed Tests:", "Bestandene Tests:", 0},
    {IDC_PASSED_PREFIX, ControlKind::Edit, 150, 28, 88, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 70, 44, 78, 8, "Failed Tests:", "Nicht bestandene Tests:", 0},
    {IDC_FAILED_PREFIX, ControlKind::Edit, 150, 42, 88, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 62, 64, 184, 34, "DUT Serialnumber", "Geräteseriennummer", 0},
    {IDC_SERIAL_WITH_DIVIDER, ControlKind::RadioButton, 70, 74, 170, 10, "Including Divider (\"12345678-123456-1\")",
     "Trennzeichen einschliessen (\"12345678-123456-1\")", platform::DCS_GROUP},
    {IDC_SERIAL_DIGITS_ONLY, ControlKind::RadioButton, 70, 85, 170, 10, "Only Digits (\"123456781234561\")",
     "Nur Ziffern zulassen (\"123456781234561\")", 0},
    {kNoControlId, ControlKind::GroupBox, 62, 101, 184, 38, "Suffix for Repeated Tests", "Suffix bei erneutem Test", 0},
    {IDC_SUFFIX_INCREMENT, ControlKind::RadioButton, 70, 112, 170, 10, "Increment (\"_1, _2, _3, ...\")",
     "Inkrementieren (\"_1, _2, _3, ...\")", platform::DCS_GROUP},
    {IDC_SUFFIX_OVERWRITE, ControlKind::RadioButton, 70, 124, 170, 10, "Overwrite Report", "Bericht überschreiben", 0},
    {IDC_DAILY_FOLDERS, ControlKind::CheckBox, 54, 152, 200, 10, "Store the files in subdirectories on a daily base",
     "Dateien tageweise in Unterverzeichnissen speichern", 0},
    {IDOK, ControlKind::DefaultPushButton, 204, 168, 50, 14, "OK", "OK", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_AUTOSAVE_OPTIONS, "Additional Options", "Zusätzliche Optionen", 261, 189, TV_CONTROLS(kAutosaveOptions)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

AutosaveOptionsDialog::AutosaveOptionsDialog() : platform::Dialog(platform::AppInstance(), IDD_AUTOSAVE_OPTIONS) {
    // Names the members that DoDataExchange fills; a member added there belongs in this list too,
    // or it would be left out of what Escape brings back.
    KeepUnlessOk(m_strPassedPrefix, m_strFailedPrefix, m_nSerialNoFormat, m_nSuffixType, m_bDailyFolders);
}

void AutosaveOptionsDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_PASSED_PREFIX, m_strPassedPrefix);
    // The check follows the transfer of its own field, so it measures the text just taken.
    dx.MaxChars(IDC_PASSED_PREFIX, m_strPassedPrefix, kPrefixChars);
    dx.Text(IDC_FAILED_PREFIX, m_strFailedPrefix);
    dx.MaxChars(IDC_FAILED_PREFIX, m_strFailedPrefix, kPrefixChars);
    dx.Radio(IDC_SERIAL_WITH_DIVIDER, m_nSerialNoFormat);
    dx.Radio(IDC_SUFFIX_INCREMENT, m_nSuffixType);
    dx.Check(IDC_DAILY_FOLDERS, m_bDailyFolders);
}
