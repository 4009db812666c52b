// The low-energy connection setup's resources: its string table and its
// configuration dialog, in English and German.
#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishResources.h"

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowlinkestablish;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds an id, the English text and the German text. Several texts are formats whose
// arguments myTestItem passes by position, so both languages must keep the same conversions in the
// same order, and a change here needs the matching change at the Format call.
// IDS_NOTE_CHECK_NOT_READY, for example, takes the limit (4000), the reply, the query and the time
// waited, while IDS_NOTE_CHECK_OFF takes no limit and starts with the reply. IDS_HEADER takes the
// level as %s because the report passes either "Auto" or a finished text such as "5.0 dBm".
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy Connection Setup", "Bluetooth Low Energy Connection Setup"},
    {IDS_HEADER, "Attenuation (In/Out): %3.1f/%3.1f dB, Max. Level: %s",
     "Dämpfung (Ein/Aus): %3.1f/%3.1f dB, Max. Pegel: %s"},
    {IDS_CONNECTION, "Connection to LE-Device:", "Verbindung zum LE-Gerät:"},
    {IDS_STATE_REFUSED, "This testItem does not support the current instrument state!",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand!"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Dieser Testpunkt benötigt eine Option, die auf dem Mestor nicht installiert ist!"},
    {IDS_LE_NOT_ENABLED,
     "Connection configuration for Low Energy is not enabled!\nPlease check 'Configuration -> BT Low Energy device'.",
     "Die Verbindungskonfiguration für Low Energy ist nicht aktiviert!\nBitte 'Configuration -> BT Low Energy "
     "device' prüfen."},
    {IDS_LE_NOT_ACTIVATED, "Bluetooth Low Energy is not activated, please check Basic Initializing!",
     "Bluetooth Low Energy ist nicht aktiviert, bitte Basic Initializing prüfen!"},
    {IDS_INITIATED, "initiated", "initiiert"},
    {IDS_CHECK_FAILED, "Connection Check failed!\nPlease verify RF connection and/or EUT control parameters.",
     "Verbindungstest fehlgeschlagen!\nBitte HF-Verbindung und/oder die Steuerparameter des EUT prüfen."},
    {IDS_CHECK_DURATION, "duration of connection check: %.0f ms", "Dauer des Verbindungstests: %.0f ms"},
    {IDS_NOTE_CHECK_OFF,
     "connection check failed: the Mestor answered \"%s\" to \"%s\" (measurement off) after %u ms of waiting for "
     "ready (\"RDY\")",
     "Verbindungstest fehlgeschlagen: der Mestor hat \"%s\" auf \"%s\" geantwortet (Messung aus), nach %u ms "
     "Warten auf Bereitschaft (\"RDY\")"},
    {IDS_NOTE_CHECK_NOT_READY,
     "connection check failed: not ready (\"RDY\") within %u ms; the Mestor last answered \"%s\" to \"%s\" after "
     "%u ms",
     "Verbindungstest fehlgeschlagen: nicht bereit (\"RDY\") innerhalb von %u ms; der Mestor hat zuletzt \"%s\" "
     "auf \"%s\" geantwortet, nach %u ms"},
    {IDS_RELEASE_CALL_FIRST,
     "This testItem does not support the current instrument state!\nRelease the call first: put \"Bluetooth Call "
     "Release\" with \"Free all Mestor resources\" before this item.",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand!\nZuerst den Ruf abbauen: \"Bluetooth Call "
     "Release\" mit \"alle Mestor-Ressoursen freigeben\" vor diesen Testpunkt setzen."},
};
TV_STRING_TABLE(kStrings);

// The four numbers after the kind are left, top, width and height. The ids that DoDataExchange and
// OnPaint use must all appear here; labels and the group box are never addressed and carry
// kNoControlId. Edit fields start empty, since their numbers come from the dialog's members. Each
// label's top is 2 below that of its edit field (22 against 20, 39 against 37, 74 against 72), so
// moving one means moving both.
const platform::DialogControl kControls[] = {
    lowenergy::TesterPicture(),
    {IDC_CONNECTION_CHECK, ControlKind::CheckBox, 7, 76, 100, 10, "Connection check", "Verbindungstest", 0},
    lowenergy::ShowNameBox(IDC_TC_NAME, 7, 90),
    {kNoControlId, ControlKind::GroupBox, 114, 7, 191, 86, "RF", "HF", 0},
    {kNoControlId, ControlKind::Label, 121, 22, 110, 8, "Attenuation in (dB):", "Dämpfung ein (dB):", 0},
    {IDC_INPUT_ATTENUATION, ControlKind::Edit, 240, 20, 58, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 39, 110, 8, "Attenuation out (dB):", "Dämpfung aus (dB):", 0},
    {IDC_OUTPUT_ATTENUATION, ControlKind::Edit, 240, 37, 58, 12, "", nullptr, 0},
    {IDC_AUTORANGING, ControlKind::CheckBox, 121, 56, 180, 10, "Automatic setting of maximum level (Autoranging)",
     "Automatische Einstellung des Maximalpegels (Autoranging)", 0},
    {kNoControlId, ControlKind::Label, 121, 74, 110, 8, "Maximum Level (dBm):", "Maximaler Pegel (dBm):", 0},
    {IDC_MAX_LEVEL, ControlKind::Edit, 240, 72, 58, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 195, 100, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 255, 100, 50, 14, "Cancel", "Abbrechen", 0},
};

// The id is the one LowLinkEstablishDialog's constructor passes to its base. The size of 312 by
// 121 leaves a margin of 7 around the controls: the Cancel button ends at 255 + 50 = 305 across
// and 100 + 14 = 114 down, so a control placed further out needs a larger dialog.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - Connection Setup - Configuration",
     "Bluetooth LE - Connection Setup - Konfiguration", 312, 121, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
