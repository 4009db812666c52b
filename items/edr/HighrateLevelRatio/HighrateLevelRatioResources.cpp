// The relative transmit power item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace levelratio;
using platform::ControlKind;
using platform::kNoControlId;

// Rows hold the id, the English text and the German one. Texts with placeholders are formats for
// CString::Format, so both languages need the same placeholders in the order and type that
// DisplayResult passes: the settings header takes two strings, a double and an int. The two
// autoranging texts bring their own separator because they are put straight after "power": channel
// 39 gives "Channel: 39 (measurement at minimum power; hint: autoranging is temporarily switched
// on)", while the header without a channel gets the hint in brackets of its own. Without the hint
// an empty string fills the placeholder.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth EDR Relative Transmit Power", "Bluetooth EDR Relative Transmit Power"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_AUTORANGING_SUFFIX, "; hint: autoranging is temporarily switched on",
     "; Hinweis: Autoranging ist temporär eingeschaltet"},
    {IDS_AUTORANGING_HINT, " (hint: autoranging is temporarily switched on)",
     " (Hinweis: Autoranging ist temporär eingeschaltet)"},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_CHANNEL_HEADER, "Channel: %i", "Kanal: %i"},
    {IDS_CHANNEL_MINIMUM_HEADER, "Channel: %i (measurement at minimum power%s)",
     "Kanal: %i (Messung bei minimaler Leistung%s)"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Testmode: %s, Tx Level: %3.1f dBm, %i Bursts",
     "Hoppschema: %s, Testmodus: %s, Tx Pegel: %3.1f dBm, %i Bursts"},
    {IDS_HEADER_BURSTS, "%i Bursts", "%i Bursts"},
    {IDS_HOPPING_EUROPE, "Europe/USA", "Europe/USA"},
    {IDS_HOPPING_SINGLE, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_DIFFERENCE, "Power DPSK - Power GFSK", "Power DPSK - Power GFSK"},
    {IDS_GFSK_POWER, "Power GFSK", "Power GFSK"},
    {IDS_DPSK_POWER, "Power DPSK", "Power DPSK"},
    {IDS_MINIMUM_HEADER, "Measurement at minimum power%s", "Messung bei minimaler Leistung%s"},
    {IDS_WALK_MINIMUM, "the DUT at its lowest power (RMIN)", "den Prüfling bei seiner kleinsten Leistung (RMIN)"},
    {IDS_WALK_MAXIMUM, "the DUT at its highest power (RMAX)", "den Prüfling bei seiner größten Leistung (RMAX)"},
};
TV_STRING_TABLE(kStrings);

// Rows of the "Test mode" group.
constexpr short Row(int i) { return static_cast<short>(19 + 16 * i); }
// Left edge of the lower limit's column, shared by its heading and its edit. Both are 38 wide and
// end at 318 + 38 = 356, which leaves a gap of 4 before the upper column.
constexpr short kLowX = 318;
// Left edge of the upper limit's column, and also of the burst and step delay edits, so a change
// here moves those two as well. At 38 wide they end at 398, 7 short of the group boxes' right edge
// at 290 + 115 = 405.
constexpr short kHighX = 360;

