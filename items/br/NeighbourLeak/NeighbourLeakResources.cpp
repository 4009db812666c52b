// The adjacent channel power item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/br/NeighbourLeak/NeighbourLeakResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace neighbourleak;
using platform::ControlKind;
using platform::kNoControlId;

// Supplies the item's texts and the layout of its configuration dialog as constant tables, which
// the TV_ macros hand to the platform. Each string has an id, an English and a German text. The
// report looks strings up by id and fills them printf-style, so both languages need the same
// placeholders in the same order: IDS_EXCEPTION_ROW takes the channel as %i, then the limit as
// %3.2f. The dialog's controls carry the ids through which WalkDialog exchanges and enables them,
// and the position of a list entry is itself the setting's value.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Spectrum ACP", "Bluetooth Spectrum ACP"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low !", "Anzahl der Werte zu gering !"},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_CHANNEL_HEADER, "Channel:  %i, Exceptions: %i", "Kanal:  %i, Exceptions: %i"},
    {IDS_CHANNEL_ROW, " %i", " %i"},
    {IDS_EXCEPTION_ROW, " %i (Exception, Limit set to %3.2f dBm)", " %i (Exception, Grenze auf %3.2f dBm gesetzt)"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Packet Type: %s, Length of Testsequence: %i, Testmode: %s",
     "Hoppschema: %s, Pakettyp: %s, Länge: %i, Testmodus: %s"},
    {IDS_HEADER_SWEEPS, "%i Sweeps, SweepTime: %i, Pattern: Static PRBS, Tx Level: %3.1f dBm",
     "%i Sweeps, Sweep Time: %i, Pattern: Static PRBS, Tx Pegel: %3.1f dBm"},
    {IDS_HOPPING_EUROPE, "Europe/USA", "Europe/USA"},
    {IDS_HOPPING_SINGLE, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_PACKET_TYPE_FIRST + 0, "DH1", "DH1"},
    {IDS_PACKET_TYPE_FIRST + 1, "DH3", "DH3"},
    {IDS_PACKET_TYPE_FIRST + 2, "DH5", "DH5"},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_CHART_CAPTION, "Spectrum ACP Graphic", "Spectrum ACP Graphic"},
    {IDS_CHART_CHANNEL, "Channel: %i", "Channel: %i"},
    {IDS_ROW_CAPTION, "ACPower:", "ACPower:"},
};
// A further string needs a row in the array above and an id of its own in the header.
TV_STRING_TABLE(kStrings);

// Rows of the "Test mode" group: a label and its control.
constexpr short kRowY = 19;
// Rows 0 to 8 must fit in the group box, which ends at y = 7 + 165 = 172: row 8 starts at 19 + 17
// * 8 = 155, and its 12 high edit field ends at 167.
constexpr short kRowStep = 17;
// Gives the top of the control in row i. Its 8 high label is placed 2 lower, which centres it on a
// 12 high edit field: Row(1) is 36, the label's top 38. The cast is there because short operands
// are added as int.
constexpr short Row(int i) { return static_cast<short>(kRowY + kRowStep * i); }

// Each row gives id, kind, x, y, width, height, English and German text; nullptr stands where
// there is no separate German text. List entries are separated by line breaks, and their order is
// bound to the code that uses the index: scenario 0 is the TX test and 1 loopback, and packet
// types 0 to 2 match the report's lengths 27, 183 and 339. Inserting or reordering entries would
// change what a stored setting means. Labels and group boxes share kNoControlId, so they cannot be
// addressed one by one.
const platform::DialogControl kControls[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 180, 165, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, 13, Row(0) + 2, 100, 8, "Testmode Type:", "Testmodustyp:", 0},
    {IDC_SCENARIO, ControlKind::DropDownList, 115, Row(0), 65, 60, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(1) + 2, 100, 8, "Hopping Scheme:", "Hopping Schema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 115, Row(1), 65, 60, "Hopping Europe/USA\nHopping RX/TX on single",
     nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(2) + 2, 100, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 115, Row(2), 65, 60,
     "DH1 ( 27 byte )\nDH3 ( 183 byte )\nDH5 ( 339 byte )", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(3) + 2, 100, 8, "1. TX Frequency (channel):",
     "1. TX Frequenz (Kanall):", 0},
    {IDC_TX_FREQUENCY_1, ControlKind::Edit, 115, Row(3), 65, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(4) + 2, 100, 8, "1. RX Frequency (channel):",
     "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_1, ControlKind::Edit, 115, Row(4), 65, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(5) + 2, 100, 8, "2. TX Frequency (channel):",
     "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_2, ControlKind::Edit, 115, Row(5), 65, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(6) + 2, 100, 8, "2. RX Frequency (channel):",
     "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_2, ControlKind::Edit, 115, Row(6), 65, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(7) + 2, 100, 8, "3. TX Frequency (channel):",
     "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_3, ControlKind::Edit, 115, Row(7), 65, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(8) + 2, 100, 8, "3. RX Frequency (channel):",
     "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_3, ControlKind::Edit, 115, Row(8), 65, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 176, 180, 30, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, 190, 100, 8, "TX Level (dBm):", nullptr, 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 115, 188, 65, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 193, 7, 190, 199, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 199, 21, 90, 8, "Sweeps:", nullptr, 0},
    {IDC_BURSTS, ControlKind::Edit, 291, 19, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 199, 38, 90, 8, "Sweep Time (ms):", "Sweep Time:", 0},
    {IDC_SWEEP_TIME, ControlKind::Edit, 291, 36, 40, 12, "", nullptr, 0},
    {IDC_SWEEP_CHOICE, ControlKind::DropDownList, 335, 36, 42, 90, "1\n2\n5\n10\n20\n50\n100", nullptr, 0},
    {IDC_ALL_CHANNELS, ControlKind::CheckBox, 199, 56, 178, 10, "Measure all channels", "Alle Kanäle", 0},
    {kNoControlId, ControlKind::Label, 211, 68, 166, 8, "( this will take a couple of minutes ! )",
     "( kann mehrere Minuten dauern ! )", 0},
    {IDC_GRAPHICS, ControlKind::CheckBox, 199, 82, 178, 10, "Graphics", "Grafik", 0},
    {kNoControlId, ControlKind::GroupBox, 199, 98, 178, 72, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 205, 112, 122, 8, "Limit  | M-N | = 2  (dBm) :", nullptr, 0},
    {IDC_LIMIT_2, ControlKind::Edit, 329, 110, 42, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 205, 130, 122, 8, "Limit  | M-N | >= 3  (dBm) :", nullptr, 0},
    {IDC_LIMIT_3, ControlKind::Edit, 329, 128, 42, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 205, 148, 122, 8, "Limit  | M-N | >= 3  Exceptions:",
     "Limit  | M-N | >= 3  Ausnahmen:", 0},
    {IDC_LIMIT_EXCEPTIONS, ControlKind::Edit, 329, 146, 42, 12, "", nullptr, 0},
    // The description across, the picture and the buttons at the foot.
    {kNoControlId, ControlKind::GroupBox, 7, 212, 376, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 225, 362, 12, "", nullptr, 0},
    {IDC_PICTURE, ControlKind::Picture, 7, 250, 60, 37, "9001", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 273, 273, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 333, 273, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size 390 by 294 leaves a margin of 7 on the right and at the foot: the rightmost controls
// end at x = 383, the picture and the buttons at y = 287. A control moved beyond these edges needs
// a larger size here.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth Spectrum ACP", "Bluetooth Spektrum ACP", 390, 294, TV_CONTROLS(kControls)},
};
// A second dialog would be another row in kDialogs, with its own id and control array.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
