// The BER sensitivity search's resources: its string table and its dialogs
// (the configuration and the four impaired-transmitter editors). The texts
// of the impaired-transmitter report lines and modes exist in English only;
// German falls back to them text by text.
#include "items/br/BitErrorHunt/BitErrorHuntResources.h"

#include "items/br/DirtyTransmitter/DirtyTransmitterTemplates.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace biterrorhunt;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds an id, the English text and the German one. Many are formats that the report
// fills by position, so both languages need the same conversions in the same order:
// IDS_HEADER_SEARCH takes the lower level, the upper level, the cycles as an int and the search
// value as a double. The mode texts need consecutive ids, since ShowDirtyTransmitter adds the mode
// less one to IDS_MODE_TESTER_TABLE: mode 3 reaches the id plus 2, "Single Values". The limits 0
// and 78 in IDS_CHANNEL_RANGE are plain text and do not follow a change of the channel constants.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth BER Search", "Bluetooth BER Search"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SINGLE,
     "Hopping Scheme: %s, Packet Type: %s, Length of Testsequence: %i, TX Frequency: %i, RX Frequency: %i",
     "Hoppschema: %s, Paket Typ: %s, Länge Testsequenz: %i, TX Frequenz: %i, RX Frequenz: %i"},
    {IDS_HOPPING_EUROPE, "Europe/USA", "Hopping Europe/USA"},
    {IDS_HOPPING_FRANCE, "France", "Hopping France"},
    {IDS_HOPPING_SINGLE, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_DH1, "DH1", "DH1"},
    {IDS_DH3, "DH3", "DH3"},
    {IDS_DH5, "DH5", "DH5"},
    {IDS_2DH1, "2-DH1", "2-DH1"},
    {IDS_2DH3, "2-DH3", "2-DH3"},
    {IDS_2DH5, "2-DH5", "2-DH5"},
    {IDS_3DH1, "3-DH1", "3-DH1"},
    {IDS_3DH3, "3-DH3", "3-DH3"},
    {IDS_3DH5, "3-DH5", "3-DH5"},
    {IDS_HEADER_SEARCH,
     "Search Tx Level Lower: %3.1f dBm, Search Tx Level Upper: %3.1f dBm, Search Cycles: %i, Search Value: %6.2f "
     "*1E-6 ",
     "Unterer Such Tx Pegel: %3.1f dBm, Oberer Such Tx Pegel: %3.1f dBm, Such-Zyklen: %i, Ziel-Wert: %6.2f *1E-6 "},
    {IDS_ON, "On", "An"},
    {IDS_OFF, "Off", "Aus"},
    {IDS_PACKETS, "%i Packets", "%i Pakete"},
    {IDS_SCAN_CHANNELS, "Start Channel: %i,  Stop Channel: %i", "Start-Kanal: %i,  Stop-Kanal: %i"},
    {IDS_HEADER_PATTERN, "Pattern: %s, %s", "Pattern: %s, %s"},
    {IDS_BER, "BER:", "BER:"},
    {IDS_PER, "PER", "PER"},
    {IDS_SEARCH_RESULT, "Search Result (Tx Level):", "Such Resultat (Tx Level):"},
    {IDS_HEADER_HOPPING, "Hopping Scheme: %s, Packet Type: %s, Length of Testsequence: %i",
     "Hoppschema: %s, Paket Typ: %s, Länge Testsequenz: %i"},
    {IDS_CHANNEL, "Channel: %i", "Kanal: %i"},
    {IDS_HEADER_SCAN, "Hopping Scheme: %s, Packet Type: %s, Length of Testsequence: %i, TX Frequency: %i",
     "Hop Schema: %s, Paket Typ: %s, Länge Testsequenz: %i, TX Frequenz: %i"},
    {IDS_HEADER_LOOPBACK, "Loopback Delay: %s, Whitening: %s", "Loopback Delay: %s, Whitening: %s"},
    {IDS_RESULT_MAXIMUM, "Search Result (Tx Level) Maximum:", "Such Resultat (Tx Pegel) Maximum:"},
    {IDS_RESULT_MINIMUM, "Search Result (Tx Level) Minimum:", "Such-Resultat (Tx Pegel) Minimum:"},
    {IDS_SPRS, "SPRS", "SPRS"},
    {IDS_DPRS, "DPRS", "DPRS"},
    {IDS_AT_CHANNEL, "@ Channel: %i", "@ Kanal: %i"},
    {IDS_MODE_OFF, "Off", nullptr},
    {IDS_MODE_TESTER_TABLE, "Standard Table", nullptr},
    {IDS_MODE_TESTER_TABLE + 1, "User defined table", nullptr},
    {IDS_MODE_TESTER_TABLE + 2, "Single Values", nullptr},
    {IDS_DT_FIRST_LINE, "\"Loopback Delay: %s, Dirty Transmitter: %s\"", nullptr},
    {IDS_DT_BASIC_TABLE_HEADER, "\"Set       Frequency Offset      Modulation Index      Symb Time Error\"", nullptr},
    {IDS_DT_BASIC_TABLE_SET, "\"%02i  %0.1f  %0.2f %0.2f\"", nullptr},
    {IDS_DT_EDR_TABLE_SET, "\"%02i  %0.1f  %0.2f\"", nullptr},
    {IDS_DT_EDR_SINGLE_VALUES, "\"%+2.1f,   %4.2f\"", nullptr},
    {IDS_DT_EDR_TABLE_HEADER, "\"Set       Frequency Offset      Symb Time Error\"", nullptr},
    {IDS_DT_EDR_SINGLE_HEADER, "\"Frequency Offset       Symb Time Error\"", nullptr},
    {IDS_DT_BASIC_SINGLE_VALUES, "\"%+2.1f,  %4.2f, %4.2f\"", nullptr},
    {IDS_DT_BASIC_SINGLE_HEADER, "\"Frequency Offset      Modulation Index      Symb Time Error\"", nullptr},
    {IDS_DT_DRIFT, "\"Drift: %s\"", nullptr},
    {IDS_LEVEL_REFUSED,
     "Error: The lower limit of the BER search plus the external attenuation must not be lower than -90dBm.",
     "Fehler: Das untere Limit der \"BER search\" zuzüglich der externen Dämpfung darf nicht kleiner als -90dBm "
     "sein."},
    {IDS_CHANNEL_RANGE,
     "The RX channels must lie between 0 and 78, and the stop channel of a channel scan must not lie below its "
     "start channel!",
     "Die RX-Kanäle müssen zwischen 0 und 78 liegen, und der Stoppkanal eines Kanal-Scans darf nicht unter seinem "
     "Startkanal liegen!"},
};
TV_STRING_TABLE(kStrings);

