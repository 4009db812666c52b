// The power step item's resources: its string table and its configuration
// dialog, in English and German.
#include "items/br/LevelStepping/LevelSteppingResources.h"

#include "items/br/LevelStepping/LevelSteppingBlocks.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace levelstepping;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds the id, the English text and the German one. The action ids are sums that
// ActionText forms again from the stored selection: STEP_ONE_DOWN is 7 + 3 = 10, directly below
// IDS_MODE_AUTO at 11, so a fifth action would collide with it. Both languages must keep the same
// number and order of %s, because one Format call serves both: the title takes the action, then
// the mode. The walk texts are phrases naming what is awaited, not whole sentences, hence the
// German accusative.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Power Step", "Bluetooth Power Step"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state!",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_NO_POWER_CONTROL, "Power Control not supported by the device!",
     "Power Control wird vom Gerät nicht unterstützt!"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_TITLE, "Power Step %s with EPC Mode %s", "Leistungsschritt %s mit EPC-Modus %s"},
    {IDS_ACTION_FIRST + STEP_TO_MAXIMUM, "to maximum", "zum Maximum"},
    {IDS_ACTION_FIRST + STEP_TO_MINIMUM, "to minimum", "zum Minimum"},
    {IDS_ACTION_FIRST + STEP_ONE_UP, "up", "hoch"},
    {IDS_ACTION_FIRST + STEP_ONE_DOWN, "down", "runter"},
    {IDS_MODE_AUTO, "auto", "auto"},
    {IDS_MODE_AUTO_ON, "auto (on)", "auto (ein)"},
    {IDS_MODE_AUTO_OFF, "auto (off)", "auto (aus)"},
    {IDS_MODE_OFF, "off", "aus"},
    {IDS_RESPONSE_ONE, "DUT response: %s", "DUT-Antwort: %s"},
    {IDS_RESPONSE_THREE, "DUT response: %s, %s, %s", "DUT-Antwort: %s, %s, %s"},
    {IDS_WALK_MAXIMUM, "the DUT at its highest power (RMAX)", "den Prüfling bei seiner größten Leistung (RMAX)"},
    {IDS_WALK_MINIMUM, "the DUT at its lowest power (RMIN)", "den Prüfling bei seiner kleinsten Leistung (RMIN)"},
    {IDS_WALK_MAXIMUM_ENHANCED, "the DUT at its highest power in every modulation (RMAX or NSUP)",
     "den Prüfling bei seiner größten Leistung in jeder Modulation (RMAX oder NSUP)"},
    {IDS_WALK_MINIMUM_ENHANCED, "the DUT at its lowest power in every modulation (RMIN or NSUP)",
     "den Prüfling bei seiner kleinsten Leistung in jeder Modulation (RMIN oder NSUP)"},
};
TV_STRING_TABLE(kStrings);

// The four numbers of an entry are x, y, width and height. Order carries meaning here: the lines
// of the mode box give the indexes stored as nEpcMode (Auto 0, Off 1), and the radios, grouped
// from IDC_TO_MAXIMUM, stand in the order of StepSelection, so Power Step Up is index 2, which is
// STEP_ONE_UP. Rearranging either list would change what already stored parameter blocks mean.
const platform::DialogControl kConfigurationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 120, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 150, 36, "Enhanced Power Control", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 22, 40, 8, "Mode:", "Modus:", 0},
    {IDC_EPC_MODE, ControlKind::ComboBox, 165, 20, 90, 40, "Auto\nOff", "Auto\nAus", 0},
    {kNoControlId, ControlKind::GroupBox, 114, 48, 150, 62, "Step", "Schritt", 0},
    {IDC_TO_MAXIMUM, ControlKind::RadioButton, 121, 59, 136, 10, "Maximum Power", "Maximale Leistung",
     platform::DCS_GROUP},
    {IDC_TO_MINIMUM, ControlKind::RadioButton, 121, 71, 136, 10, "Minimum Power", "Minimale Leistung", 0},
    {IDC_STEP_UP, ControlKind::RadioButton, 121, 83, 136, 10, "Power Step Up", "Schritt hoch", 0},
    {IDC_STEP_DOWN, ControlKind::RadioButton, 121, 95, 136, 10, "Power Step Down", "Schritt runter", 0},
    {kNoControlId, ControlKind::GroupBox, 114, 115, 150, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 121, 126, 136, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 150, 152, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 210, 152, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls plus a margin of 7: the group boxes end at 114 + 150 = 264,
// giving 271, and the buttons at 152 + 14 = 166, giving 173.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth Power Step", "Bluetooth Power Step", 271, 173,
     TV_CONTROLS(kConfigurationControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
