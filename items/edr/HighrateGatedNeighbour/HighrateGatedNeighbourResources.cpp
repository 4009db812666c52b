// The gated adjacent channel power item's resources: its string table and
// its configuration dialog, in English and German.
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace gatedneighbour;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds an id, the English text and the German text. Many texts are format strings, so
// the placeholders of both languages must agree in type and order with the arguments the report
// passes: IDS_CHANNEL_HEADER takes an integer, a double and an integer, while its NAN and
// UNMEASURED forms take two integers. A mismatch would misread the arguments in one language only.
// The packet texts are not in packet order, as 36 is 3-DH5 and 37 is 3-DH3. IDS_PACKET makes up
// for that, so the report must select them through it and not by adding the index to 32.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth EDR Gated ACP", "Bluetooth EDR Gated ACP"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low !", "Anzahl der zurüchgeliferten Werte zu  gering !"},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {10, "Channel:  %i", "Kanal:  %i"},
    {IDS_CHANNEL_ROW, " %i", " %i"},
    {IDS_CHANNEL_HEADER, "Channel:  %i, PTx_Ref: %3.2f dBm, Exceptions: %i",
     "Kanal:  %i, PTx_Ref: %3.2f dBm, Exceptions: %i"},
    {IDS_CHANNEL_HEADER_NAN, "Channel:  %i, PTx_Ref: NAN, Exceptions: %i", "Kanal:  %i, PTx_Ref: NAN, Exceptions: %i"},
    {IDS_CHANNEL_HEADER_UNMEASURED, "Channel:  %i, PTx_Ref: not measured, Exceptions: %i",
     "Kanal:  %i, PTx_Ref: nicht gemessen, Exceptions: %i"},
    {IDS_NEIGHBOUR_ROW, "%i, P tx-26 dB", "%i, P tx-26 dB"},
    {14, "%i, P tx+26 dB", "%i, P tx+26 dB"},
    {IDS_CENTRE_ROW, "%i, Ptxref", "%i, Ptxref"},
    {IDS_EXCEPTION_ROW, " %i (Exception, Limit set to %3.2f dBm)", " %i (Exception, Grenze auf %3.2f dBm gesetzt)"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Packet Type: %s, Length of Testsequence: %i, Testmode: %s",
     "Hoppschema: %s, Pakettyp: %s, Länge der Testsequenz: %i, Testmodus: %s"},
    {IDS_HEADER_SWEEPS, "%i Sweeps,  Pattern: Static PRBS, Tx Level: %3.1f dBm",
     "%i Sweeps,  Pattern: Static PRBS, Tx Pegel: %3.1f dBm"},
    {IDS_HOPPING_EUROPE, "Europe/USA", "Europe/USA"},
    {IDS_HOPPING_SINGLE, "RX/TX single frequency", "RX/TX single frequency"},
    {32, "2-DH1", "2-DH1"},
    {33, "2-DH3", "2-DH3"},
    {34, "2-DH5", "2-DH5"},
    {35, "3-DH1", "3-DH1"},
    {36, "3-DH5", "3-DH5"},
    {37, "3-DH3", "3-DH3"},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {42, "%i Bursts", "%i Bursts"},
    {IDS_CHART_CAPTION, "Spectrum Gated ACP Graphic", "Spectrum Gated ACP Graphic"},
    {IDS_CHART_CHANNEL, "Channel: %i, PTx_ref: %3.2f dBm", "Kanal: %i, PTx_ref: %3.2f dBm"},
    {IDS_CHART_CHANNEL_NAN, "Channel: %i, PTx_ref: NAN", "Kanal: %i, PTx_ref: NAN"},
    {IDS_CHART_CHANNEL_UNMEASURED, "Channel: %i, PTx_ref: not measured", "Kanal: %i, PTx_ref: nicht gemessen"},
    {IDS_ACP, "ACPower:", "ACPower:"},
    {IDS_SWEEP_CHANNELS_REFUSED,
     "Measure all channels needs the TX frequencies 3, 39 and 75: please open the test item's configuration and "
     "set \"Measure all channels\" again!",
     "Alle Kanäle zu messen braucht die TX Frequenzen 3, 39 und 75: bitte öffnen Sie die Konfiguration des "
     "Testpunkts und wählen Sie \"Alle Kanäle\" erneut!"},
};
// The macro is given the array itself, so it has to stand below the table, and a new entry in
// kStrings needs no count adjusted here.
TV_STRING_TABLE(kStrings);