// The lines of the two drop-down lists stand in the order of the stored values, as the dialog
// exchanges the bare index: "Loopback" is 1 because it comes second. Likewise a check box's
// caption must name the packet type with the index used in IDC_SELECTED, 0 to 2 in the left column
// and 3 to 5 in the right. Labels sit 2 below their row so that 8-high text is centred beside a
// 12-high edit. The last row, Row(11) = 19 + 176 = 195, ends at 207, inside the box that closes at
// 7 + 208 = 215. A further row would start at 211 and cross that edge.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 80, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 170, 208, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, 120, Row(0) + 2, 80, 8, "Testmode Type:", "Testmodustyp:", 0},
    {IDC_SCENARIO, ControlKind::DropDownList, 200, Row(0), 78, 60, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(1) + 2, 80, 8, "Hopping Scheme:", "Hoppscheme:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 200, Row(1), 78, 60, "Europe/USA\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(2) + 2, 80, 8, "Packet Types:", "Pakettypen:", 0},
    {IDC_SELECTED[0], ControlKind::CheckBox, 130, Row(3), 40, 10, "2-DH1", nullptr, 0},
    {IDC_SELECTED[1], ControlKind::CheckBox, 130, Row(4), 40, 10, "2-DH3", nullptr, 0},
    {IDC_SELECTED[2], ControlKind::CheckBox, 130, Row(5), 40, 10, "2-DH5", nullptr, 0},
    {IDC_SELECTED[3], ControlKind::CheckBox, 200, Row(3), 40, 10, "3-DH1", nullptr, 0},
    {IDC_SELECTED[4], ControlKind::CheckBox, 200, Row(4), 40, 10, "3-DH3", nullptr, 0},
    {IDC_SELECTED[5], ControlKind::CheckBox, 200, Row(5), 40, 10, "3-DH5", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(6) + 2, 100, 8, "1. TX Frequency (channel):",
     "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[0], ControlKind::Edit, 228, Row(6), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(7) + 2, 100, 8, "1. RX Frequency (channel):",
     "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[0], ControlKind::Edit, 228, Row(7), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(8) + 2, 100, 8, "2. TX Frequency (channel):",
     "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[1], ControlKind::Edit, 228, Row(8), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(9) + 2, 100, 8, "2. RX Frequency (channel):",
     "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[1], ControlKind::Edit, 228, Row(9), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(10) + 2, 100, 8, "3. TX Frequency (channel):",
     "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[2], ControlKind::Edit, 228, Row(10), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(11) + 2, 100, 8, "3. RX Frequency (channel):",
     "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[2], ControlKind::Edit, 228, Row(11), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 218, 170, 26, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, 230, 100, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 228, 228, 50, 12, "", nullptr, 0},

    {IDC_MAX_LEVEL_CONTROL, ControlKind::CheckBox, 290, 7, 115, 10, "Testcase control of RF Max. Level", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 290, 22, 115, 30, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 296, 36, 50, 8, "Bursts:", "Bursts:", 0},
    {IDC_BURSTS, ControlKind::Edit, kHighX, 34, 38, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 290, 56, 115, 110, "Limit", "Grenze", 0},
    {kNoControlId, ControlKind::Label, kLowX, 68, 38, 8, "Lower", "untere", 0},
    {kNoControlId, ControlKind::Label, kHighX, 68, 38, 8, "Upper", "Obere", 0},
    {kNoControlId, ControlKind::Label, 296, 80, 100, 8, "Pow DPSK - Pow GFSK  (dB):", "Pow DPSK - Pow GFSK  (dB):",
     0},
    {IDC_LOW_LIMIT, ControlKind::Edit, kLowX, 92, 38, 12, "", nullptr, 0},
    {IDC_HIGH_LIMIT, ControlKind::Edit, kHighX, 92, 38, 12, "", nullptr, 0},
    {IDC_MINIMUM_POWER, ControlKind::CheckBox, 296, 112, 105, 10, "Measurement at Minimum Power",
     "Messung bei Minimum Power", 0},
    {kNoControlId, ControlKind::Label, 296, 130, 105, 8, "Delay after power step (ms):",
     "Verzögerung nach Powerstep (ms):", 0},
    {IDC_STEP_DELAY, ControlKind::Edit, kHighX, 144, 38, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 114, 248, 291, 28, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 121, 260, 277, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 295, 282, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 355, 282, 50, 14, "Cancel", "Abbrechen", 0},
};

// HighrateLevelRatioDialog asks for its template by IDD_CONFIGURATION, so the entry must keep that
// id. The size follows from the controls: the right-hand boxes end at 405, and a width of 412
// leaves the same margin of 7 as on the left; the buttons end at 282 + 14 = 296, 6 above the lower
// edge at 302. Controls added below the buttons need a greater height here.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "EDR Relative Transmit Power", "EDR Relative Transmit Power", 412, 302,
     TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
