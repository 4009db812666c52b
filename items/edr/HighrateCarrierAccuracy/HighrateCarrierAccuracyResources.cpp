// The carrier frequency stability and modulation accuracy item's resources:
// its string table and its configuration dialog, in English and German.
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace carrieraccuracy;
using platform::ControlKind;
using platform::kNoControlId;

const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth EDR CFS&MA", "Bluetooth EDR CFS&MA"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_CHANNEL_HEADER, "Channel:  %i", "Kanal:  %i"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Testmode: %s, Tx Level: %3.1f dBm",
     "Hoppschema: %s, Testmodus: %s, Tx Pegel: %3.1f dBm"},
    {IDS_HEADER_BURSTS, "%i Bursts", "%i Bursts"},
    {IDS_HOPPING_EUROPE, "Europe/USA", "Europe/USA"},
    {IDS_HOPPING_SINGLE, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_DEVM_99_CAPTION, "%s, Threshold: %3.2f", "%s, Threshold: %3.2f"},
    {IDS_OMEGA_I, "omega i", "omega i"},
    {IDS_OMEGA_O, "omega o", "omega o"},
    {IDS_OMEGA_IO, "omega i + omega o", "omega i + omega o"},
    {IDS_DEVM_RMS, "DEVM RMS", "DEVM RMS"},
    {IDS_DEVM_PEAK, "DEVM Peak", "DEVM Peak"},
    {IDS_DEVM_99, "DEVM 99%", "DEVM 99%"},
};
TV_STRING_TABLE(kStrings);

// Rows of the "Test mode" group.
constexpr short Row(int i) { return static_cast<short>(19 + 16 * i); }
// Rows of the "Limits" group and its two modulation groups.
constexpr short LimitRow(int i) { return static_cast<short>(70 + 16 * i); }
constexpr short kLowX = 462;
constexpr short kHighX = 508;

const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 80, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 250, 205, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, 120, Row(0) + 2, 100, 8, "Testmode Type:", nullptr, 0},
    {IDC_SCENARIO, ControlKind::DropDownList, 230, Row(0), 80, 60, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(1) + 2, 100, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 230, Row(1), 80, 60, "Europe/USA\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(2) + 2, 55, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_SELECTED[0], ControlKind::CheckBox, 178, Row(2), 38, 10, "2-DH1", nullptr, 0},
    {IDC_LENGTH[0], ControlKind::Edit, 218, Row(2), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[1], ControlKind::CheckBox, 178, Row(3), 38, 10, "2-DH3", nullptr, 0},
    {IDC_LENGTH[1], ControlKind::Edit, 218, Row(3), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[2], ControlKind::CheckBox, 178, Row(4), 38, 10, "2-DH5", nullptr, 0},
    {IDC_LENGTH[2], ControlKind::Edit, 218, Row(4), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[3], ControlKind::CheckBox, 264, Row(2), 38, 10, "3-DH1", nullptr, 0},
    {IDC_LENGTH[3], ControlKind::Edit, 304, Row(2), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[4], ControlKind::CheckBox, 264, Row(3), 38, 10, "3-DH3", nullptr, 0},
    {IDC_LENGTH[4], ControlKind::Edit, 304, Row(3), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[5], ControlKind::CheckBox, 264, Row(4), 38, 10, "3-DH5", nullptr, 0},
    {IDC_LENGTH[5], ControlKind::Edit, 304, Row(4), 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(5) + 2, 130, 8, "1. TX Frequency (channel):",
     "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[0], ControlKind::Edit, 260, Row(5), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(6) + 2, 130, 8, "1. RX Frequency (channel):",
     "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[0], ControlKind::Edit, 260, Row(6), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(7) + 2, 130, 8, "2. TX Frequency (channel):",
     "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[1], ControlKind::Edit, 260, Row(7), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(8) + 2, 130, 8, "2. RX Frequency (channel):",
     "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[1], ControlKind::Edit, 260, Row(8), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(9) + 2, 130, 8, "3. TX Frequency (channel):",
     "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[2], ControlKind::Edit, 260, Row(9), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(10) + 2, 130, 8, "3. RX Frequency (channel):",
     "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[2], ControlKind::Edit, 260, Row(10), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(11) + 2, 130, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 260, Row(11), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 370, 7, 185, 30, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 376, 21, 80, 8, "Bursts", nullptr, 0},
    {IDC_BURSTS, ControlKind::Edit, kHighX, 19, 40, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 370, 42, 185, 243, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, kLowX, 56, 40, 8, "Lower", "Untere", 0},
    {kNoControlId, ControlKind::Label, kHighX, 56, 40, 8, "Upper", "Obere", 0},
    {kNoControlId, ControlKind::Label, 376, LimitRow(0) + 2, 84, 8, "CFS omega i  (kHz):", nullptr, 0},
    {IDC_OMEGA_I_LOW, ControlKind::Edit, kLowX, LimitRow(0), 40, 12, "", nullptr, 0},
    {IDC_OMEGA_I_HIGH, ControlKind::Edit, kHighX, LimitRow(0), 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 376, LimitRow(1) + 2, 84, 8, "CFS (omega i + omega o)(kHz):", nullptr, 0},
    {IDC_OMEGA_IO_LOW, ControlKind::Edit, kLowX, LimitRow(1), 40, 12, "", nullptr, 0},
    {IDC_OMEGA_IO_HIGH, ControlKind::Edit, kHighX, LimitRow(1), 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 376, LimitRow(2) + 2, 84, 8, "CFS omega o (kHz):", nullptr, 0},
    {IDC_OMEGA_O_LOW, ControlKind::Edit, kLowX, LimitRow(2), 40, 12, "", nullptr, 0},
    {IDC_OMEGA_O_HIGH, ControlKind::Edit, kHighX, LimitRow(2), 40, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 376, 120, 173, 76, "Pi/4-DQPSK", nullptr, 0},
    {kNoControlId, ControlKind::Label, 382, 136, 80, 8, "RMS DEVM:", nullptr, 0},
    {IDC_DQPSK_RMS, ControlKind::Edit, kHighX, 134, 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 382, 152, 80, 8, "Peak DEVM:", nullptr, 0},
    {IDC_DQPSK_PEAK, ControlKind::Edit, kHighX, 150, 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 382, 168, 80, 8, "99% DEVM", nullptr, 0},
    {IDC_DQPSK_99_DEVM, ControlKind::Edit, kHighX, 166, 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 382, 184, 80, 8, "for at least %:", "für mindestens %:", 0},
    {IDC_DQPSK_99_THRESHOLD, ControlKind::Edit, kHighX, 182, 36, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 376, 202, 173, 76, "8DPSK", nullptr, 0},
    {kNoControlId, ControlKind::Label, 382, 218, 80, 8, "RMS DEVM:", nullptr, 0},
    {IDC_8DPSK_RMS, ControlKind::Edit, kHighX, 216, 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 382, 234, 80, 8, "Peak DEVM:", nullptr, 0},
    {IDC_8DPSK_PEAK, ControlKind::Edit, kHighX, 232, 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 382, 250, 80, 8, "99% DEVM", nullptr, 0},
    {IDC_8DPSK_99_DEVM, ControlKind::Edit, kHighX, 248, 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 382, 266, 80, 8, "for at least %:", "für mindestens %:", 0},
    {IDC_8DPSK_99_THRESHOLD, ControlKind::Edit, kHighX, 264, 36, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 114, 300, 441, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 121, 313, 427, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 445, 378, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 505, 378, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "EDR Carrier Frequency Stability and Modulation Accuracy",
     "EDR Carrier Frequency Stability and Modulation Accuracy", 562, 399, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
