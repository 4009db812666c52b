// The EDR receiver sensitivity item's resources: its string table, its
// configuration dialog and its two impaired-transmitter editors, in English
// and German.
#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"

#include "items/br/DirtyTransmitter/DirtyTransmitterTemplates.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace highratethreshold;
using platform::ControlKind;
using platform::kNoControlId;

// Each row holds an id, the English and the German text. Texts with placeholders are format
// strings, and Format cannot check its arguments against them, so number, order and type of the
// placeholders must agree in both languages and with the call. IDS_HEADER_LEVEL takes a double,
// two ints and two strings; the two pair titles must take the same arguments, because ShowPair
// picks either. In IDS_TABLE_SET, %02i prints set 1 as 01. In IDS_SINGLE_VALUES the plus flag puts
// a sign on a positive first value too, so 65 becomes +65.0.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth EDR Sensitivity", "Bluetooth EDR Sensitivity"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HOPPING_EUROPE, "Hopping Europe/USA", "Hopping Europe/USA"},
    {IDS_HOPPING_FRANCE, "Hopping France", "Hopping France"},
    {IDS_HOPPING_SINGLE, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_HEADER_LEVEL,
     "Tx Level: %3.1f dBm, Packets: %d, Packets (early exit): %d, Loopback Delay %s, Dirty Transmitter: %s",
     "Tx Pegel: %3.1f dBm, Pakete: %d, Pakete (early exit): %d, Loopback Delay %s, Dirty Transmitter: %s"},
    {IDS_ON, "On", "An"},
    {IDS_OFF, "Off", "Aus"},
    {IDS_DIRTY_TX_MODE[0], "Off", "Aus"},
    {IDS_DIRTY_TX_MODE[1], "Standard Table", "Standardtabelle"},
    {IDS_DIRTY_TX_MODE[2], "User defined table", "Freidefinierte Tabelle"},
    {IDS_DIRTY_TX_MODE[3], "Single Values", "Einzelne Werte"},
    {IDS_TABLE_HEADER, "Set       Frequency Offset          Symb Time Error",
     "Set       Frequency Offset          Symb Time Error"},
    {IDS_TABLE_SET, "%02i  %0.1f   %0.2f", "%02i  %0.1f   %0.2f"},
    {IDS_HEADER_TEST, "Test: %s, Bit %d, Bit (early exit): %d", "Test: %s, Bit %d, Bit (early exit): %d"},
    {IDS_SINGLE_VALUES, "%+2.1f,   %4.2f", "%+2.1f,   %4.2f"},
    {IDS_SINGLE_HEADER, "Frequency Offset            Symb Time Error", "Frequency Offset            Symb Time Error"},
    {IDS_PACKET[0], "2-DH1", "2-DH1"},
    {IDS_PACKET[1], "2-DH3", "2-DH3"},
    {IDS_PACKET[2], "2-DH5", "2-DH5"},
    {IDS_PACKET[3], "3-DH1", "3-DH1"},
    {IDS_PACKET[4], "3-DH3", "3-DH3"},
    {IDS_PACKET[5], "3-DH5", "3-DH5"},
    {IDS_BER, "BER:", "BER:"},
    {IDS_PER, "PER:", "PER:"},
    {IDS_STATIC_PRBS, "SPRS", "SPRS"},
    {IDS_HEADER_SETTINGS, "Hop Scheme: %s, Packet Type: %s, Pattern: %s, Whitening: %s",
     "Hoppschema: %s, Pakettyp: %s, Pattern: %s, Whitening: %s"},
    {IDS_DYNAMIC_PRBS, "DPRS", "DPRS"},
    {IDS_MODE[0], "Sensitivity", "Sensitivity"},
    {IDS_MODE[1], "Floor Performance", "Floor Performance"},
    {IDS_MODE[2], "Maximum Input Level", "Maximum Input Level"},
    {IDS_DRIFT, "Drift: %s", "Drift: %s"},
    {IDS_PAIR_TITLE, "@ Channel: RX: %i, TX: %i,          %s", "@ Channel: RX: %i, TX: %i,          %s"},
    {IDS_PAIR_TITLE_EARLY_EXIT, "@ Channel: RX: %i, TX: %i,  Early exit,       %s",
     "@ Channel: RX: %i, TX: %i,  Early exit,       %s"},
    {IDS_PACKET_TYPE_UNKNOWN,
     "The packet type of this testitem is not one the Mestor can send. Choose a packet type in its configuration.",
     "Der Pakettyp dieses Testpunkts ist keiner, den der Mestor senden kann. Wählen Sie einen Pakettyp in seiner "
     "Konfiguration."},
};
// Gets only the array's name, so no separate row count has to be kept up when a string is added to
// the table.
TV_STRING_TABLE(kStrings);

