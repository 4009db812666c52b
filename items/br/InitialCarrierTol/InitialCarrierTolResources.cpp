// The initial carrier tolerance item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/br/InitialCarrierTol/InitialCarrierTolResources.h"

#include "items/br/CarrierWander/ModDeviationDialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace initialcarriertol;
using namespace moddeviation;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry is an id, the English text and the German text. The two texts of a format string must
// keep the same conversions in the same order, because DisplayResult passes one argument list
// whichever language is loaded: IDS_HEADER_SETTINGS takes two strings and then a double,
// IDS_HEADER_PACKETS an integer and then a string. The three packet type ids must stay consecutive
// and in list order, since the report adds the stored index to IDS_PACKET_TYPE_FIRST; index 2
// gives id 34, DH5. A new id placed at 33 or 34 would collide with them.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth ICFT", "Bluetooth ICFT"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_CHANNEL_HEADER, "Channel:  %i", "Kanal:  %i"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Testmode: %s, Tx Level: %3.1f dBm",
     "Hoppschema: %s, Testmodus: %s, Tx Pegel: %3.1f dBm"},
    {IDS_HEADER_PACKETS, "%i Bursts, Packet Type: %s", "%i Bursts,  Paket Typ: %s"},
    {IDS_EUROPE_USA, "Europe/USA", "Hopping Europe/USA"},
    {IDS_SINGLE_FREQUENCY, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_PACKET_TYPE_FIRST + 0, "DH1", "DH1"},
    {IDS_PACKET_TYPE_FIRST + 1, "DH3", "DH3"},
    {IDS_PACKET_TYPE_FIRST + 2, "DH5", "DH5"},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_TOLERANCE, "Max. Frequency Tolerance", "Max. Frequenz Toleranz"},
};
TV_STRING_TABLE(kStrings);

// Rows of the channel pairs, clear of the drop-down list above them, which
// the toolkit draws higher than its row.
constexpr short kRow1 = 69, kRow2 = 83, kRow3 = 97;

// Each row gives the id, the kind, then x, y, width and height, and the English and German texts.
// Lines of a drop-down text are its entries, and their order matters: the packet type is stored as
// a list index, so DH1, DH3 and DH5 must stay at 0, 1 and 2 to agree with the report's strings.
// Labels sit 2 units below the top of their edit field, as in the first channel row with 71
// against 69. The channel rows are 14 units apart, so the third ends at 97 + 12 = 109, just above
// the TX level field at 111.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 107, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 300, 120, "Test mode", "Test Modus", 0},
    {kNoControlId, ControlKind::Label, 121, 20, 80, 8, "Testmode Type:", "Testmodus:", 0},
    {IDC_SCENARIO, ControlKind::DropDownList, 205, 18, 100, 40, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 36, 80, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING_SCHEME, ControlKind::DropDownList, 205, 34, 120, 40, "Europe/USA\nRX/TX on single",
     "Hopping Europe/USA\nHopping RX/TX on single", 0},
    {kNoControlId, ControlKind::Label, 121, 52, 80, 8, "Packet Type:", "Paket Typ:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 205, 50, 100, 50,
     "DH1 ( 27 byte )\nDH3 ( 183 byte )\nDH5 ( 339 byte )", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, kRow1 + 2, 90, 8, "1. TX Frequency (channel):", "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_1, ControlKind::Edit, 213, kRow1, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 250, kRow1 + 2, 90, 8, "1. RX Frequency (channel):", "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_1, ControlKind::Edit, 342, kRow1, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, kRow2 + 2, 90, 8, "2. TX Frequency (channel):", "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_2, ControlKind::Edit, 213, kRow2, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 250, kRow2 + 2, 90, 8, "2. RX Frequency (channel):", "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_2, ControlKind::Edit, 342, kRow2, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, kRow3 + 2, 90, 8, "3. TX Frequency (channel):", "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_3, ControlKind::Edit, 213, kRow3, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 250, kRow3 + 2, 90, 8, "3. RX Frequency (channel):", "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_3, ControlKind::Edit, 342, kRow3, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 113, 90, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 213, 111, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 120, 100, 30, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 14, 134, 30, 8, "Bursts", nullptr, 0},
    {IDC_BURSTS, ControlKind::Edit, 50, 132, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 130, 300, 40, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 270, 140, 45, 8, "Lower", "Untere", 0},
    {kNoControlId, ControlKind::Label, 320, 140, 45, 8, "Upper", "Obere", 0},
    {kNoControlId, ControlKind::Label, 121, 154, 140, 8, "Max. Frequency Tolerance (kHz):",
     "Max. Frequenz Toleranz (kHz):", 0},
    {IDC_LIMIT_LOW, ControlKind::Edit, 270, 152, 45, 12, "", nullptr, 0},
    {IDC_LIMIT_UPP, ControlKind::Edit, 320, 152, 45, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 174, 407, 28, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 185, 393, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 304, 208, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 364, 208, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls plus a margin of 7: the right edge of the group boxes and of
// the Cancel button is 414, which gives 421, and the buttons end at 208 + 14 = 222, which gives
// 229. A control moved beyond those edges needs a larger size here. The title has no German text
// of its own.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "ICFT", nullptr, 421, 229, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
