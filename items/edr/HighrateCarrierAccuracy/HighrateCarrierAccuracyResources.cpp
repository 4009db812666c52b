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

// Each entry holds the id, the English and the German text. The texts with % signs are format
// strings for DisplayResult and ShowPacket, so both languages must keep the same conversions in
// the same order: the settings line takes two strings and a double, the channel and burst lines an
// int, the DEVM caption a string and a double. A transmit level of -60 prints as "-60.0 dBm". The
// scheme and mode names here go into the report header only; the dialog's lists carry their own
// wording in kControls, so a renamed choice has to be changed in both places.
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
// The array is local to this source file and nothing else here refers to it, so this line is what
// makes its texts available.
TV_STRING_TABLE(kStrings);

// Two columns that fit a 1024x768 screen: the test mode, the measurements
// and the description at the left; the picture, the limits and the buttons
// at the right.
// Rows of the "Test mode" group: two drop-down lists (as high as the
// toolkit draws them), then the packet types, then the channels and level.
constexpr short kModeX = 13;
// Gives tops of 19 and 36. A label beside a list sits 2 units lower than the list to line up with
// its text, as do the labels of the edit rows further down.
constexpr short ListRow(int i) { return static_cast<short>(19 + 17 * i); }
// Gives 56, 70 and 84, each shared by a 2-DH packet type at the left and a 3-DH one at the right.
// The last edit, 12 high, ends at 96, just above Row(0) at 100.
constexpr short PacketRow(int i) { return static_cast<short>(56 + 14 * i); }
// Channel n, counted from 0, has its TX edit in row 2n and its RX edit in row 2n + 1; row 6 is the
// level. That row starts at 196 and its edit ends at 208, inside the group box that ends at 214. A
// further row would start at 212 and run into the "Measurements" box at 220.
constexpr short Row(int i) { return static_cast<short>(100 + 16 * i); }
// The right column: the picture, then the "Limits" group and its two
// modulation groups.
constexpr short kRightX = 243;
// The three omega rows start at 84, 98 and 112; the last ends at 124, 4 units above the Pi/4-DQPSK
// box.
constexpr short LimitRow(int i) { return static_cast<short>(84 + 14 * i); }
// Four rows from 140 to 182, the last ending at 194 in a box that reaches from 128 to 200.
constexpr short DqpskRow(int i) { return static_cast<short>(140 + 14 * i); }
// The Pi/4-DQPSK rows moved down by 76, the same distance as between the two boxes (128 and 204).
// A box and its rows have to move together, since the box position is written out in kControls.
constexpr short DpskRow(int i) { return static_cast<short>(216 + 14 * i); }
// The lower-limit edits are 40 wide and end at 375, which leaves 6 units before the upper column.
// Their labels start at 249 and are 84 wide, so they end at 333, just before this column.
constexpr short kLowX = 335;
// All the DEVM edits stand in this column as well, including the 99 % threshold, although that one
// is judged as a lower limit.
constexpr short kHighX = 381;
// The buttons start 6 units below the "Limits" box, which ends at 61 + 226 = 287. The dialog's
// height is derived from this row, so moving it resizes the dialog too.
constexpr short kFootRow = 293;