// The settings in a column of rows at the left, the measurements, the
// impaired transmitter and the description at the right, OK and Cancel at
// the foot: a 1024x768 screen holds it. The drop-down lists at the top are
// as high as the toolkit draws them.
constexpr short kRow[] = {82, 99, 116, 134, 150, 164, 180};
// The top of a settings row, for i from 0 to 6; there is no check, so an eighth row needs an
// eighth number in kRow. The gaps are uneven (14 to 18 units), the smallest being below the check
// boxes of row 4, which are only 10 high. A label sits 2 units below the top of its row because it
// is 8 high and the edit beside it 12: in row 3 the label covers 136 to 144 and the edit 134 to
// 146, both centred on 140.
constexpr short Row(int i) { return kRow[i]; }
// The top of the channel scan's group box. All controls in the box are placed relative to it, so
// the group moves as a whole with this one number. It has little room to do so: the RX frequency
// edit above ends at 180 + 12 = 192, and the box, 57 high, ends at 254, 6 units above the first
// level row. Inside, the stop channel's edit ends at 197 + 39 + 12 = 248.
constexpr short kScanRow = 197;
// The tops of the two level rows below the scan group: 260 for the upper level and 276 for the
// lower one, whose edit ends at 288. The surrounding group box ends at 72 + 222 = 294, so a third
// row, at 292, would run out of the box and, ending at 304, past the dialog's height of 301. The
// cast is there because the sum is an int.
constexpr short LevelRow(int i) { return static_cast<short>(260 + 16 * i); }

