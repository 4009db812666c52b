// The output power item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/br/OutputLevel/OutputLevelResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace outputlevel;
using platform::ControlKind;
using platform::kNoControlId;

// Each row holds an id, the English text and the German one; the packet type rows have no German
// text, as their names are the same in both languages. The two texts of a row need the same
// placeholders in the same order, because one argument list has to fit either: IDS_HEADER_PACKETS
// takes a number and then three strings. Rows written as FIRST + n are numbered by index, and the
// ids leave no gap behind them: packet type 8 is 32 + 8 = 40 and IDS_LOOPBACK is already 41, so a
// tenth type would need a new id range.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Power", "Bluetooth Power"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state!",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand!"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_NO_POWER_CONTROL, "Power Control not supported by the device!",
     "Power Control wird vom Gerät nicht unterstützt!"},
    {IDS_EDR_OPTION_MISSING, "Option missing for selected EDR packet type!\nPlease select a basic rate packet type.",
     "Fehlende Option für gewählten EDR Pakettyp!\nBitte einen Basic Rate Pakettyp auswählen."},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_CHANNEL_HEADER, "Channel:  %i", "Kanal:  %i"},
    {IDS_PEAK_POWER, "Peak Power", "Spitzenleistung"},
    {IDS_AVERAGE_POWER, "Average Power", "Mittlere Leistung"},
    {IDS_POWER_STEP, "Power Step", "Leistungsstufe"},
    {IDS_POWER_AT_MINIMUM, "Power at Minimum", "Leistung im Minimum"},
    {IDS_POWER_AT_MAXIMUM, "Power at Maximum", "Leistung im Maximum"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Test Mode: %s, Tx Level: %3.1f dBm",
     "Hoppschema: %s, Testmodus: %s, Tx Pegel: %3.1f dBm"},
    {IDS_HEADER_PACKETS, "%i Bursts,  Packet Type: %s, Power Class: %s, Automatic Level Control: %s",
     "%i Bursts,  Pakettyp: %s, Leistungsklasse: %s, Automatische Pegelsteuerung: %s"},
    {IDS_HOPPING_FIRST + 0, "Europe/USA", "Europa/USA"},
    {IDS_HOPPING_FIRST + 1, "RX/TX single frequency", "RX/TX eine Frequenz"},
    {IDS_PACKET_TYPE_FIRST + 0, "DH1", nullptr},
    {IDS_PACKET_TYPE_FIRST + 1, "DH3", nullptr},
    {IDS_PACKET_TYPE_FIRST + 2, "DH5", nullptr},
    {IDS_PACKET_TYPE_FIRST + 3, "2-DH1", nullptr},
    {IDS_PACKET_TYPE_FIRST + 4, "2-DH3", nullptr},
    {IDS_PACKET_TYPE_FIRST + 5, "2-DH5", nullptr},
    {IDS_PACKET_TYPE_FIRST + 6, "3-DH1", nullptr},
    {IDS_PACKET_TYPE_FIRST + 7, "3-DH3", nullptr},
    {IDS_PACKET_TYPE_FIRST + 8, "3-DH5", nullptr},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_POWER_CLASS_FIRST + 0, "Class 1", "Klasse 1"},
    {IDS_POWER_CLASS_FIRST + 1, "Class 2", "Klasse 2"},
    {IDS_POWER_CLASS_FIRST + 2, "Class 3", "Klasse 3"},
    {IDS_CHART_CAPTION, "Power Control Steps", "Power Control Stufen"},
    {IDS_CHART_CHANNELS, "Channel 1: %i, Channel 2: % i, Channel 3: %i", "Kanal 1: %i, Kanal 2: % i, Kanal 3: %i"},
    {IDS_STEP_DOWN, "Down", "Ab"},
    {IDS_STEP_UP, "Up", "Auf"},
    {IDS_ON, "On", "Ein"},
    {IDS_OFF, "Off", "Aus"},
    {IDS_WALK_MINIMUM, "the DUT at its lowest power (RMIN) on channel %i",
     "den Prüfling bei seiner kleinsten Leistung (RMIN) auf Kanal %i"},
    {IDS_WALK_MAXIMUM, "the DUT at its highest power (RMAX) on channel %i",
     "den Prüfling bei seiner größten Leistung (RMAX) auf Kanal %i"},
    {IDS_WALK_READINGS, "%i readings", "%i Messungen"},
};
// The array has no written size, so a new string needs an id in the header and a row above, with
// no count to adjust. The dialog's lists below hold their own wording of the packet types, hopping
// schemes and test modes: a name changed above stays as it was there, and both places must keep
// the same order of packet types and hopping schemes.
TV_STRING_TABLE(kStrings);

