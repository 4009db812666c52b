// The intermodulation test item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/br/MixproductResilience/MixproductResilienceResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace mixproductresilience;
using platform::ControlKind;
using platform::kNoControlId;

// An entry holds the id, the English and the German text. The report passes several of them to
// Format, which can't check its arguments, so the placeholders must agree in number, type and
// order with the call and between the languages: IDS_CHANNEL takes two ints, IDS_HEADER_LEVELS a
// double and two ints, IDS_HEADER_TEST_MODE four strings in the order packet, pattern, whitening,
// loopback delay. A change to one text therefore means a change to its translation and to the
// call. The three packet names must follow the order of the packet type index, because the report
// adds that index to IDS_PACKET_FIRST.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Intermodulation Performance", "Bluetooth Intermodulation Performance"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_GENERATOR_ERROR, "Error in generator!", "Fehler in generator!"},
    {IDS_INTERFERERS, "Interferer BT / CW (MHz):  %i , %i", "Störer BT / CW (MHz):  %i , %i"},
    {IDS_CHANNEL, "Channel:  %i, %i MHz", "Kanal:  %i, %i MHz"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_PACKET_FIRST + 0, "DH1", "DH1"},
    {IDS_PACKET_FIRST + 1, "DH3", "DH3"},
    {IDS_PACKET_FIRST + 2, "DH5", "DH5"},
    {IDS_ON, "On", "An"},
    {IDS_OFF, "Off", "Aus"},
    {IDS_BER, "BER :", "BER :"},
    {IDS_SPRS, "SPRS", "SPRS"},
    {IDS_HEADER_TEST_MODE, "Packet Type: %s, Pattern: %s, Whitening: %s, Loopback Delay %s",
     "Pakettyp: %s, Pattern: %s, Whitening: %s, Loopback Delay %s"},
    {IDS_DPRS, "DPRS", "DPRS"},
    {IDS_HEADER_LEVELS, "Reference Sensitivity Level: %3.2f dBm, Packets: %i, Number of Bit: %i",
     "Referenz-Empfindlichkeitspegel: %3.2f dBm, Pakete: %i, Anzahl Bit: %i"},
    // Both generator lines take the same values in the same order in both
    // languages: name, level, path loss (and the distance n).
    {IDS_HEADER_GENERATOR_1,
     "Generator: %s, Level: %3.2f, Pathloss: %3.2f dB, Interferer: GFSK, PRBS15, Distance n= %i",
     "Generator: %s, Pegel: %3.2f, Dämpfung: %3.2f dB, Störer: GFSK, PRBS15, Distanz n= %i"},
    {IDS_HEADER_GENERATOR_2, "Generator: %s, Level: %3.2f, Pathloss: %3.2f dB, Interferer: CW",
     "Generator: %s, Pegel: %3.2f, Dämpfung: %3.2f dB, Störer: CW"},
};
// The macro takes the array by name, so it has to stand after the definition of kStrings and where
// that name is visible.
TV_STRING_TABLE(kStrings);

// Two columns that fit a 1024x768 screen: the test mode and the BER at the
// left, the generators and the picture at the right, the description and
// the buttons across the foot. The check boxes keep clear of the drop-down
// lists above them, which the toolkit draws higher than a row. A label and
// its field in a column of rows.
constexpr short Row(int i) { return static_cast<short>(21 + 16 * i + (i >= 2 ? 3 : 0)); }
// Rows of the two generators' groups.
constexpr short Generator1Row(int i) { return static_cast<short>(52 + 16 * i); }
// Rows at 120, 136 and 152. The first lies 12 units below the top of its group box at 108, as
// generator 1's first row at 52 does below its box at 40. The last field ends at 152 + 12 = 164,
// inside the box, which ends at 170. A box that moves needs its row function moved by the same
// amount.
constexpr short Generator2Row(int i) { return static_cast<short>(120 + 16 * i); }
// Left edge of the generators' fields. The labels end at 235 + 130 = 365, 4 units before it, and a
// field 70 wide ends at 439, within the group box that ends at 447. The distance list ends at 439
// too, which keeps the right edges in line.
constexpr short kFieldX = 369;