// A list's choices are one string split at the line breaks, and their order matters: the report's
// texts follow the same order, for example pattern type 1 is DPRS there and the second choice
// here. A choice put in between would give settings already stored another meaning. Labels carry
// kNoControlId except those of the start and stop channel, whose own ids let code address them.
// The upper level stands above the lower one, though the report and the tester command take the
// lower first. The number of bits is read-only, so it can be shown but not typed.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, "9001", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 7, 72, 226, 222, "Test mode BER", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(0) + 2, 116, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 134, Row(0), 92, 60, "Europe/USA\nFrance\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(1) + 2, 116, 8, "Packet Type:", "Pakettype:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 134, Row(1), 92, 120,
     "DH1\nDH3\nDH5\n2-DH1 \n2-DH3\n2-DH5\n3-DH1\n3-DH3\n3-DH5", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(2) + 2, 116, 8, "Pattern Type:", "Pattern:", 0},
    {IDC_PATTERN, ControlKind::DropDownList, 134, Row(2), 92, 60, "Static PRBS\nDynamic PRBS", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(3) + 2, 116, 8, "Length of test sequence (byte):",
     "Länge der Testsequenz (byte):", 0},
    {IDC_LENGTH, ControlKind::Edit, 134, Row(3), 50, 12, "", nullptr, 0},
    {IDC_LOOPBACK_DELAY, ControlKind::CheckBox, 14, Row(4), 100, 10, "Loopback Delay", nullptr, 0},
    {IDC_WHITENING, ControlKind::CheckBox, 134, Row(4), 90, 10, "Whitening", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(5) + 2, 116, 8, "TX Frequency (channel):", "TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY, ControlKind::Edit, 134, Row(5), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(6) + 2, 116, 8, "RX Frequency (channel):", "RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY, ControlKind::Edit, 134, Row(6), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 14, kScanRow, 212, 57, "Channel Scan", "KanalScan", 0},
    {IDC_SCAN, ControlKind::CheckBox, 20, kScanRow + 12, 60, 10, "Enable", "aktivieren", 0},
    {IDC_DETAILED_VALUES, ControlKind::CheckBox, 96, kScanRow + 12, 124, 10, "Show detailed values", "Details anzeigen",
     0},
    {IDC_START_LABEL, ControlKind::Label, 20, kScanRow + 27, 90, 8, "Start Channel (RX):", "Startkanal (RX) :", 0},
    {IDC_START_CHANNEL, ControlKind::Edit, 112, kScanRow + 25, 40, 12, "", nullptr, 0},
    {IDC_STOP_LABEL, ControlKind::Label, 20, kScanRow + 41, 90, 8, "Stop Channel (RX):", "Stoppkanal (RX) :", 0},
    {IDC_STOP_CHANNEL, ControlKind::Edit, 112, kScanRow + 39, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, LevelRow(0) + 2, 116, 8, "Search TX Level Upper (dBm):",
     "Start TX Pegel (dBm):", 0},
    {IDC_UPPER_LEVEL, ControlKind::Edit, 134, LevelRow(0), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, LevelRow(1) + 2, 116, 8, "Search TX Level Lower (dBm):",
     "Stopp TX Pegel (dBm):", 0},
    {IDC_LOWER_LEVEL, ControlKind::Edit, 134, LevelRow(1), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 240, 7, 220, 150, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::GroupBox, 246, 19, 208, 40, "BER Search", "BER Suche", 0},
    {IDC_BER, ControlKind::CheckBox, 252, 31, 50, 10, "BER", nullptr, 0},
    {IDC_PER, ControlKind::CheckBox, 306, 31, 50, 10, "PER", nullptr, 0},
    {IDC_SEARCH_RESULT, ControlKind::CheckBox, 252, 44, 196, 10, "Search Result (TX Level)",
     "Suchresultat (TX Pegel)", 0},
    {kNoControlId, ControlKind::GroupBox, 246, 64, 208, 88, "Statistics", "Statistik", 0},
    {kNoControlId, ControlKind::Label, 252, 78, 100, 8, "Search Value (%) :", "Zielwert (%):", 0},
    {IDC_SEARCH_VALUE, ControlKind::Edit, 360, 76, 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 252, 96, 100, 8, "Search Cycles", "Such-Zyklen", 0},
    {IDC_SEARCH_CYCLES, ControlKind::Edit, 360, 94, 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 252, 114, 100, 8, "Packets", "Pakete", 0},
    {IDC_PACKETS, ControlKind::Edit, 360, 112, 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 252, 132, 100, 8, "Number of Bit", "Anzahl Bit", 0},
    {IDC_NUMBER_OF_BIT, ControlKind::Edit, 360, 130, 80, 12, "", nullptr, platform::DCS_READONLY},

    {kNoControlId, ControlKind::GroupBox, 240, 162, 220, 58, "Dirty Transmitter", nullptr, 0},
    {kNoControlId, ControlKind::Label, 246, 178, 50, 8, "Dirty TX:", nullptr, 0},
    {IDC_DIRTY_TX, ControlKind::DropDownList, 300, 176, 110, 70,
     "Off\nStandard table\nUser defined table\nSingle values", nullptr, 0},
    {IDC_EDIT_TABLE, ControlKind::PushButton, 246, 198, 96, 14, "Edit Table", "Tabelle bearbeiten", 0},
    {IDC_EDIT_SINGLE, ControlKind::PushButton, 346, 198, 108, 14, "Edit single values", "Einzelne Werte bearbeiten",
     0},

    {kNoControlId, ControlKind::GroupBox, 240, 226, 220, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 246, 239, 208, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 350, 280, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 410, 280, 50, 14, "Cancel", "Abbrechen", 0},
};

