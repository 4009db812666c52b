// The remark item's resources: its string table and its two dialogs, in
// English and German.
#include "items/utility/Remarks/RemarksResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace remarks;
using platform::ControlKind;
using platform::kNoControlId;

// The default description should stay within 39 characters, since Remarks.cpp compares it through
// a 40-byte buffer; the texts here have 27 and 36.
const platform::StringEntry kStrings[] = {
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_NAME, "Remark", "Remark"},
    {IDS_REMARK_CAPTION, "Remark:", "Bemerkung:"},
};
TV_STRING_TABLE(kStrings);

// The radio buttons stand in the order of RemarkMode 0, 1, 2. Only the first carries DCS_GROUP,
// which makes the three one group; a control put between them must not start a new one.
const platform::DialogControl kConfigurationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 107, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 286, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 121, 18, 272, 12, "", nullptr, 0},
    {IDC_MODE_ASK, ControlKind::RadioButton, 121, 44, 272, 10, "Show dialog for user input",
     "Dialog für Benutzereingabe anzeigen", platform::DCS_GROUP},
    {IDC_MODE_HEADER, ControlKind::RadioButton, 121, 57, 272, 10,
     "No dialog, show text as header in the measurement report ",
     "Kein Dialog, Text als Überschrift im Messprotokoll anzeigen", 0},
    {IDC_MODE_REMARK, ControlKind::RadioButton, 121, 70, 272, 10,
     "No dialog, show text behind the header \"Remark\"",
     "Kein Dialog, Text hinter der Überschrift \"Bemerkung\" anzeigen", 0},
    {IDOK, ControlKind::DefaultPushButton, 290, 100, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 350, 100, 50, 14, "Cancel", "Abbrechen", 0},
};

// The prompt label is empty here because RemarksDialog fills it when the dialog opens. "Skip" has
// the id IDCANCEL, so DoModal does not return IDOK and EvaluateResult stores nothing.
const platform::DialogControl kOperatorControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 87, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 306, 66, "", nullptr, 0},
    {IDC_PROMPT, ControlKind::Label, 121, 16, 292, 20, "", nullptr, platform::DCS_CENTER},
    {kNoControlId, ControlKind::Label, 121, 42, 40, 8, "Remarks:", "Bemerkungen:", 0},
    {IDC_REMARK, ControlKind::Edit, 165, 40, 248, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 310, 80, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 370, 80, 50, 14, "Skip", "Überspringen", 0},
};

// Each size leaves a margin of 7 to the right of and below the outermost controls: 114 + 286 + 7 =
// 407 and 100 + 14 + 7 = 121 for the configuration, 114 + 306 + 7 = 427 and 80 + 14 + 7 = 101 for
// the operator. Move a border control and the size has to follow.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Remark Configuration", "Konfiguration Bemerkungen", 407, 121,
     TV_CONTROLS(kConfigurationControls)},
    {IDD_OPERATOR, "User Input", "Benutzereingabe", 427, 101, TV_CONTROLS(kOperatorControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
