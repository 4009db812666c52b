// The differential phase encoding item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/edr/HighratePhaseCoding/HighratePhaseCodingResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace phasecoding;
using platform::ControlKind;
using platform::kNoControlId;

// The report fills the format texts by position, so both languages must keep the same placeholders
// in the same order. IDS_HEADER_SETTINGS takes the scheme's text and then the level: scheme 1 at
// -40 dBm reads "Hopping Scheme: RX/TX single frequency, Tx Level: -40.0 dBm". LoadDefaults copies
// the default description into a 40-byte field, which leaves room for 39 characters and the
// terminator; the German text, the longer one, has 36.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth EDR Phase Encoding", "Bluetooth EDR Phase Encoding"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_CHANNEL_HEADER, "Channel:  %i", "Kanal:  %i"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Tx Level: %3.1f dBm", "Hoppschema: %s, Tx Pegel: %3.1f dBm"},
    {IDS_HEADER_BURSTS, "%i Bursts", "%i Bursts"},
    {IDS_HOPPING_EUROPE, "Europe/USA", "Europe/USA"},
    {IDS_HOPPING_SINGLE, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_SHARE, "Packets with 0 errors", "Pakete mit 0 Fehlern"},
    {IDS_BER, "BER", "BER"},
};
TV_STRING_TABLE(kStrings);

// The rows below the first keep clear of the drop-down list in it, which the
// toolkit draws higher than a row.
constexpr short Row(int i) { return static_cast<short>(19 + 16 * i + (i >= 1 ? 3 : 0)); }

// Row gives 19, 38, 54, 70, 86 and 102 for rows 0 to 5: 16 apart, with 3 more after the first. The
// last edit thus ends at 114, inside the group that ends at 125; a further row at 118 would run
// out of it. Labels stand 2 lower than the edit or list beside them. The check boxes follow the
// packet index, 0 to 2 in the left column and 3 to 5 in the right, so a caption must stay with its
// index. The hopping entries are split by the line break, and their positions are the stored
// scheme values.
const platform::DialogControl kControls[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 200, 118, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, 13, Row(0) + 2, 90, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 113, Row(0), 86, 60, "Europe/USA\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(1) + 2, 55, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_SELECTED[0], ControlKind::CheckBox, 73, Row(1), 40, 10, "2-DH1", nullptr, 0},
    {IDC_SELECTED[1], ControlKind::CheckBox, 73, Row(2), 40, 10, "2-DH3", nullptr, 0},
    {IDC_SELECTED[2], ControlKind::CheckBox, 73, Row(3), 40, 10, "2-DH5", nullptr, 0},
    {IDC_SELECTED[3], ControlKind::CheckBox, 133, Row(1), 40, 10, "3-DH1", nullptr, 0},
    {IDC_SELECTED[4], ControlKind::CheckBox, 133, Row(2), 40, 10, "3-DH3", nullptr, 0},
    {IDC_SELECTED[5], ControlKind::CheckBox, 133, Row(3), 40, 10, "3-DH5", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(4) + 2, 98, 8, "TX Frequency (channel):", "TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY, ControlKind::Edit, 113, Row(4), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(5) + 2, 98, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 113, Row(5), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 213, 7, 198, 70, "Measurements", "Messungen", 0},
    {IDC_SHARE_SHOWN, ControlKind::CheckBox, 219, Row(0), 180, 10, "Packets with 0 bit errors",
     "Pakete mit 0 Bitfehlern", 0},
    {IDC_BER_SHOWN, ControlKind::CheckBox, 219, Row(1), 180, 10, "BER", nullptr, 0},
    {kNoControlId, ControlKind::Label, 219, Row(2) + 2, 80, 8, "Bursts", nullptr, 0},
    {IDC_BURSTS, ControlKind::Edit, 313, Row(2), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 213, 82, 198, 30, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 219, 96, 80, 8, "Packets (%):", "Pakete (%):", 0},
    {IDC_SHARE_LIMIT, ControlKind::Edit, 313, 94, 50, 12, "", nullptr, 0},

    // The description closes up under the groups; the picture and the
    // buttons stand at the foot.
    {kNoControlId, ControlKind::GroupBox, 7, 131, 404, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 144, 390, 12, "", nullptr, 0},
    {IDC_PICTURE, ControlKind::Picture, 7, 169, 100, 80, "9001", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 301, 235, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 361, 235, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size leaves a margin of 7 around the controls: the right-hand groups and the Cancel button
// end at 411 of 418, the picture and the buttons at 249 of 256. A control that is moved or made
// larger past those edges needs a larger size here too.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "EDR Differential Phase Encoding", "EDR Differential Phase Encoding", 418, 256,
     TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
