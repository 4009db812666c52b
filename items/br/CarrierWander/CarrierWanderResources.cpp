// The carrier drift item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/br/CarrierWander/CarrierWanderResources.h"

#include "items/br/CarrierWander/ModDeviationDialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace carrierwander;
using namespace moddeviation;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds an id, the English text and the German text. Both texts of a format string must
// keep the same placeholders in the same order, because the report passes one argument list for
// either language: two strings and a double for IDS_HEADER_SETTINGS, one int for
// IDS_CHANNEL_HEADER and IDS_HEADER_BURSTS. A level of -40 shows as "-40.0 dBm". The drift names
// must keep consecutive ids in the order DH1, DH3, DH5, since the report adds the packet type to
// IDS_DRIFT_FIRST. The rate names are picked by their own ids through kRateNames.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Carrier Frequency Drift", "Bluetooth Carrier Frequency Drift"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_CHANNEL_HEADER, "Channel:  %i", "Kanal:  %i"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Testmode: %s, Tx Level: %3.1f dBm",
     "Hoppschema: %s, Testmodus: %s, Tx Pegel: %3.1f dBm"},
    {IDS_HEADER_BURSTS, "%i Bursts", "%i Bursts"},
    {IDS_EUROPE_USA, "Europe/USA", "Hopping Europe/USA"},
    {IDS_SINGLE_FREQUENCY, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_DRIFT_FIRST + 0, "Max. Drift (DH1)", "Max. Drift (DH1)"},
    {IDS_DRIFT_FIRST + 1, "Max. Drift (DH3)", "Max. Drift (DH3)"},
    {IDS_DRIFT_FIRST + 2, "Max. Drift (DH5)", "Max. Drift (DH5)"},
    {IDS_RATE_DH1, "Max. Drift Rate (DH1)", "Max. Drift Rate (DH1)"},
    {IDS_RATE_DH5, "Max. Drift Rate (DH5)", "Max. Drift Rate (DH5)"},
    {IDS_RATE_DH3, "Max. Drift Rate (DH3)", "Max. Drift Rate (DH3)"},
    {IDS_PER_50_US, "( / 50 us)", "( / 50 us)"},
};
// The item's code refers to these texts by id only, as in String(IDS_PER_50_US), so wording can
// change in kStrings alone as long as the placeholders stay.
TV_STRING_TABLE(kStrings);

// Rows of the channel pairs.
constexpr short kRow1 = 66, kRow2 = 80, kRow3 = 94;

// Each row gives id, kind, x, y, width, height, then the English and German text. The \n separates
// list entries, and their order is part of the stored settings: entry 1 of the test mode list is
// loopback, both in nScenario and in the rule that enables the receive edits. The ids 4000 to 4002
// and 9036 to 9046 written as numbers must match the arrays in CarrierWanderDialog.cpp. Labels
// beside edits sit 2 units lower than the edit, as with 68 and 66 in the first channel row.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 107, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 300, 120, "Test mode", "Test Modus", 0},
    {kNoControlId, ControlKind::Label, 121, 20, 80, 8, "Testmode Type:", "Testmodus:", 0},
    {IDC_SCENARIO, ControlKind::DropDownList, 205, 18, 100, 40, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 36, 80, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING_SCHEME, ControlKind::DropDownList, 205, 34, 120, 40, "Europe/USA\nRX/TX on single",
     "Hopping Europe/USA\nHopping RX/TX on single", 0},
    // The packet types keep clear of the drop-down list above them, which
    // the toolkit draws higher than its row.
    {kNoControlId, ControlKind::Label, 121, 54, 80, 8, "Packet Type:", "Paket Typ:", 0},
    {4000, ControlKind::CheckBox, 205, 53, 35, 10, "DH1", nullptr, 0},
    {4001, ControlKind::CheckBox, 245, 53, 35, 10, "DH3", nullptr, 0},
    {4002, ControlKind::CheckBox, 285, 53, 35, 10, "DH5", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, kRow1 + 2, 90, 8, "1. TX Frequency (channel):", "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_1, ControlKind::Edit, 213, kRow1, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 250, kRow1 + 2, 90, 8, "1. RX Frequency (channel):", "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_1, ControlKind::Edit, 342, kRow1, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, kRow2 + 2, 90, 8, "2. TX Frequency (channel):", "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_2, ControlKind::Edit, 213, kRow2, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 250, kRow2 + 2, 90, 8, "2. RX Frequency (channel):", "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_2, ControlKind::Edit, 342, kRow2, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, kRow3 + 2, 90, 8, "3. TX Frequency (channel):", "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY_3, ControlKind::Edit, 213, kRow3, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 250, kRow3 + 2, 90, 8, "3. RX Frequency (channel):", "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY_3, ControlKind::Edit, 342, kRow3, 28, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 110, 90, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 213, 108, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 120, 100, 30, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 14, 134, 30, 8, "Bursts", nullptr, 0},
    {IDC_BURSTS, ControlKind::Edit, 50, 132, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 130, 300, 82, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 270, 140, 45, 8, "Lower", "Untere", 0},
    {kNoControlId, ControlKind::Label, 320, 140, 45, 8, "Upper", "Obere", 0},
    {kNoControlId, ControlKind::Label, 121, 154, 140, 8, "Max. Drift (DH1) (kHz):", nullptr, 0},
    {9036, ControlKind::Edit, 270, 152, 45, 12, "", nullptr, 0},
    {9037, ControlKind::Edit, 320, 152, 45, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 168, 140, 8, "Max. Drift (DH3) (kHz):", nullptr, 0},
    {9038, ControlKind::Edit, 270, 166, 45, 12, "", nullptr, 0},
    {9039, ControlKind::Edit, 320, 166, 45, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 182, 140, 8, "Max. Drift (DH5) (kHz):", nullptr, 0},
    {9042, ControlKind::Edit, 270, 180, 45, 12, "", nullptr, 0},
    {9044, ControlKind::Edit, 320, 180, 45, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 196, 140, 8, "Max. Drift Rate (kHz/50us):", nullptr, 0},
    {9045, ControlKind::Edit, 270, 194, 45, 12, "", nullptr, 0},
    {9046, ControlKind::Edit, 320, 194, 45, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 216, 407, 28, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 227, 393, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 304, 250, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 364, 250, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls: the rightmost end at 364 + 50 = 414 and the lowest at 250 +
// 14 = 264, which leaves 7 units of margin in 421 by 271. A further row of limits would need 14
// units, with everything below it and this height moved by the same amount.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Carrier Frequency Drift", nullptr, 421, 271, TV_CONTROLS(kControls)},
};
// CarrierWanderDialog asks for its template by IDD_CONFIGURATION, so the id in kDialogs has to
// stay the one its constructor passes.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
