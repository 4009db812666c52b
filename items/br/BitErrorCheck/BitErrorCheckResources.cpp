// The loopback bit error rate item's resources: its string table and its
// dialogs (the configuration and the four impaired-transmitter editors), in
// English and German.
#include "items/br/BitErrorCheck/BitErrorCheckResources.h"

#include "items/br/DirtyTransmitter/DirtyTransmitterTemplates.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace biterrorcheck;
using platform::ControlKind;
using platform::kNoControlId;

// Each row holds an id, the English text and the German text. Several texts are format strings
// filled with one fixed argument list whatever the language, so both columns need the same
// conversions in the same order: IDS_HEADER_LEVEL takes a double and then three strings, the first
// of them the already formatted IDS_PACKETS text. A %s changed to %i in one column would break
// that language alone. The four mode rows are found by adding the stored mode to IDS_MODE_OFF, so
// mode 2 gives "User defined table". The channel range message spells out 0 and 78 in both
// languages and follows no constant.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth BER Test", "Bluetooth BER Test"},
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
    {IDS_HEADER_LEVEL, "Tx Level: %3.1f dBm, %s, Pattern: %s, Whitening: %s",
     "Tx Pegel: %3.1f dBm, %s, Pattern: %s, Whitening: %s"},
    {IDS_ON, "On", "Ein"},
    {IDS_OFF, "Off", "Aus"},
    {IDS_PACKETS, "%i Packets", "%i Pakete"},
    {IDS_MODE_OFF + 0, "Off", "Off"},
    {IDS_MODE_OFF + 1, "Standard Table", "Standard Table"},
    {IDS_MODE_OFF + 2, "User defined table", "User defined table"},
    {IDS_MODE_OFF + 3, "Single Values", "Single Values"},
    {IDS_DT_FIRST_LINE, "Loopback Delay: %s, Dirty Transmitter: %s", "Loopback Delay: %s, Dirty Transmitter: %s"},
    {IDS_DT_DRIFT, "Drift: %s", "Drift: %s"},
    {IDS_DT_BASIC_TABLE_HEADER, "Set       Frequency Offset      Modulation Index      Symb Time Error",
     "Set       Frequency Offset      Modulation Index      Symb Time Error"},
    {IDS_DT_BASIC_TABLE_SET, "%02i  %0.1f  %0.2f %0.2f", "%02i  %0.1f  %0.2f %0.2f"},
    {IDS_DT_EDR_TABLE_HEADER, "Set       Frequency Offset      Symb Time Error",
     "Set       Frequency Offset      Symb Time Error"},
    {IDS_DT_EDR_TABLE_SET, "%02i  %0.1f  %0.2f", "%02i  %0.1f  %0.2f"},
    {IDS_DT_BASIC_SINGLE_HEADER, "Frequency Offset      Modulation Index      Symb Time Error",
     "Frequency Offset      Modulation Index      Symb Time Error"},
    {IDS_DT_BASIC_SINGLE_VALUES, "%+2.1f,  %4.2f, %4.2f", "%+2.1f,  %4.2f, %4.2f"},
    {IDS_DT_EDR_SINGLE_HEADER, "Frequency Offset       Symb Time Error", "Frequency Offset       Symb Time Error"},
    {IDS_DT_EDR_SINGLE_VALUES, "%+2.1f,   %4.2f", "%+2.1f,   %4.2f"},
    {IDS_SCAN_CHANNELS, "Start Channel: %i,  Stop Channel: %i", "Start-Kanal: %i,  Stop-Kanal: %i"},
    {IDS_BER, "BER:", "BER:"},
    {IDS_PER, "PER:", "PER:"},
    {IDS_HEADER_HOPPING, "Hop Scheme: %s, Packet Type: %s, Length of Testsequence: %i",
     "Hop Schema: %s, Paket Typ: %s, Länge Testsequenz: %i"},
    {IDS_HEADER_SCAN, "Hop Scheme: %s, Packet Type: %s, Length of Testsequence: %i, TX Frequency: %i",
     "Hop Schema: %s, Packet Typ: %s, Länge Testsequenz: %i, TX Frequenz: %i"},
    {IDS_SPRS, "SPRS", "SPRS"},
    {IDS_DPRS, "DPRS", "DPRS"},
    {IDS_BER_CHANNEL, "Channel: %i , 1E-6", "Kanal: %i , 1E-6"},
    {IDS_PER_CHANNEL, "Channel: %i", "Kanal: %i"},
    {IDS_BER_MAXIMUM, "BER Maximum:", "BER Maximum:"},
    {IDS_PER_MAXIMUM, "PER Maximum:", "PER Maximum:"},
    {IDS_BER_AT_CHANNEL, "@ Channel: %i , 1E-6", "@ Kanal: %i , 1E-6"},
    {IDS_BER_MINIMUM, "BER Minimum:", "BER Minimum:"},
    {IDS_PER_MINIMUM, "PER Minimum:", "PER Minimum:"},
    {IDS_PER_AT_CHANNEL, "@ Channel: %i", "@ Kanal: %i"},
    {IDS_CHANNEL_RANGE,
     "The RX channels must lie between 0 and 78, and the stop channel of a channel scan must not lie below its "
     "start channel!",
     "Die RX-Kanäle müssen zwischen 0 und 78 liegen, und der Stoppkanal eines Kanal-Scans darf nicht unter seinem "
     "Startkanal liegen!"},
};
// The macro is given the array by name, so it has to stay below the definition; a new text needs
// only its id and a row above.
TV_STRING_TABLE(kStrings);