// ---- the impaired-transmitter editors ----

namespace dt = dirtytx::templates;
// The four editors' controls come from shared templates; this item supplies the picture's id and
// the ids of the editor's own fields, and for this editor a German label as well. Each array has
// to be a named object at namespace scope, because kDialogs keeps only a pointer to its data and a
// count: a template called directly inside kDialogs would give a temporary, and the pointer would
// dangle once the table is built.
constexpr auto kBasicSingleControls =
    dt::BasicSingleControls(IDC_DT_PICTURE, kEditorIds.basicSingle, "Frequenz Offset (kHz):", nullptr);
// The basic and the EDR editors cannot stand in for each other: in the report texts above an EDR
// set has a frequency offset and a symbol time error, while a basic set has a modulation index
// between the two. Each therefore takes its own member of kEditorIds.
constexpr auto kEdrSingleControls = dt::EdrSingleControls(IDC_DT_PICTURE, kEditorIds.edrSingle);
constexpr auto kBasicTableControls = dt::BasicTableControls(IDC_DT_PICTURE, kEditorIds.basicTable);
constexpr auto kEdrTableControls = dt::EdrTableControls(IDC_DT_PICTURE, kEditorIds.edrTable);

// Ties each dialog id to its titles, its size and its controls. The two table editors share the
// title "User Table", so only the id tells them apart. The configuration's size follows from its
// controls: the right-hand boxes end at 240 + 220 = 460 and the buttons at 280 + 14 = 294, and a
// margin of 7 units gives 467 by 301. Whoever adds a row or widens a box has to enlarge the dialog
// here too. The control arrays must be defined above this table, and the count beside each pointer
// must come from the same array.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "BER Search Configuration", "BER Suche Konfiguration", 467, 301, TV_CONTROLS(kControls), 467,
     306},
    {IDD_BASIC_SINGLE, "Dirty TX single values", nullptr, 307, 101, kBasicSingleControls.data(),
     kBasicSingleControls.size()},
    {IDD_BASIC_TABLE, "User Table", nullptr, 442, 246, kBasicTableControls.data(), kBasicTableControls.size()},
    {IDD_EDR_SINGLE, "Dirty TX Single Values", nullptr, 307, 101, kEdrSingleControls.data(), kEdrSingleControls.size()},
    {IDD_EDR_TABLE, "User Table", nullptr, 358, 143, kEdrTableControls.data(), kEdrTableControls.size()},
};
// Takes the whole table, so a further editor needs its control array and an entry in kDialogs, but
// no change here.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