// Each row gives id, kind, left, top, width, height, English text, German text and style. Captions
// and frames have kNoControlId, as no code needs to address them. List items are separated by line
// breaks, and their order matters: the report reads scenario 0 as TX Test and 1 as Loopback, and
// packet index 4 as 3-DH3 and 5 as 3-DH5, just as listed. The captions of the limits carry the
// units the report works with: dB for the first, which is added to the reference power, and dBm
// for the second and third, which are compared directly.
const platform::DialogControl kControls[] = {
    {kNoControlId, ControlKind::GroupBox, 10, 5, 250, 170, "Test mode", "Testmodus", 0},
    // The drop-down lists stand a row of the toolkit's height apart.
    {kNoControlId, ControlKind::Label, 16, 17, 85, 8, "Testmode Type:", "Testmodustyp:", 0},
    {IDC_SCENARIO, ControlKind::DropDownList, 105, 15, 150, 90, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 33, 85, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 105, 31, 150, 90, "Hopping Europe/USA\nHopping RX/TX on single",
     nullptr, platform::DCS_DISABLED},
    {kNoControlId, ControlKind::Label, 16, 49, 85, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 105, 47, 150, 90,
     "2-DH1 ( 54 byte )\n2-DH3 ( 367 byte )\n2-DH5 ( 679 byte )\n3-DH1 ( 83 byte )\n3-DH3 ( 552 byte )\n"
     "3-DH5 ( 1021 byte )",
     nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 78, 140, 8, "1. TX Frequency (channel):", "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[0], ControlKind::Edit, 165, 75, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 93, 140, 8, "1. RX Frequency (channel):", "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[0], ControlKind::Edit, 165, 90, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 108, 140, 8, "2. TX Frequency (channel):", "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[1], ControlKind::Edit, 165, 105, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 123, 140, 8, "2. RX Frequency (channel):", "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[1], ControlKind::Edit, 165, 120, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 138, 140, 8, "3. TX Frequency (channel):", "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[2], ControlKind::Edit, 165, 135, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 153, 140, 8, "3. RX Frequency (channel):", "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[2], ControlKind::Edit, 165, 150, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 188, 140, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 165, 185, 90, 15, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 265, 5, 225, 200, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 270, 28, 65, 8, "Sweeps:", "Sweeps:", 0},
    {IDC_BURSTS, ControlKind::Edit, 340, 25, 40, 15, "", nullptr, 0},
    {IDC_ALL_CHANNELS, ControlKind::CheckBox, 270, 55, 150, 10, "Measure all channels", "Alle Kanäle", 0},
    {kNoControlId, ControlKind::Label, 282, 67, 150, 8, "( this will take a couple of minutes ! )",
     "( dauert mehrere Minuten! )", 0},
    {IDC_GRAPHICS, ControlKind::CheckBox, 270, 80, 44, 10, "Graphics", "Grafik", 0, 35},
    {kNoControlId, ControlKind::GroupBox, 268, 102, 218, 78, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 274, 118, 112, 8, "Limit  | M-N | = 1  (dB) :", "Grenze  | M-N | = 1  (dB) :",
     0},
    {IDC_LIMIT_1, ControlKind::Edit, 390, 115, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 274, 134, 112, 8, "Limit  | M-N | = 2  (dBm) :",
     "Grenze  | M-N | = 2  (dBm) :", 0},
    {IDC_LIMIT_2, ControlKind::Edit, 390, 131, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 274, 149, 112, 8, "Limit  | M-N | >= 3  (dBm) :",
     "Grenze  | M-N | >= 3  (dBm) :", 0},
    {IDC_LIMIT_3, ControlKind::Edit, 390, 146, 90, 15, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 274, 165, 112, 8, "Limit  | M-N | >= 3  Exceptions:",
     "Grenze  | M-N | >= 3  Ausnahmen:", 0},
    {IDC_LIMIT_EXCEPTIONS, ControlKind::Edit, 390, 162, 90, 15, "", nullptr, 0},

    // The picture under the test mode, the description under the
    // measurements, the buttons at the foot: a 1024x768 screen holds it.
    {IDC_PICTURE, ControlKind::Picture, 10, 207, 115, 65, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 265, 206, 225, 28, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 270, 216, 214, 15, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 386, 258, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 440, 258, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size must enclose the controls above. The right-hand frames and the Cancel button end at 490
// of 497 across, and the picture and both buttons end at 272 of 279 down, which leaves a margin of
// seven units on each of these sides. A control moved or added beyond those edges needs a larger
// size here. The title is the same in both languages.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth EDR Gated ACP", "Bluetooth EDR Gated ACP", 497, 279, TV_CONTROLS(kControls)},
};
// As with the strings, the array is passed whole, so another dialog needs only its own control
// array and a further row in kDialogs.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1000);
