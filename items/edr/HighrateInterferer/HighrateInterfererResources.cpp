// The EDR C/I item's resources: its string table and its configuration
// dialog, in English and German.
#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace highrateinterferer;
using platform::ControlKind;
using platform::kNoControlId;

// Each row holds an id, the English text and the German text. Texts with % conversions are
// printf-style formats, so both languages must keep the same conversions in the same order:
// IDS_INTERFERER_LINE takes an int, a string and a double in either language, and swapping two of
// them in one translation would make it misread its arguments. The rows run in ascending id, which
// is why IDS_PACKET[5] (36) comes before IDS_PACKET[4] (37). The index, not the row, is the packet
// type: type 4 gives id 37 and so "3-DH3".
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth EDR CI Performance", "Bluetooth EDR CI Performance"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_NAN_STOPPED, "", "Test gestoppt weil  NAN aufgetretn ist!"},
    {IDS_GENERATOR_ERROR, "Error in generator!", "Fehler in generator!"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_INTERFERER_LINE, "Interferer Channel:  %i, C/I: %s dB, Mestor Level: %3.1f",
     "Störkanal:  %i, C/I: %s dB, Mestor-Pegel: %3.1f"},
    {IDS_CHANNEL, "Channel:  %i", "Kanal:  %i"},
    {IDS_SECOND_SHOT, "2. Shot: Channel:  %i", "2. Schußt: Kanal:  %i"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_PACKET[0], "2-DH1", "2-DH1"},
    {IDS_PACKET[1], "2-DH3", "2-DH3"},
    {IDS_PACKET[2], "2-DH5", "2-DH5"},
    {IDS_PACKET[3], "3-DH1", "3-DH1"},
    {IDS_PACKET[5], "3-DH5", "3-DH5"},
    {IDS_PACKET[4], "3-DH3", "3-DH3"},
    {IDS_ON, "On", "An"},
    {IDS_OFF, "Off", "Aus"},
    {IDS_RUNNING[0], "Test running on first channel! Please wait !", "Test läuft auf ersten Kanal! Bitte warten !"},
    {IDS_RUNNING[1], "Test running on second channel! Please wait !", "Test läuft auf zweitenKanal! Bitte warten !"},
    {IDS_RUNNING[2], "Test running on third channel! Please wait !", "Test läuft auf dritten Kanal! Bitte warten !"},
    {IDS_BER, "BER :", "BER :"},
    {IDS_STATIC_PRBS, "SPRS", "SPRS"},
    {IDS_HEADER_SETTINGS, "Packet Type: %s, Pattern: %s, Whitening: %s, Loopback Delay %s",
     "Pakettyp: %s, Pattern: %s, Whitening: %s, Loopback Delay %s"},
    {IDS_DYNAMIC_PRBS, "DPRS", "DPRS"},
    {IDS_HEADER_LEVEL, "Reference Sensitivity Level: %3.2f dBm, Packets: %i, Number of Bit: %i",
     "Referenz-Empfindlichkeitspegel: %3.2f dBm, Pakete: %i, Anzahl Bit: %i"},
    {IDS_HEADER_GENERATOR, "Generator: %s, Pathloss: %3.2f dB, Interferer: GFSK, PRBS15, Image frequency: %i MHz",
     "Generator: %s, Dämpfung: %3.2f dB, Störer: GFSK, PRBS15, Imagefrequenz: %i MHz"},
    {IDS_NO_SPURIOUS, "No spurious frequencies detected !", "Keine kritischen Frequenzen aufgetreten !"},
    {IDS_TOO_MANY_SPURIOUS, "More then 5 spurious frequencies detected !",
     "Mehr als 5 kritische Frequenzen aufgetreten !"},
    {IDS_SPURIOUS_TOO_CLOSE, "Spurious distance < 2 MHz", "Kritische Frequenz im Abstand < 2 MHz"},
    {IDS_PACKET_TYPE_UNKNOWN,
     "The packet type of this testitem is not one the Mestor can send. Choose a packet type in its configuration.",
     "Der Pakettyp dieses Testpunkts ist keiner, den der Mestor senden kann. Wählen Sie einen Pakettyp in seiner "
     "Konfiguration."},
};
// The item asks for a text by its id, not by its row: ShowRunning(1) takes IDS_RUNNING[1], which
// is 49, and so shows the message for the second channel. A new text therefore needs a constant in
// the header as well as a row with both languages, and an index into IDS_RUNNING or IDS_PACKET
// must stay within 0..2 or 0..5.
TV_STRING_TABLE(kStrings);

// A label and its field in a column of rows.
// Rows of the "Test mode BER" group: the check boxes keep clear of the
// drop-down lists above them, which the toolkit draws higher than a row.
constexpr short Row(int i) { return static_cast<short>(21 + 16 * i + (i >= 2 ? 3 : 0)); }