// Label, edit: a row of the test mode group.
#define LABELLED_EDIT(y, english, german, id) \
    {kNoControlId, ControlKind::Label, 101, (y) + 2, 112, 8, english, german, 0}, \
        {id, ControlKind::Edit, 220, (y), 47, 12, "", nullptr, 0}

// The columns are id, kind, left, top, width, height, English text, German text and style. Order
// matters for the radio buttons: DCS_GROUP starts a set that runs on through the radios after it,
// so without it on IDC_CLASS_1 the power class and the measurement would share one choice.
// LABELLED_EDIT(70, ...) puts a label of height 8 at 72 and an edit of height 12 at 70, which
// centres the label with 2 above and 2 below. A drop-down's height includes its opened list, hence
// 100 for the nine packet types and 40 for two entries.
const platform::DialogControl kConfigurationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 80, 112, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 94, 7, 180, 186, "Test Mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, 101, 22, 80, 8, "Test Mode Type:", "Testmodus:", 0},
    {IDC_TEST_MODE, ControlKind::DropDownList, 175, 20, 92, 40, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, 101, 38, 80, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING_SCHEME, ControlKind::DropDownList, 175, 36, 92, 40, "Europe/USA\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, 101, 54, 80, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 175, 52, 92, 100,
     "DH1 ( 27 byte )\nDH3 ( 183 byte )\nDH5 ( 339 byte )\n2-DH1 ( 54 byte )\n2-DH3 ( 367 byte )\n"
     "2-DH5 ( 679 byte )\n3-DH1 ( 83 byte )\n3-DH3 ( 552 byte )\n3-DH5 ( 1021 byte )",
     nullptr, 0},
    LABELLED_EDIT(70, "1. TX Frequency (channel):", "1. TX Frequenz (Kanal):", IDC_TX_FREQUENCY_1),
    LABELLED_EDIT(84, "1. RX Frequency (channel):", "1. RX Frequenz (Kanal):", IDC_RX_FREQUENCY_1),
    LABELLED_EDIT(98, "2. TX Frequency (channel):", "2. TX Frequenz (Kanal):", IDC_TX_FREQUENCY_2),
    LABELLED_EDIT(112, "2. RX Frequency (channel):", "2. RX Frequenz (Kanal):", IDC_RX_FREQUENCY_2),
    LABELLED_EDIT(126, "3. TX Frequency (channel):", "3. TX Frequenz (Kanal):", IDC_TX_FREQUENCY_3),
    LABELLED_EDIT(140, "3. RX Frequency (channel):", "3. RX Frequenz (Kanal):", IDC_RX_FREQUENCY_3),
    LABELLED_EDIT(156, "TX Level (dBm):", "TX Pegel (dBm):", IDC_TX_LEVEL),
    LABELLED_EDIT(172, "Bursts:", "Bursts:", IDC_BURSTS),
    {kNoControlId, ControlKind::GroupBox, 94, 198, 180, 40, "Measurements", "Messungen", 0},
    {IDC_OUTPUT_POWER, ControlKind::RadioButton, 101, 210, 166, 10, "Output Power", "Ausgangsleistung",
     platform::DCS_GROUP},
    {IDC_POWER_CONTROL, ControlKind::RadioButton, 101, 222, 166, 10, "Power Control (legacy)",
     "Power Control (klassisch)", 0},
    {kNoControlId, ControlKind::GroupBox, 94, 243, 180, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 101, 255, 166, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 280, 7, 212, 266, "Limits", "Grenzwerte", 0},
    {kNoControlId, ControlKind::Label, 417, 18, 30, 8, "Lower", "Unten", 0},
    {kNoControlId, ControlKind::Label, 452, 18, 30, 8, "Upper", "Oben", 0},
    {kNoControlId, ControlKind::GroupBox, 285, 28, 202, 78, "Output Power", "Ausgangsleistung", 0},
    {IDC_CLASS_1, ControlKind::RadioButton, 290, 41, 125, 10, "Aver. Power (Class 1 / dBm):",
     "Mittl. Leistung (Klasse 1 / dBm):", platform::DCS_GROUP},
    {IDC_CLASS_2, ControlKind::RadioButton, 290, 55, 125, 10, "Aver. Power (Class 2 / dBm):",
     "Mittl. Leistung (Klasse 2 / dBm):", 0},
    {IDC_CLASS_3, ControlKind::RadioButton, 290, 69, 125, 10, "Aver. Power (Class 3 / dBm):",
     "Mittl. Leistung (Klasse 3 / dBm):", 0},
    {IDC_CLASS_1_LOW, ControlKind::Edit, 417, 40, 30, 12, "", nullptr, 0},
    {IDC_CLASS_1_UPP, ControlKind::Edit, 452, 40, 30, 12, "", nullptr, 0},
    {IDC_CLASS_2_LOW, ControlKind::Edit, 417, 54, 30, 12, "", nullptr, 0},
    {IDC_CLASS_2_UPP, ControlKind::Edit, 452, 54, 30, 12, "", nullptr, 0},
    {IDC_CLASS_3_UPP, ControlKind::Edit, 452, 68, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 290, 88, 92, 8, "Peak Power (dBm):", "Spitzenleistung (dBm):", 0},
    {IDC_PEAK_UPP, ControlKind::Edit, 452, 86, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 285, 110, 202, 100, "Power Control", "Power Control", 0},
    {kNoControlId, ControlKind::Label, 290, 124, 92, 8, "Step Size (dB):", "Schrittweite (dB):", 0},
    {IDC_STEP_LOW, ControlKind::Edit, 417, 122, 30, 12, "", nullptr, 0},
    {IDC_STEP_UPP, ControlKind::Edit, 452, 122, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 290, 140, 155, 8, "Aver. Power Min. (Class 1 / dBm):",
     "Mittl. Leistung Min. (Klasse 1 / dBm):", 0},
    {IDC_CONTROL_AVERAGE, ControlKind::Edit, 452, 138, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 290, 158, 155, 8, "Delay after power step (ms):",
     "Wartezeit nach Leistungsschritt (ms):", 0},
    {IDC_STEP_DELAY, ControlKind::Edit, 452, 156, 30, 12, "", nullptr, 0},
    {IDC_GRAPHICS, ControlKind::CheckBox, 290, 176, 190, 10, "show Graphics", "Grafik anzeigen", 0},
    {IDC_LEVEL_CONTROL, ControlKind::CheckBox, 290, 192, 190, 10, "Testcase control of RF Max. Level",
     "Testfallsteuerung des RF Max. Pegels", platform::DCS_HIDDEN},
    {IDOK, ControlKind::DefaultPushButton, 382, 280, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 442, 280, 50, 14, "Cancel", "Abbrechen", 0},
};
#undef LABELLED_EDIT

// The size follows from the outermost controls plus a margin of 7: Cancel ends at 442 + 50 = 492
// across and 280 + 14 = 294 down, which gives 499 by 301. The Limits box ends at 492 too, so
// widening it or moving the buttons means changing the size here as well. IDC_LEVEL_CONTROL keeps
// its place at the foot of the Power Control box although it is hidden; a control added there
// would overlap it once it is shown.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Power", "Power", 499, 301, TV_CONTROLS(kConfigurationControls)},
};
// Takes the whole array, as the string table's macro does, so a further dialog is one more row in
// kDialogs with its own control array defined above it. Code that opens the dialog names it by the
// id in the row, IDD_CONFIGURATION.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
