// The 20 dB bandwidth item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/br/OccupiedWidth/OccupiedWidthResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace occupiedwidth;
using platform::ControlKind;
using platform::kNoControlId;

// Pairs string ids with an English text followed by a German one, and describes the settings
// dialog as a flat list of controls; both are constant data handed to the platform through macros.
// Texts containing %i, %s or %3.1f are printf-style formats, so both languages must keep the same
// conversions in the same order: the settings line takes string, string, integer, string in either
// language. The packet type names sit at IDS_PACKET_TYPE_FIRST plus 0, 1 and 2, in the order of
// the dialog's packet type rows, so a change of order in one place has to be made in the other.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Spectrum 20 dB", "Bluetooth Spectrum 20 dB"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low !", "Anzahl der Werte zu gering !"},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_CHANNEL_HEADER, "Channel:  %i", "Kanal:  %i"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Packet Type: %s, Length of Testsequence: %i, Testmode: %s",
     "Hoppschema: %s, Pakettyp: %s, Länge der Testsequenz: %i, Testmodus: %s"},
    {IDS_HEADER_MEASUREMENT, "Sweeps: %i, Detection Level: %3.1f dB, Pattern: Static PRBS, Tx Level: %3.1f dBm",
     "Sweeps: %i, Detektionspegel: %3.1f dB, Muster: Statisches PRBS, Tx Pegel: %3.1f dBm"},
    {IDS_EUROPE_USA, "Europe/USA", "Europa/USA"},
    {IDS_RXTX_SINGLE, "RX/TX single frequency", "RX/TX eine Frequenz"},
    {IDS_PACKET_TYPE_FIRST + 0, "DH1", nullptr},
    {IDS_PACKET_TYPE_FIRST + 1, "DH3", nullptr},
    {IDS_PACKET_TYPE_FIRST + 2, "DH5", nullptr},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_CHART_TITLE, "Spectrum 20 dB Graphic", "Spektrum 20 dB Graphic"},
    // The peaks as PeakText gives them: "2.1 dBm", or nothing for a channel
    // not measured.
    {IDS_CHART_THREE_CHANNELS,
     "Blue: Ch.: %i, Emission Peak: %s;  Green: Ch.: %i, Emission Peak: %s;  Red: Ch.: %i, Emission Peak: %s",
     "Blau: Kan.: %i, Emissionsspitze: %s;  Grün: Kan.: %i, Emissionsspitze: %s;  Rot: Kan.: %i, "
     "Emissionsspitze: %s"},
    {IDS_LOW_FREQUENCY, "f (L) :", "f (L) :"},
    {IDS_HIGH_FREQUENCY, "f (H) :", "f (H) :"},
    {IDS_BANDWIDTH, "f (H)  - f (L) :", "f (H)  - f (L) :"},
    {IDS_CHART_ONE_CHANNEL, "Ch.: %i, Emission Peak: %s", "Kan.: %i, Emissionsspitze: %s"},
};
// kStrings sits in an unnamed namespace, so no other source file can refer to it by name. This
// line passes the table on, and has to come after the array's definition.
TV_STRING_TABLE(kStrings);

// A row holds id, kind, left, top, width, height, then the English and the German text. Labels and
// frames share kNoControlId, so only controls with an id of their own can be addressed singly. A
// newline separates the rows of a drop-down list, and both languages must list them in the same
// order, because a row's position is the same choice in either. Input fields in the test mode
// frame end at one right edge: 211 + 82 and 243 + 50 both give 293. The frequency fields follow at
// a pitch of 14, from 66 to 136, with labels 2 units lower, so a further row means moving
// everything below it.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 86, 84, "9001", nullptr, 0},
    // The drop-down lists' rows are as high as the toolkit's lists.
    {kNoControlId, ControlKind::GroupBox, 100, 7, 200, 156, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, 107, 20, 100, 8, "Testmode Type:", "Testmodus Typ:", 0},
    {IDC_SCENARIO, ControlKind::DropDownList, 211, 18, 82, 40, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, 107, 36, 100, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 211, 34, 82, 40, "Europe/USA\nRX/TX on single",
     "Europa/USA\nRX/TX auf einer", 0},
    {kNoControlId, ControlKind::Label, 107, 52, 100, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 211, 50, 82, 50,
     "DH1 ( 27 byte )\nDH3 ( 183 byte )\nDH5 ( 339 byte )", nullptr, 0},
    {kNoControlId, ControlKind::Label, 107, 68, 100, 8, "1. TX Frequency (channel):", "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_1, ControlKind::Edit, 243, 66, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 107, 82, 100, 8, "1. RX Frequency (channel):", "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_1, ControlKind::Edit, 243, 80, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 107, 96, 100, 8, "2. TX Frequency (channel):", "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_2, ControlKind::Edit, 243, 94, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 107, 110, 100, 8, "2. RX Frequency (channel):", "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_2, ControlKind::Edit, 243, 108, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 107, 124, 100, 8, "3. TX Frequency (channel):", "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_3, ControlKind::Edit, 243, 122, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 107, 138, 100, 8, "3. RX Frequency (channel):", "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_3, ControlKind::Edit, 243, 136, 50, 12, "", nullptr, 0},
    {IDC_SINGLE_CHANNEL, ControlKind::CheckBox, 107, 150, 100, 10, "Single channel", "Einzelner Kanal", 0},
    {kNoControlId, ControlKind::GroupBox, 100, 166, 200, 24, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 107, 176, 100, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 243, 174, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 306, 7, 180, 156, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 313, 20, 100, 8, "Sweeps:", "Sweeps:", 0},
    {IDC_SWEEPS, ControlKind::Edit, 426, 18, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 313, 34, 100, 8, "Detection Level (dB):", "Detektionspegel (dB):", 0},
    {IDC_DETECTION_LEVEL, ControlKind::Edit, 426, 32, 50, 12, "", nullptr, 0},
    {IDC_GRAPHICS, ControlKind::CheckBox, 313, 48, 100, 10, "Show graphics", "Grafik anzeigen", 0},
    {kNoControlId, ControlKind::GroupBox, 311, 62, 170, 90, "Limits", "Grenzwerte", 0},
    {kNoControlId, ControlKind::Label, 318, 74, 150, 8, "for Emission Peak >= 0 dBm:", "für Emissionsspitze >= 0 dBm:",
     0},
    {kNoControlId, ControlKind::Label, 318, 88, 100, 8, "f (H) - f (L) (kHz):", "f (H) - f (L) (kHz):", 0},
    {IDC_LIMIT_WIDTH, ControlKind::Edit, 421, 86, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 318, 108, 150, 8, "for Emission Peak < 0 dBm:", "für Emissionsspitze < 0 dBm:",
     0},
    {kNoControlId, ControlKind::Label, 318, 122, 100, 8, "f (H) - f (L) (kHz):", "f (H) - f (L) (kHz):", 0},
    {IDC_LIMIT_WIDTH_2, ControlKind::Edit, 421, 120, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 194, 479, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 206, 465, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 371, 230, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 436, 230, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls plus a margin of 7: the measurements frame ends at 306 + 180
// = 486, which gives a width of 493, and the buttons end at 230 + 14 = 244, which gives a height
// of 251. A control moved or enlarged past 486 or 244 eats into that margin, so adjust the size
// with it.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth Spectrum 20 dB", "Bluetooth Spektrum 20 dB", 493, 251, TV_CONTROLS(kControls)},
};
// Takes the array of templates, not a single one, so a second dialog of this item would be another
// row in kDialogs with its own control list.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