// Each row gives id, kind, x, y, width, height, then the English and German text; labels and group
// boxes carry kNoControlId. Coordinates count from the dialog's corner, not from the enclosing
// group box, so moving a group means moving its contents too. Row() places only the left group:
// Row(1) is 37, Row(2) is 21 + 32 + 3 = 56, and Row(9) is 168, whose field ends at 180, inside the
// box that ends at 187. Labels sit 2 lower than their fields to line up with the text. List
// entries are parted by line breaks and their order counts: entries 0..5 follow the packet type
// index, and "Dynamic PRBS" is entry 1, the value for which QueueTestSetSetup sends DPRS.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, "9001", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 114, 7, 206, 180, "Test mode BER", "Testmodus BER", 0},
    {kNoControlId, ControlKind::Label, 120, Row(0) + 2, 70, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 214, Row(0), 100, 80,
     "2-DH1 ( 54 byte )\n2-DH3 ( 367 byte )\n2-DH5 ( 679 byte )\n3-DH1 ( 83 byte )\n3-DH3 ( 552 byte )\n"
     "3-DH5 ( 1021 byte )",
     nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(1) + 2, 70, 8, "Pattern Type:", "Patterntyp:", 0},
    {IDC_PATTERN_TYPE, ControlKind::DropDownList, 214, Row(1), 100, 60, "Static PRBS\nDynamic PRBS", nullptr, 0},
    {IDC_LOOPBACK_DELAY, ControlKind::CheckBox, 120, Row(2), 90, 10, "Loopback Delay", "Loopback Delay", 0},
    {IDC_WHITENING, ControlKind::CheckBox, 214, Row(2), 90, 10, "Whitening", "Whitening", 0},
    {kNoControlId, ControlKind::Label, 120, Row(3) + 2, 140, 8, "Reference Senstivity Level (dBm):",
     "Referenz-Empfindlichkeitspegel (dBm):", 0},
    {IDC_REF_SENSITIVITY, ControlKind::Edit, 264, Row(3), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(4) + 2, 140, 8, "1. TX Frequency (channel):", "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[0], ControlKind::Edit, 264, Row(4), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(5) + 2, 140, 8, "1. RX Frequency (channel):", "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[0], ControlKind::Edit, 264, Row(5), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(6) + 2, 140, 8, "2. TX Frequency (channel):", "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[1], ControlKind::Edit, 264, Row(6), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(7) + 2, 140, 8, "2. RX Frequency (channel):", "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[1], ControlKind::Edit, 264, Row(7), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(8) + 2, 140, 8, "3. TX Frequency (channel):", "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[2], ControlKind::Edit, 264, Row(8), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(9) + 2, 140, 8, "3. RX Frequency (channel):", "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[2], ControlKind::Edit, 264, Row(9), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 326, 7, 169, 84, "Generator", "Generator", 0},
    {kNoControlId, ControlKind::Label, 332, 19, 157, 8, "Auxiliary Device Name ( Tavx ):", "Gerätename ( Tavx ):", 0},
    {IDC_DEVICE_NAME, ControlKind::Edit, 332, 31, 157, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 332, 49, 90, 8, "Pathloss ( dB ):", "Dämpfung ( dB ):", 0},
    {IDC_PATHLOSS, ControlKind::Edit, 439, 47, 50, 12, "", nullptr, 0},
    {IDC_EXTERNAL_SYNC, ControlKind::CheckBox, 332, 69, 157, 10, "use external Sync ( 10 MHz )",
     "benutze externel Sync ( 10 MHz )", 0},

    {kNoControlId, ControlKind::GroupBox, 326, 96, 169, 156, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::GroupBox, 332, 108, 157, 30, "BER", "BER", 0},
    {IDC_SHOW_DETAILS, ControlKind::CheckBox, 338, 121, 145, 10, "Show Detailed Values", "Detaillierte Ausgabe", 0},
    {kNoControlId, ControlKind::GroupBox, 332, 144, 157, 63, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 338, 159, 80, 8, "BER (%):", "BER (%):", 0},
    {IDC_BER_LIMIT, ControlKind::Edit, 425, 157, 58, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 338, 175, 80, 8, "Packets:", "Pakete:", 0},
    {IDC_PACKETS, ControlKind::Edit, 425, 173, 58, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 338, 191, 80, 8, "Number of Bit", "Anzahl Bit", 0},
    {IDC_NUMBER_OF_BITS, ControlKind::Edit, 425, 189, 58, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 332, 213, 157, 33, "Settings", "Settings", 0},
    {kNoControlId, ControlKind::Label, 338, 229, 84, 8, "Image frequency ( MHz ):", "Image frequency ( MHz ):", 0},
    {IDC_IMAGE_FREQUENCY, ControlKind::Edit, 425, 227, 58, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 7, 193, 313, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 206, 299, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 381, 258, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 439, 258, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls plus a margin of 7: the right-hand groups end at 326 + 169 =
// 495, which gives the width 502, and the buttons end at 258 + 14 = 272, which gives the height
// 279. A control added below the buttons or to the right of those groups needs these two numbers
// raised as well. English and German share one set of positions, so a control must be wide enough
// for the longer of its two texts.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "BT EDR C/I Performance", "BT EDR C/I Performance", 502, 279, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