// The position of an entry in a drop-down list is the index stored in the block, so entries can't
// be reordered alone: packet type 1 must stay DH3, pattern 1 the dynamic one, and distance index 0
// must stay 3, as Distance adds 3 to it. The byte counts match BitsPerPacket, as in 27 * 8 = 216.
// A label is 8 high and sits 2 below the top of its field, which centres it on the field's 12.
// Row(2) is 21 + 32 + 3 = 56; the last row starts at 168 and its field ends at 180, inside the box
// that ends at 186. The bit count is read-only because OnPaint computes it.
const platform::DialogControl kControls[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 210, 179, "Test mode BER", "Testmodus BER", 0},
    {kNoControlId, ControlKind::Label, 13, Row(0) + 2, 110, 8, "Packet Type:", "Paketyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 127, Row(0), 84, 60,
     "DH1 ( 27 bytes )\nDH3  ( 183 bytes )\nDH5  ( 339 bytes )", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(1) + 2, 110, 8, "Pattern Type:", "Patterntyp:", 0},
    {IDC_PATTERN_TYPE, ControlKind::DropDownList, 127, Row(1), 84, 60, "Static PRBS\nDynamic PRBS", nullptr, 0},
    {IDC_LOOPBACK_DELAY, ControlKind::CheckBox, 13, Row(2), 90, 10, "Loopback Delay", "Loopback Delay", 0},
    {IDC_WHITENING, ControlKind::CheckBox, 107, Row(2), 90, 10, "Whitening", "Whitening", 0},
    {kNoControlId, ControlKind::Label, 13, Row(3) + 2, 140, 8, "Reference Senstivity Level (dBm):",
     "Referenz-Empfindlichkeitspegel (dBm):", 0},
    {IDC_REF_SENSITIVITY, ControlKind::Edit, 161, Row(3), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(4) + 2, 140, 8, "1. TX Frequency (channel):",
     "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[0], ControlKind::Edit, 161, Row(4), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(5) + 2, 140, 8, "1. RX Frequency (channel):",
     "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[0], ControlKind::Edit, 161, Row(5), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(6) + 2, 140, 8, "2. TX Frequency (channel):",
     "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[1], ControlKind::Edit, 161, Row(6), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(7) + 2, 140, 8, "2. RX Frequency (channel):",
     "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[1], ControlKind::Edit, 161, Row(7), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(8) + 2, 140, 8, "3. TX Frequency (channel):",
     "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[2], ControlKind::Edit, 161, Row(8), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(9) + 2, 140, 8, "3. RX Frequency (channel):",
     "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[2], ControlKind::Edit, 161, Row(9), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 223, 7, 230, 185, "Generator", "Generator", 0},
    {kNoControlId, ControlKind::Label, 229, 23, 130, 8, "Intermodulation Distance n:",
     "Intermodulation-Distanz n:", 0},
    {IDC_DISTANCE, ControlKind::DropDownList, 389, 21, 50, 60, "3\n4\n5", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 229, 40, 218, 62, "Generator 1: Bluetooth", "Generator 1: Bluetooth", 0},
    {kNoControlId, ControlKind::Label, 235, Generator1Row(0) + 2, 130, 8, "Auxiliary Device Name ( Tavx ):",
     "Gerätename ( Tavx ):", 0},
    {IDC_DEVICE_NAME_1, ControlKind::Edit, kFieldX, Generator1Row(0), 70, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 235, Generator1Row(1) + 2, 130, 8, "Generator Level  ( dBm ):",
     "Generator-Pegel  ( dBm ):", 0},
    {IDC_GENERATOR_LEVEL_1, ControlKind::Edit, kFieldX, Generator1Row(1), 70, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 235, Generator1Row(2) + 2, 130, 8, "Pathloss ( dB ):", "Dämpfung ( dB ):", 0},
    {IDC_PATHLOSS_1, ControlKind::Edit, kFieldX, Generator1Row(2), 70, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 229, 108, 218, 62, "Generator 2: CW", "Generator 2: CW", 0},
    {IDC_ENABLE_DEVICE_2, ControlKind::CheckBox, 235, Generator2Row(0) + 1, 130, 10, "Auxiliary Device Name ( Tavx ):",
     "Gerätename ( Tavx ):", 0},
    {IDC_DEVICE_NAME_2, ControlKind::Edit, kFieldX, Generator2Row(0), 70, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 235, Generator2Row(1) + 2, 130, 8, "Generator Level  ( dBm ):",
     "Generator-Pegel  ( dBm ):", 0},
    {IDC_GENERATOR_LEVEL_2, ControlKind::Edit, kFieldX, Generator2Row(1), 70, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 235, Generator2Row(2) + 2, 130, 8, "Pathloss ( dB ):", "Dämpfung ( dB ):", 0},
    {IDC_PATHLOSS_2, ControlKind::Edit, kFieldX, Generator2Row(2), 70, 12, "", nullptr, 0},
    {IDC_EXTERNAL_SYNC, ControlKind::CheckBox, 229, 176, 180, 10, "use external Sync ( 10 MHz )",
     "benutze externel Sync ( 10 MHz )", 0},
    {IDC_PICTURE, ControlKind::Picture, 223, 198, 100, 62, "9001", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 7, 191, 210, 80, "BER", "BER", 0},
    {kNoControlId, ControlKind::GroupBox, 14, 202, 196, 28, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 20, 214, 60, 8, "BER (%):", "BER (%):", 0},
    {IDC_BER_LIMIT, ControlKind::Edit, 100, 212, 56, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, 238, 60, 8, "Packets:", "Pakete:", 0},
    {IDC_PACKETS, ControlKind::Edit, 100, 236, 76, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, 254, 60, 8, "Number of Bit", "Anzahlf Bit", 0},
    {IDC_BITS, ControlKind::Edit, 100, 252, 76, 12, "", nullptr, platform::DCS_READONLY},

    {kNoControlId, ControlKind::GroupBox, 7, 276, 334, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 288, 320, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 347, 292, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 403, 292, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls with a margin of 7 on the far sides: the generator box and
// the Cancel button end at 453 of 460, the description box and the buttons at 306 of 313. A
// control that reaches further needs a larger size here. IDD_CONFIGURATION is the id the dialog's
// constructor passes on, so the two must stay the same.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "BT Intermodulation Performance", "BT Intermodulation Performance", 460, 313,
     TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
