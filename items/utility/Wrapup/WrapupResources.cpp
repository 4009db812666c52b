// The end-of-sequence item's resources: its string table and its two
// dialogs, in English and German.
#include "items/utility/Wrapup/WrapupResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace wrapup;
using platform::ControlKind;
using platform::kNoControlId;

// Each row holds an id, the English text and the German text. Both texts need the same
// placeholders in the same order, because the report code passes one argument list whichever
// language is chosen: IDS_SERIAL_LINE takes a string, IDS_RESULT two integers, IDS_RESULT_WITH_NAN
// three and IDS_EXECUTION_TIME four. A run of 3723004 ms, for example, fills the last one as
// 01:02:03.004.
const platform::StringEntry kStrings[] = {
    {IDS_RESULT_CAPTION, "Result:", "Ergebnis:"},
    {IDS_RESULT, "%i Tests passed / %i Tests failed", "%i Tests bestanden / %i Tests nicht bestanden"},
    {IDS_SERIAL_LINE, "MS Serial Number: %s", "MS Seriennummer: %s"},
    {IDS_EXECUTION_SECONDS, "(Execution Time: %2.1f Seconds)", "(Ausführungszeit: %2.1f Sekunden)"},
    {IDS_SERIAL_CAPTION, "MS Serial Number:", "MS Seriennummer:"},
    {IDS_PASSED_CAPTION, "Tests passed", "Tests bestanden"},
    {IDS_FAILED_CAPTION, "Tests failed", "Tests nicht bestanden"},
    {IDS_NAN_CAPTION, "Tests with NANs", "Tests mit NANs"},
    {IDS_RESULT_WITH_NAN, "%i Tests passed / %i failed / %i with NAN",
     "%i Tests bestanden / %i nicht bestanden / %i mit NAN"},
    {IDS_EXECUTION_CAPTION, "Execution Time", "Ausführungszeit"},
    {IDS_EXECUTION_TIME, "(Execution Time: %02i:%02i:%02i.%03i)", "(Ausführungszeit: %02i:%02i:%02i.%03i)"},
    {IDS_SECONDS_RANGE, "Please insert a number between 1 and 60.",
     "Bitte geben Sie eine Zahl zwischen 1 und 60 ein."},
    {IDS_WALK_TEST_MODE_LEFT, "the tester to leave test mode (a state other than TEST)",
     "das Verlassen des Testmodus durch den Tester (einen anderen Zustand als TEST)"},
};
TV_STRING_TABLE(kStrings);

// The four numbers are x, y, width and height: the group box ends at 114 + 126 = 240, which leaves
// a margin of 7 in the dialog's width of 247. The label beside the seconds has its own id because
// the dialog enables and disables it together with the field.
const platform::DialogControl kConfigurationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 97, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 126, 74, "", nullptr, 0},
    {IDC_AUTOSAVE, ControlKind::CheckBox, 121, 17, 115, 10, "Start Autosave Procedures",
     "Autosave Prozeduren starten", 0},
    {IDC_NAN_AS_FAILED, ControlKind::CheckBox, 121, 31, 115, 10, "Consider NANs as failed tests",
     "NANs als Fehler rechnen", 0},
    {IDC_AUTO_CLOSE, ControlKind::CheckBox, 121, 45, 115, 10, "Dialog closes automatically",
     "Dialog schließt automatisch", 0},
    {IDC_AFTER_LABEL, ControlKind::Label, 131, 62, 50, 8, "after (Sec):", "nach (Sek):", 0},
    {IDC_SECONDS, ControlKind::Edit, 185, 60, 40, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 121, 90, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 186, 90, 50, 14, "Cancel", "Abbrechen", 0},
};

// The counts sit in read-only fields that the dialog's data exchange fills, so the user cannot
// alter them. "Proceed" is the sole button, and the item ignores how the dialog ended.
const platform::DialogControl kInformationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 80, "9001", nullptr, 0},
    {kNoControlId, ControlKind::Label, 114, 14, 80, 10, "Tests passed:", "Tests bestanden:", 0},
    {IDC_PASSED, ControlKind::Edit, 200, 12, 50, 12, "", nullptr, platform::DCS_READONLY | platform::DCS_CENTER},
    {kNoControlId, ControlKind::Label, 114, 34, 80, 10, "Tests failed:", "Tests nicht bestanden:", 0},
    {IDC_FAILED, ControlKind::Edit, 200, 32, 50, 12, "", nullptr, platform::DCS_READONLY | platform::DCS_CENTER},
    {kNoControlId, ControlKind::Label, 114, 54, 80, 10, "Tests with \"NAN\":", "Tests mit \"NAN\":", 0},
    {IDC_NAN, ControlKind::Edit, 200, 52, 50, 12, "", nullptr, platform::DCS_READONLY | platform::DCS_CENTER},
    {IDOK, ControlKind::DefaultPushButton, 7, 96, 243, 14, "Proceed", "Fortfahren", 0},
};

// The ids here are the ones the two dialog constructors pass to their base, and the control ids
// are the ones their data exchange uses; both have to stay in step.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Configure Test End", "Test End konfigurieren", 247, 111,
     TV_CONTROLS(kConfigurationControls)},
    {IDD_INFORMATION, "Info Dialog", "Info Dialog", 257, 117, TV_CONTROLS(kInformationControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