// Rows of the "Test mode BER" group.
// The check boxes keep clear of the drop-down lists above them, which the
// toolkit draws higher than a row.
constexpr short Row(int i) { return static_cast<short>(21 + 16 * i + (i >= 3 ? 3 : 0)); }
// Columns of the "Limits" group.
constexpr short kSensitivityX = 323;
// The column heads are 46 wide, so the Sensitivity head ends at 323 + 46 = 369, two units before
// this column. This column's head ends at 371 + 46 = 417, again two units before the next one.
// Moving one column means checking its neighbours.
constexpr short kFloorX = 371;
// The last column is narrower than the others, with a head of 38 and an edit of 36, because the
// group box ends at 235 + 224 = 459: the head reaches 419 + 38 = 457 and just fits. This column
// has an edit in the BER row only, none in the early-exit row.
constexpr short kMaxInputX = 419;
// For the limits and the packet and bit counts: the edits are visible but start out disabled, so
// the user can read the numbers without typing over them. An edit meant for input, such as the TX
// level, has 0 in this place.
constexpr UINT kShownOnly = platform::DCS_DISABLED;
// For the two target edits, which are part of the dialog but neither seen nor typed into. They are
// placed without regard to the layout: at y 194 with height 12 they reach down to 206 and so run
// across the bottom of the packets box, at 197, and into the Dirty Transmitter box, which starts
// at 200. Made visible, they would need a new place.
constexpr UINT kHidden = platform::DCS_DISABLED | platform::DCS_HIDDEN;

