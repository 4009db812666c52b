// The echo test item's resources: its string table and its two dialogs, in
// English and German.
#include "items/audio/LoopbackVoice/LoopbackVoiceResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace loopbackvoice;
using platform::ControlKind;
using platform::DCS_CENTER;
using platform::DCS_HIDDEN;
using platform::kNoControlId;

// Each entry holds the id, the English and the German text. IDS_HEADER is a format string that
// DisplayResult fills with the sub mode's name and the delay, so both languages must keep %s
// before %i. The default description is compared as loaded into a 40-character buffer; the German
// one, with 36 characters and its terminator, still fits whole.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Echo Test", "Bluetooth Echo Test"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state!",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand!"},
    {IDS_NO_OPTION, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_NO_CALL, "The Mestor must be in call state to perform this testitem!", "Bluetooth-Verbindung verloren!"},
    {IDS_LEAVE_FAILED, "The previous submode could not be stopped!",
     "Der vorherige Submodus konnte nicht gestoppt werden!"},
    {IDS_ENTER_FAILED, "The choosen submode could not be entered!",
     "Der gewählte Submodus konnte nicht eingestellt werden!"},
    {IDS_HEADER, "Submode: %s, echo delay: %i ms", "Submodus: %s, Echodelay: %i ms"},
    {IDS_RESULT_LABEL, "Echotest", "Echotest"},
    {IDS_AUTO_CLOSED, "(dialog automatically closed)", "(Dialog wurde automatisch geschlossen)"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
};
TV_STRING_TABLE(kStrings);

// Both dialogs show this picture. It stands in the text column of their picture controls and is
// not the control id, which is IDC_PICTURE (9002).
constexpr char kTesterPicture[] = "9001";

// The sub mode list must keep the order of the SubMode enum, because the dialog stores the chosen
// index as nSubMode: "Handsfree" is the third entry, index 2, SUBMODE_HANDSFREE. The hidden
// profile end delay has its own row at 212 to 224, between the description box, which ends at 208,
// and the buttons at 230, so nothing has to move when Ctrl+Tab shows it.
const platform::DialogControl kConfigurationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, kTesterPicture, nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 74, 138, 30, "Sub Mode / Profile", "Submodus / Profil", 0},
    {IDC_SUB_MODE, ControlKind::DropDownList, 13, 86, 126, 80,
     "Audio\nHeadset\nHandsfree\nHeadset Audio Gateway\nHandsfree Audio Gateway", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 108, 138, 66, "Settings", "Einstellungen", 0},
    {kNoControlId, ControlKind::Label, 13, 122, 95, 8, "echo delay (0 - 2000 ms):", "Echodelay (0 - 2000 ms):", 0},
    {IDC_ECHO_DELAY, ControlKind::Edit, 110, 120, 30, 12, "", nullptr, 0},
    {IDC_AUTO_CLOSE, ControlKind::CheckBox, 13, 138, 126, 10, "automatically close dialog",
     "Dialog automatisch schließen", 0},
    {IDC_AUTO_CLOSE_LABEL, ControlKind::Label, 13, 156, 95, 8, "auto close after (1 - 50 sec.):",
     "schließen nach (1 - 50 s):", 0},
    {IDC_AUTO_CLOSE_DELAY, ControlKind::Edit, 110, 154, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 178, 138, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 13, 190, 126, 12, "", nullptr, 0},
    {IDC_PROFILE_END_LABEL, ControlKind::Label, 13, 214, 95, 8, "profile end delay (ms):",
     "Profil-Endeverzögerung (ms):", DCS_HIDDEN},
    {IDC_PROFILE_END_DELAY, ControlKind::Edit, 110, 212, 30, 12, "", nullptr, DCS_HIDDEN},
    {IDOK, ControlKind::DefaultPushButton, 7, 230, 60, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 85, 230, 60, 14, "Cancel", "Abbrechen", 0},
};

// The button ids carry the verdict: AskOperator counts IDOK as passed and every other result as
// failed, the dialog's closing by itself included. The countdown label starts empty because
// InteractDialog writes its text while the seconds run, and hides it when there is no closing
// time.
const platform::DialogControl kInteractControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, kTesterPicture, nullptr, 0},
    {IDC_QUESTION, ControlKind::Label, 115, 10, 146, 20, "Did the device pass\nthe echo test?",
     "Hat das Gerät den\nEchotest bestanden?", DCS_CENTER},
    // The countdown under the question, the answers at the foot.
    {IDC_COUNTDOWN, ControlKind::Label, 115, 34, 146, 8, "", nullptr, DCS_CENTER},
    {IDOK, ControlKind::DefaultPushButton, 125, 50, 55, 14, "Yes", "Ja", 0},
    {IDCANCEL, ControlKind::PushButton, 195, 50, 55, 14, "No", "Nein", 0},
};

// After the id come the English and German titles, then width and height, which must enclose the
// controls: the question's right edge is 115 + 146 = 261 within 268.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Echotest - Configuration", "Echotest - Konfiguration", 152, 250,
     TV_CONTROLS(kConfigurationControls)},
    {IDD_INTERACT, "BT Echotest - User Input", "BT Echotest - Benutzer Eingabe", 268, 87,
     TV_CONTROLS(kInteractControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