// The index into IDC_SELECTED and IDC_LENGTH must be the packet index, because the dialog class
// fills the controls by it: 3-DH1 is 3, not the 2 of its length slot in the block. The entries of
// a drop-down list are separated by line breaks, and their order matters, since the selected
// position is stored as the scenario or hopping scheme. Swapping "TX Test" and "Loopback" would
// reverse the meaning of existing blocks. The German text is nullptr where no separate wording is
// given.
const platform::DialogControl kControls[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 230, 207, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, kModeX, ListRow(0) + 2, 100, 8, "Testmode Type:", nullptr, 0},
    {IDC_SCENARIO, ControlKind::DropDownList, 123, ListRow(0), 80, 60, "TX Test\nLoopback", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, ListRow(1) + 2, 100, 8, "Hopping Scheme:", "Hoppschema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 123, ListRow(1), 80, 60, "Europe/USA\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, PacketRow(0) + 1, 55, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_SELECTED[0], ControlKind::CheckBox, 71, PacketRow(0), 38, 10, "2-DH1", nullptr, 0},
    {IDC_LENGTH[0], ControlKind::Edit, 111, PacketRow(0), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[1], ControlKind::CheckBox, 71, PacketRow(1), 38, 10, "2-DH3", nullptr, 0},
    {IDC_LENGTH[1], ControlKind::Edit, 111, PacketRow(1), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[2], ControlKind::CheckBox, 71, PacketRow(2), 38, 10, "2-DH5", nullptr, 0},
    {IDC_LENGTH[2], ControlKind::Edit, 111, PacketRow(2), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[3], ControlKind::CheckBox, 155, PacketRow(0), 38, 10, "3-DH1", nullptr, 0},
    {IDC_LENGTH[3], ControlKind::Edit, 195, PacketRow(0), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[4], ControlKind::CheckBox, 155, PacketRow(1), 38, 10, "3-DH3", nullptr, 0},
    {IDC_LENGTH[4], ControlKind::Edit, 195, PacketRow(1), 36, 12, "", nullptr, 0},
    {IDC_SELECTED[5], ControlKind::CheckBox, 155, PacketRow(2), 38, 10, "3-DH5", nullptr, 0},
    {IDC_LENGTH[5], ControlKind::Edit, 195, PacketRow(2), 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, Row(0) + 2, 130, 8, "1. TX Frequency (channel):",
     "1. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[0], ControlKind::Edit, 153, Row(0), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, Row(1) + 2, 130, 8, "1. RX Frequency (channel):",
     "1. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[0], ControlKind::Edit, 153, Row(1), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, Row(2) + 2, 130, 8, "2. TX Frequency (channel):",
     "2. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[1], ControlKind::Edit, 153, Row(2), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, Row(3) + 2, 130, 8, "2. RX Frequency (channel):",
     "2. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[1], ControlKind::Edit, 153, Row(3), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, Row(4) + 2, 130, 8, "3. TX Frequency (channel):",
     "3. TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY[2], ControlKind::Edit, 153, Row(4), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, Row(5) + 2, 130, 8, "3. RX Frequency (channel):",
     "3. RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY[2], ControlKind::Edit, 153, Row(5), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kModeX, Row(6) + 2, 130, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 153, Row(6), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 7, 220, 230, 30, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, kModeX, 234, 80, 8, "Bursts", nullptr, 0},
    {IDC_BURSTS, ControlKind::Edit, 153, 232, 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 7, 256, 230, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, kModeX, 269, 218, 12, "", nullptr, 0},

    {IDC_PICTURE, ControlKind::Picture, kRightX, 7, 60, 48, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, kRightX, 61, 185, 226, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, kLowX, 72, 40, 8, "Lower", "Untere", 0},
    {kNoControlId, ControlKind::Label, kHighX, 72, 40, 8, "Upper", "Obere", 0},
    {kNoControlId, ControlKind::Label, 249, LimitRow(0) + 2, 84, 8, "CFS omega i  (kHz):", nullptr, 0},
    {IDC_OMEGA_I_LOW, ControlKind::Edit, kLowX, LimitRow(0), 40, 12, "", nullptr, 0},
    {IDC_OMEGA_I_HIGH, ControlKind::Edit, kHighX, LimitRow(0), 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 249, LimitRow(1) + 2, 84, 8, "CFS (omega i + omega o)(kHz):", nullptr, 0},
    {IDC_OMEGA_IO_LOW, ControlKind::Edit, kLowX, LimitRow(1), 40, 12, "", nullptr, 0},
    {IDC_OMEGA_IO_HIGH, ControlKind::Edit, kHighX, LimitRow(1), 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 249, LimitRow(2) + 2, 84, 8, "CFS omega o (kHz):", nullptr, 0},
    {IDC_OMEGA_O_LOW, ControlKind::Edit, kLowX, LimitRow(2), 40, 12, "", nullptr, 0},
    {IDC_OMEGA_O_HIGH, ControlKind::Edit, kHighX, LimitRow(2), 40, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 249, 128, 173, 72, "Pi/4-DQPSK", nullptr, 0},
    {kNoControlId, ControlKind::Label, 255, DqpskRow(0) + 2, 80, 8, "RMS DEVM:", nullptr, 0},
    {IDC_DQPSK_RMS, ControlKind::Edit, kHighX, DqpskRow(0), 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 255, DqpskRow(1) + 2, 80, 8, "Peak DEVM:", nullptr, 0},
    {IDC_DQPSK_PEAK, ControlKind::Edit, kHighX, DqpskRow(1), 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 255, DqpskRow(2) + 2, 80, 8, "99% DEVM", nullptr, 0},
    {IDC_DQPSK_99_DEVM, ControlKind::Edit, kHighX, DqpskRow(2), 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 255, DqpskRow(3) + 2, 80, 8, "for at least %:", "für mindestens %:", 0},
    {IDC_DQPSK_99_THRESHOLD, ControlKind::Edit, kHighX, DqpskRow(3), 36, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 249, 204, 173, 72, "8DPSK", nullptr, 0},
    {kNoControlId, ControlKind::Label, 255, DpskRow(0) + 2, 80, 8, "RMS DEVM:", nullptr, 0},
    {IDC_8DPSK_RMS, ControlKind::Edit, kHighX, DpskRow(0), 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 255, DpskRow(1) + 2, 80, 8, "Peak DEVM:", nullptr, 0},
    {IDC_8DPSK_PEAK, ControlKind::Edit, kHighX, DpskRow(1), 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 255, DpskRow(2) + 2, 80, 8, "99% DEVM", nullptr, 0},
    {IDC_8DPSK_99_DEVM, ControlKind::Edit, kHighX, DpskRow(2), 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 255, DpskRow(3) + 2, 80, 8, "for at least %:", "für mindestens %:", 0},
    {IDC_8DPSK_99_THRESHOLD, ControlKind::Edit, kHighX, DpskRow(3), 36, 12, "", nullptr, 0},

    {IDOK, ControlKind::DefaultPushButton, 318, kFootRow, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 378, kFootRow, 50, 14, "Cancel", "Abbrechen", 0},
};

// The id is the one the dialog's constructor passes to its base. The width of 435 leaves 7 units
// to the right of the "Limits" box and the Cancel button, which both end at 428. The height is 293
// + 21 = 314: the buttons are 14 high and end at 307, so the same margin of 7 remains below them.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "EDR Carrier Frequency Stability and Modulation Accuracy",
     "EDR Carrier Frequency Stability and Modulation Accuracy", 435, kFootRow + 21, TV_CONTROLS(kControls)},
};
// As with the strings, the template array is visible in this source file only, and it reaches the
// dialog code through this line; kControls is reached through the template.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