// A row gives id, kind, x, y, width, height, English text, German text and style bits. Row(3) is
// 21 + 48 + 3 = 72, and the last edit, at Row(10) = 184, ends at 196, inside the group box that
// ends at 202; one more row would not fit. Labels 8 high start 2 below their 12-high edits, which
// centres them. Drop-down entries keep the order in which DisplayResult lists its texts: the third
// hopping entry corresponds to IDS_HOPPING_SINGLE. Of the mode radio buttons only the first has
// DCS_GROUP, so the three form one group and must stay together.
const platform::DialogControl kControls[] = {
        {kNoControlId, ControlKind::GroupBox, 7, 7, 220, 195, "Test mode BER", "Testmodus BER", 0},
    {kNoControlId, ControlKind::Label, 13, Row(0) + 2, 100, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 123, Row(0), 96, 60, "Europe/USA\nFrance\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(1) + 2, 100, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 123, Row(1), 96, 90,
     "2-DH1 ( 54 bytes)\n2-DH3 ( 367 bytes)\n2-DH5 ( 679 bytes)\n3-DH1 ( 83 bytes)\n3-DH3 ( 552 bytes)\n"
     "3-DH5 ( 1021 bytes)",
     nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(2) + 2, 100, 8, "Pattern Type:", "Patterntype:", 0},
    {IDC_PATTERN, ControlKind::DropDownList, 123, Row(2), 96, 40, "Static PRBS\nDynamic PRBS", nullptr, 0},
    {IDC_LOOPBACK_DELAY, ControlKind::CheckBox, 13, Row(3), 100, 10, "Loopback Delay", nullptr, 0},
    {IDC_WHITENING, ControlKind::CheckBox, 123, Row(3), 90, 10, "Whitening", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(4) + 2, 100, 8, "TX BER Level (dBm):", "TX BER Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 153, Row(4), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(5) + 2, 130, 8, "1. TX Frequency (channel):",
     "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[0], ControlKind::Edit, 153, Row(5), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(6) + 2, 130, 8, "1. RX Frequency (channel):",
     "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[0], ControlKind::Edit, 153, Row(6), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(7) + 2, 130, 8, "2. TX Frequency (channel):",
     "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[1], ControlKind::Edit, 153, Row(7), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(8) + 2, 130, 8, "2. RX Frequency (channel):",
     "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[1], ControlKind::Edit, 153, Row(8), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(9) + 2, 130, 8, "3. TX Frequency (channel):",
     "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[2], ControlKind::Edit, 153, Row(9), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(10) + 2, 130, 8, "3. RX Frequency (channel):",
     "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[2], ControlKind::Edit, 153, Row(10), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 235, 7, 110, 60, "Measurements", "Messungen", 0},
    {IDC_MODE[0], ControlKind::RadioButton, 241, 20, 96, 10, "Sensitivity", nullptr, platform::DCS_GROUP},
    {IDC_MODE[1], ControlKind::RadioButton, 241, 34, 96, 10, "Floor Performance", nullptr, 0},
    {IDC_MODE[2], ControlKind::RadioButton, 241, 48, 96, 10, "Maximum Input", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 351, 7, 108, 60, "BER", nullptr, 0},
    {IDC_BER, ControlKind::CheckBox, 357, 20, 50, 10, "BER", nullptr, 0},
    {IDC_PER, ControlKind::CheckBox, 357, 34, 50, 10, "PER", nullptr, 0},

    // The column heads take two lines: side by side in one, "Floor
    // Performance" and "Max Input Level" would run together.
    {kNoControlId, ControlKind::GroupBox, 235, 72, 224, 70, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, kSensitivityX, 84, 46, 16, "Sensitivity", nullptr, 0},
    {kNoControlId, ControlKind::Label, kFloorX, 84, 46, 16, "Floor Performance", nullptr, 0},
    {kNoControlId, ControlKind::Label, kMaxInputX, 84, 38, 16, "Max Input Level", nullptr, 0},
    {kNoControlId, ControlKind::Label, 241, 108, 80, 8, "BER (early exit,%):", nullptr, 0},
    {IDC_SENSITIVITY_EARLY_LIMIT, ControlKind::Edit, kSensitivityX, 106, 44, 12, "", nullptr, kShownOnly},
    {IDC_FLOOR_EARLY_LIMIT, ControlKind::Edit, kFloorX, 106, 44, 12, "", nullptr, kShownOnly},
    {kNoControlId, ControlKind::Label, 241, 124, 80, 8, "BER (%):", nullptr, 0},
    {IDC_SENSITIVITY_LIMIT, ControlKind::Edit, kSensitivityX, 122, 44, 12, "", nullptr, kShownOnly},
    {IDC_FLOOR_LIMIT, ControlKind::Edit, kFloorX, 122, 44, 12, "", nullptr, kShownOnly},
    {IDC_MAX_INPUT_LIMIT, ControlKind::Edit, kMaxInputX, 122, 36, 12, "", nullptr, kShownOnly},

    {kNoControlId, ControlKind::GroupBox, 235, 145, 224, 52, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 299, 153, 60, 8, "Packets", "Pakete", 0},
    {kNoControlId, ControlKind::Label, 373, 153, 70, 8, "Number of Bit", "Anzahl Bit", 0},
    {kNoControlId, ControlKind::Label, 241, 168, 56, 8, "Early exit:", nullptr, 0},
    {IDC_EARLY_EXIT_PACKETS, ControlKind::Edit, 299, 166, 66, 12, "", nullptr, kShownOnly},
    {IDC_EARLY_EXIT_BITS, ControlKind::Edit, 373, 166, 78, 12, "", nullptr, kShownOnly},
    {kNoControlId, ControlKind::Label, 241, 182, 56, 8, "Total:", nullptr, 0},
    {IDC_PACKETS, ControlKind::Edit, 299, 180, 66, 12, "", nullptr, kShownOnly},
    {IDC_BITS, ControlKind::Edit, 373, 180, 78, 12, "", nullptr, kShownOnly},
    {IDC_EARLY_EXIT_TARGET, ControlKind::Edit, 241, 194, 10, 12, "", nullptr, kHidden},
    {IDC_TOTAL_TARGET, ControlKind::Edit, 253, 194, 10, 12, "", nullptr, kHidden},

    {kNoControlId, ControlKind::GroupBox, 235, 200, 224, 50, "Dirty Transmitter", nullptr, 0},
    {kNoControlId, ControlKind::Label, 241, 214, 50, 8, "Dirty TX:", nullptr, 0},
    {IDC_DIRTY_TX, ControlKind::DropDownList, 293, 212, 110, 70,
     "Off\nStandard table\nUser defined table\nSingle values",
     "Off\nStandardtabelle\nFrei definierte tabelle\nEinzelne Werte", 0},
    {IDC_EDIT_TABLE, ControlKind::PushButton, 241, 230, 96, 14, "Edit table", "Tabelle ändern", 0},
    {IDC_EDIT_SINGLE, ControlKind::PushButton, 343, 230, 108, 14, "Edit single values", "Einzelne Werte ändern", 0},

    // The picture under the test mode, the description under the dirty
    // transmitter, the buttons closing up under it: no empty band above them.
    {IDC_PICTURE, ControlKind::Picture, 7, 208, 100, 80, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 235, 256, 224, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 241, 269, 212, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 349, 294, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 409, 294, 50, 14, "Cancel", "Abbrechen", 0},
};

// ---- the impaired-transmitter editors ----

namespace dt = dirtytx::templates;
// Built at compile time from the same id structure the header declares, so the ids in this layout
// cannot drift from those constants. It has to be a namespace-scope object, as kDialogs below
// keeps a pointer to its data rather than a copy of the controls.
constexpr auto kSingleValuesControls = dt::EdrSingleControls(IDC_DT_PICTURE, kSingleValuesIds);
// This item's table keeps the column head as stored templates spell it.
constexpr auto kUserTableControls =
    dt::TableControls<dirtytx::kEdrSets, false>(IDC_DT_PICTURE, kUserTableIds, "Freqeuncey Offset", 296, 120);

// A row gives the dialog's id, its English and German captions, width, height, and its controls as
// pointer and count; both of these must come from the same array. The configuration dialog's size
// follows from its controls: the right-hand boxes end at 235 + 224 = 459 and the buttons at 294 +
// 14 = 308, and a margin of 7, the same as at the left and top, gives 466 by 315. Anything that
// moves those edges must change the size as well.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "BT EDR Sensitivity", "BT EDR Sensitivity", 466, 315, TV_CONTROLS(kControls)},
    {IDD_SINGLE_VALUES, "Dirty TX Single Values", nullptr, 307, 101, kSingleValuesControls.data(),
     kSingleValuesControls.size()},
    {IDD_USER_TABLE, "User Table", "Freidefinierte Tabelle", 358, 143, kUserTableControls.data(),
     kUserTableControls.size()},
};
// Must follow kDialogs and stay in the same file, because the array lies in the unnamed namespace
// and cannot be reached from elsewhere.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
