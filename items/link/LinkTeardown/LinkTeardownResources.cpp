// The call release item's resources: its string table and its dialog, in
// English and German.
#include "items/link/LinkTeardown/LinkTeardownResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace linkteardown;
using platform::ControlKind;

const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Call Release", "Bluetooth Call Release"},
    {IDS_STATE_REFUSED, "This testItem does not support the current instrument state!",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_DETACH_LABEL, "Detach device:", "Ruffabbau:"},
    {IDS_HEADER_FORMAT, " ", " "},
    {IDS_NOT_RELEASED, "not released within %.1f s; the Mestor last reported \"%s\" (released: \"SBY\")",
     "nicht innerhalb von %.1f s abgebaut; der Mestor meldete zuletzt \"%s\" (abgebaut: \"SBY\")"},
};
TV_STRING_TABLE(kStrings);

const platform::DialogControl kConfigurationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 120, 132, "9001", nullptr, 0},
    {platform::kNoControlId, ControlKind::GroupBox, 134, 7, 166, 40, "Type", "Typ", 0},
    // The operator chooses it: a release that frees the tester's signalling
    // state lets low-energy items follow the call.
    {IDC_FREE_RESOURCES, ControlKind::CheckBox, 142, 22, 150, 12, "Free all Mestor resources",
     "alle Mestor-Ressoursen freigeben", 0},
    {IDOK, ControlKind::DefaultPushButton, 190, 125, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 250, 125, 50, 14, "Cancel", "Abbrechen", 0},
};
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Call Release Configuration", "Call Release Configuration", 307, 146,
     TV_CONTROLS(kConfigurationControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