// The settings in a column of rows at the left, the measurements, the
// impaired transmitter and the description at the right, OK and Cancel at
// the foot: a 1024x768 screen holds it. The drop-down lists at the top are
// as high as the toolkit draws them.
constexpr short kRow[] = {82, 99, 116, 134, 150, 164, 180, 196};
// Top edge of a settings row, with i from 0 to 7 and no check on it. Edits and lists sit on the
// row itself and their labels 2 units lower, which centres a label 8 high on an edit 12 high: in
// row 3 the edit covers 134 to 146 and the label 136 to 144.
constexpr short Row(int i) { return kRow[i]; }
// Top of the channel scan box, from which its controls are offset so that the block moves as one.
// There is little room to move it: the RX frequency edit above ends at 196 + 12 = 208, and the
// box, 57 high, ends at 270 inside the outer group that ends at 72 + 204 = 276.
constexpr short kScanRow = 213;

// Each row gives id, kind, left, top, width, height, the English and German text and extra style
// bits. Labels and group boxes that code never addresses carry kNoControlId; the start and stop
// channel labels have ids of their own because the dialog hands them to its base class. A list's
// entries are parted by line breaks and stand in the order in which the report numbers its texts,
// as with static PRBS first for pattern type 0, so reorder both together. The number of bits is
// read-only because it is derived from length and packets.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, "9001", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 7, 72, 236, 204, "Test mode BER", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(0) + 2, 120, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 140, Row(0), 96, 60, "Europe/USA\nFrance\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(1) + 2, 120, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 140, Row(1), 96, 120,
     "DH1\nDH3\nDH5\n2-DH1 \n2-DH3\n2-DH5\n3-DH1\n3-DH3\n3-DH5", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(2) + 2, 120, 8, "Pattern Type:", "Pattern:", 0},
    {IDC_PATTERN, ControlKind::DropDownList, 140, Row(2), 96, 60, "Static PRBS\nDynamic PRBS", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(3) + 2, 120, 8, "Length of test sequence (byte):",
     "Länge der Testsequenz (byte):", 0},
    {IDC_LENGTH, ControlKind::Edit, 140, Row(3), 50, 12, "", nullptr, 0},
    {IDC_LOOPBACK_DELAY, ControlKind::CheckBox, 14, Row(4), 100, 10, "Loopback Delay", nullptr, 0},
    {IDC_WHITENING, ControlKind::CheckBox, 140, Row(4), 90, 10, "Whitening", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(5) + 2, 120, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 140, Row(5), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(6) + 2, 120, 8, "TX Frequency (channel):", "TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY, ControlKind::Edit, 140, Row(6), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, Row(7) + 2, 120, 8, "RX Frequency (channel):", "RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY, ControlKind::Edit, 140, Row(7), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 14, kScanRow, 222, 57, "Channel Scan", nullptr, 0},
    {IDC_SCAN, ControlKind::CheckBox, 20, kScanRow + 12, 60, 10, "Enable", "Ein", 0},
    {IDC_START_LABEL, ControlKind::Label, 20, kScanRow + 27, 90, 8, "Start Channel (RX) :", "Startkanal (RX) :", 0},
    {IDC_START_CHANNEL, ControlKind::Edit, 112, kScanRow + 25, 40, 12, "", nullptr, 0},
    {IDC_STOP_LABEL, ControlKind::Label, 20, kScanRow + 41, 90, 8, "Stop Channel (RX) :", "Stoppkanal (RX) :", 0},
    {IDC_STOP_CHANNEL, ControlKind::Edit, 112, kScanRow + 39, 40, 12, "", nullptr, 0},
    {IDC_DETAILED_VALUES, ControlKind::CheckBox, 96, kScanRow + 12, 134, 10, "Show detailed values",
     "Einzelne Werte anzeigen", 0},

    {kNoControlId, ControlKind::GroupBox, 250, 7, 238, 150, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::GroupBox, 256, 19, 80, 40, "BER", nullptr, 0},
    {IDC_BER, ControlKind::CheckBox, 262, 31, 60, 10, "BER", nullptr, 0},
    {IDC_PER, ControlKind::CheckBox, 262, 44, 60, 10, "PER", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 256, 64, 226, 88, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 262, 78, 100, 8, "BER (%):", nullptr, 0},
    {IDC_BER_LIMIT, ControlKind::Edit, 370, 76, 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 262, 96, 100, 8, "PER (%):", nullptr, 0},
    {IDC_PER_LIMIT, ControlKind::Edit, 370, 94, 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 262, 114, 100, 8, "Packets:", "Pakete:", 0},
    {IDC_PACKETS, ControlKind::Edit, 370, 112, 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 262, 132, 100, 8, "Number of Bit", "Anzahl Bit", 0},
    {IDC_NUMBER_OF_BIT, ControlKind::Edit, 370, 130, 80, 12, "", nullptr, platform::DCS_READONLY},

    {kNoControlId, ControlKind::GroupBox, 250, 162, 238, 58, "Dirty Transmitter", nullptr, 0},
    {kNoControlId, ControlKind::Label, 256, 178, 50, 8, "Dirty TX:", nullptr, 0},
    {IDC_DIRTY_TX, ControlKind::DropDownList, 310, 176, 110, 70,
     "Off\nStandard table\nUser defined table\nSingle values", nullptr, 0},
    {IDC_EDIT_TABLE, ControlKind::PushButton, 256, 198, 100, 14, "Edit table", "Ändern Tabelle", 0},
    {IDC_EDIT_SINGLE, ControlKind::PushButton, 364, 198, 118, 14, "Edit single values", "Ändern einzelne Werte", 0},

    {kNoControlId, ControlKind::GroupBox, 250, 226, 238, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 256, 239, 226, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 378, 262, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 438, 262, 50, 14, "Cancel", "Abbrechen", 0},
};

// ---- the impaired-transmitter editors ----

namespace dt = dirtytx::templates;
// The control arrays of the editors come from shared templates, filled with this item's ids. Those
// ids are taken from kEditorIds, the same table the dialog's constructor passes on, so the
// controls drawn and the controls handled cannot drift apart. The arrays live at namespace scope
// because the dialog table below keeps pointers to their elements.
constexpr auto kBasicSingleControls = dt::BasicSingleControls(IDC_DT_PICTURE, kEditorIds.basicSingle,
                                                              "Frequency Offset (kHz):", "Frequenz Offset (kHz):");
// The EDR editor has no modulation index: kEditorIds holds 0 for that control, and the report's
// EDR texts have no such column either.
constexpr auto kEdrSingleControls = dt::EdrSingleControls(IDC_DT_PICTURE, kEditorIds.edrSingle);
// One row of edits for each basic rate set, with three id arrays behind the columns: frequency
// offset, modulation index and symbol time error.
constexpr auto kBasicTableControls = dt::BasicTableControls(IDC_DT_PICTURE, kEditorIds.basicTable);
// Reuses the id arrays of the basic rate table but needs only their first elements, one for each
// EDR set; the modulation index array is null here.
constexpr auto kEdrTableControls = dt::EdrTableControls(IDC_DT_PICTURE, kEditorIds.edrTable);

// Each row gives id, English and German caption, width, height, and the controls with their count.
// Data and size come from the same array, so a control added above is counted without a change
// here. The configuration's size follows from its controls: the right-hand boxes end at 250 + 238
// = 488 and the buttons at 262 + 14 = 276, which leaves the margin of 7 units used at the left and
// the top within 495 by 283. A control placed further out needs a larger dialog.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "BER Test Configuration", "BER Test Konfiguration", 495, 283, TV_CONTROLS(kControls), 497, 284},
    {IDD_BASIC_SINGLE, "Dirty TX Single Values", "Dirty TX einzelne Werte", 307, 101, kBasicSingleControls.data(),
     kBasicSingleControls.size()},
    {IDD_BASIC_TABLE, "User Table", nullptr, 442, 246, kBasicTableControls.data(), kBasicTableControls.size()},
    {IDD_EDR_SINGLE, "Dirty TX Single Values", nullptr, 307, 101, kEdrSingleControls.data(), kEdrSingleControls.size()},
    {IDD_EDR_TABLE, "User Table", nullptr, 358, 143, kEdrTableControls.data(), kEdrTableControls.size()},
};
// Names the table above and so has to follow it; an editor added to kEditorIds also needs its row
// there.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
