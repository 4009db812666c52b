// The low-energy test set's two dialogs in English and German: the
// configuration (packets and channels at the left, the measurements and the
// description at the right) and the limit and graphic settings it opens.
#include "items/combined/Lowsuite/LowsuiteDialogIds.h"
#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "platform/dlgtemplate.h"

namespace {

using namespace lowsuite;
using platform::ControlKind;
using platform::DCS_DISABLED;
using platform::DCS_GROUP;
using platform::kNoControlId;

// A line break separates the entries, and an entry's position is the number LowsuiteParams
// documents for nPacketType: "Data" is the third entry, index 2. The order must therefore stay as
// it is, because stored settings hold the number and not the text. A new type belongs at the end
// and needs kLastPacketType, now 3, raised with it.
constexpr const char* kPacketTypes =
    "Advertising, undirected (ADV_IND)\nAdvertising, non-connectable (ADV_NONCONN_IND)\nData\nRF_PHY_Test_Ref";
// The positions match nPayloadPattern: 0 is PRBS9, 1 is 11110000 and 2 is 10101010. As with the
// packet types, reordering the entries would give numbers already stored another meaning.
constexpr const char* kPayloadPatterns = "PRBS9\n11110000\n10101010";
// Two blanks after the slash before a one-digit denominator.
constexpr const char* kPowerSpanList = "1 / 16\n1 /  8\n1 /  4\n1 /  2\n1\n2\n3\n4";
// The first five entries of the power list, in the same order, so that an index means the same
// span in both: index 3 is half a slot and index 4 one slot. The list must end there. The
// modulation chart accepts only indices below 5, and its span table has 0 bits for the longer
// ones, so a sixth entry "2" would give index 5 and no chart at all.
constexpr const char* kModulationSpanList = "1 / 16\n1 /  8\n1 /  4\n1 /  2\n1";

// Each row gives id, kind, left, top, width, height, English text, German text and style; the
// German text is nullptr where no separate wording is given. Positions count from the dialog's
// corner, not from the group box around a control, so moving a box means moving its rows too. The
// "on/off" boxes show this: their top, 67 or 128, lies one unit above their frame's top, 68 or
// 129, which puts them on the title line. Packet type and sync word start disabled, so they cannot
// be edited unless dialog code enables them.
const platform::DialogControl kConfigurationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 46, "1001", nullptr, 0},
    // Packets.
    {kNoControlId, ControlKind::GroupBox, 7, 57, 150, 82, "Packets", "Packete", 0},
    {kNoControlId, ControlKind::Label, 13, 66, 70, 8, "Packet type:", "Packettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 13, 78, 138, 60, kPacketTypes, nullptr, DCS_DISABLED},
    // The rows leave the drop-down list the toolkit's height.
    {kNoControlId, ControlKind::Label, 13, 97, 70, 8, "Syncword:", "Syncwort:", 0},
    {IDC_SYNC_WORD, ControlKind::Edit, 85, 95, 66, 12, "", nullptr, DCS_DISABLED},
    {kNoControlId, ControlKind::Label, 13, 111, 70, 8, "Payload pattern:", "Payload Pattern:", 0},
    {IDC_PAYLOAD_PATTERN, ControlKind::DropDownList, 85, 109, 66, 50, kPayloadPatterns, nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, 127, 70, 8, "Payload length:", "Payload Länge:", 0},
    {IDC_PAYLOAD_LENGTH, ControlKind::Edit, 85, 125, 66, 12, "", nullptr, 0},
    // Channels.
    {kNoControlId, ControlKind::GroupBox, 7, 143, 150, 85, "Channels", "Kanäle", 0},
    {IDC_SINGLE_CHANNEL, ControlKind::RadioButton, 13, 155, 68, 10, "Single channel", "einzelner Kanal", DCS_GROUP},
    {IDC_CHANNEL_SCAN, ControlKind::RadioButton, 84, 155, 68, 10, "Channel scan", "Kanalscan", 0},
    {IDC_TX_CHANNEL_LABEL, ControlKind::Label, 13, 170, 62, 8, "Channel:", "Kanal:", 0},
    {IDC_TX_CHANNEL, ControlKind::Edit, 80, 168, 30, 12, "", nullptr, 0},
    {IDC_CHANNEL_START_LABEL, ControlKind::Label, 13, 184, 62, 8, "Start Channel:", "Start Kanal:", 0},
    {IDC_CHANNEL_START, ControlKind::Edit, 80, 182, 30, 12, "", nullptr, 0},
    {IDC_CHANNEL_STOP_LABEL, ControlKind::Label, 13, 198, 62, 8, "Stop Channel:", "Stop Kanal:", 0},
    {IDC_CHANNEL_STOP, ControlKind::Edit, 80, 196, 30, 12, "", nullptr, 0},
    {IDC_DETAILED_VALUES, ControlKind::CheckBox, 13, 213, 100, 10, "Detailed values", "detailiert Werte", 0},
    // Measurements.
    {kNoControlId, ControlKind::GroupBox, 163, 7, 157, 199, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 169, 20, 34, 8, "Bursts:", nullptr, 0},
    {IDC_BURSTS, ControlKind::Edit, 205, 18, 40, 12, "", nullptr, 0},
    {IDC_AVERAGE, ControlKind::CheckBox, 169, 33, 110, 10, "Average Values", "Durchschnittswerte", 0},
    {IDC_MINIMUM, ControlKind::CheckBox, 169, 44, 110, 10, "Minimum Values", "Minimum Werte", 0},
    {IDC_MAXIMUM, ControlKind::CheckBox, 169, 55, 110, 10, "Maximum Values", "Maximum Werte", 0},
    {kNoControlId, ControlKind::GroupBox, 169, 68, 145, 58, "Power", "Leistung", 0},
    {IDC_POWER_ON_OFF, ControlKind::CheckBox, 225, 67, 44, 10, "on/off", "an/aus", 0},
    {IDC_NOMINAL_POWER, ControlKind::CheckBox, 175, 79, 120, 10, "Nominal Power", nullptr, 0},
    {IDC_LEAKAGE_POWER, ControlKind::CheckBox, 175, 90, 120, 10, "Leakage Power", nullptr, 0},
    {IDC_PEAK_POWER, ControlKind::CheckBox, 175, 101, 120, 10, "Peak Power", nullptr, 0},
    {IDC_PEAK_AVG_DIFF, ControlKind::CheckBox, 175, 112, 120, 10, "Peak-Avg Difference", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 169, 129, 145, 58, "Modulation", nullptr, 0},
    {IDC_MODULATION_ON_OFF, ControlKind::CheckBox, 225, 128, 44, 10, "on/off", "an/aus", 0},
    {IDC_FREQUENCY_ACCURACY, ControlKind::CheckBox, 175, 140, 120, 10, "Frequency accuracy", nullptr, 0},
    {IDC_FREQUENCY_OFFSET, ControlKind::CheckBox, 175, 151, 120, 10, "Frequency offset", nullptr, 0},
    {IDC_FREQUENCY_DRIFT, ControlKind::CheckBox, 175, 162, 120, 10, "Frequency drift", nullptr, 0},
    {IDC_FREQUENCY_DEVIATION, ControlKind::CheckBox, 175, 173, 120, 10, "Frequency deviation", nullptr, 0},
    {IDC_GRAPHICS, ControlKind::CheckBox, 169, 190, 110, 10, "Show graphics", "zeige Grafiken", 0},
    // Description.
    {kNoControlId, ControlKind::GroupBox, 163, 209, 157, 28, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 169, 220, 145, 12, "", nullptr, 0},
    // The two boxes and the buttons.
    lowenergy::SkipBox(IDC_SKIP_TEST, 7, 233),
    {IDC_TC_NAME, ControlKind::CheckBox, 7, 246, 110, 10, "Show name of test item ", "Testpunkt Name anzeigen", 0},
    {IDC_LIMITS, ControlKind::PushButton, 122, 250, 98, 14, "Limits / Graphic Settings", "Limits / Grafikeinstellungen",
     0},
    {IDOK, ControlKind::DefaultPushButton, 226, 250, 44, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 276, 250, 44, 14, "Cancel", "Abbrechen", 0},
};

// The limit dialog: a row per quantity, the lower limit left of the upper.
constexpr short PowerRow(int i) { return static_cast<short>(74 + 14 * i); }
// The tops of the eight modulation rows, 14 apart: row 0 is at 29 and row 7 at 29 + 98 = 127. Its
// field is 12 high and ends at 139, inside the frame that ends at 7 + 146 = 153. A ninth row would
// end at 153, on the frame itself. The labels add 2 to the row's top, which centres their height
// of 8 on the field's 12. Being constexpr, the sums stay constant expressions, which a braced list
// demands before it takes an int for a narrower member.
constexpr short ModulationRow(int i) { return static_cast<short>(29 + 14 * i); }
// The four graphic rows stand 16 apart, not 14, which leaves 4 units between fields 12 high. They
// run 148, 164, 180, 196, so the last field ends at 208, inside the frame that ends at 136 + 80 =
// 216. Rows 0 and 1 are start point and span of the power trace, rows 2 and 3 those of the
// modulation trace.
constexpr short GraphicRow(int i) { return static_cast<short>(148 + 16 * i); }

// Lower limits stand in one column and upper limits in the next: 110 and 148 for power, 305 and
// 343 for modulation. Peak minus average fills only the upper column, since it has no lower limit.
// The heights 90 and 70 of the span lists include the opened list, not just the closed field: the
// modulation list starts at 196 and would reach 266, beyond the dialog's height of 260. The
// graphic settings matter to a single channel only, because a scan draws no traces. Unlike the
// configuration dialog, this one has OK but no Cancel button.
const platform::DialogControl kLimitControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 60, 40, "1001", nullptr, 0},
    // Power.
    {kNoControlId, ControlKind::GroupBox, 7, 52, 180, 80, "Power", "Leistung", 0},
    {kNoControlId, ControlKind::Label, 110, 62, 34, 8, "lower", "untere", 0},
    {kNoControlId, ControlKind::Label, 148, 62, 34, 8, "upper", "obere", 0},
    {kNoControlId, ControlKind::Label, 13, PowerRow(0) + 2, 95, 8, "Nominal Power (dBm):", nullptr, 0},
    {IDC_NOM_POW_LOW, ControlKind::Edit, 110, PowerRow(0), 34, 12, "", nullptr, 0},
    {IDC_NOM_POW_UPP, ControlKind::Edit, 148, PowerRow(0), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, PowerRow(1) + 2, 95, 8, "Leakage Power (dBm):", nullptr, 0},
    {IDC_LEAK_POW_LOW, ControlKind::Edit, 110, PowerRow(1), 34, 12, "", nullptr, 0},
    {IDC_LEAK_POW_UPP, ControlKind::Edit, 148, PowerRow(1), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, PowerRow(2) + 2, 95, 8, "Peak Power (dBm):", nullptr, 0},
    {IDC_PEAK_POW_LOW, ControlKind::Edit, 110, PowerRow(2), 34, 12, "", nullptr, 0},
    {IDC_PEAK_POW_UPP, ControlKind::Edit, 148, PowerRow(2), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, PowerRow(3) + 2, 95, 8, "Ppeak - Pavg (dB):", nullptr, 0},
    {IDC_DIFF_UPP, ControlKind::Edit, 148, PowerRow(3), 34, 12, "", nullptr, 0},
    // Graphic settings.
    {kNoControlId, ControlKind::GroupBox, 7, 136, 180, 80, "Graphic settings (only at 'single channel')",
     "Grafikeinstellungen (nur bei einzelner Kanal)", 0},
    {kNoControlId, ControlKind::Label, 13, GraphicRow(0) + 2, 113, 8, "Start Point Power Graphic (bit):",
     "Startpunkt Leistungsgrafik (bit):", 0},
    {IDC_POWER_START_POINT, ControlKind::Edit, 128, GraphicRow(0), 52, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, GraphicRow(1) + 2, 113, 8, "Span Power ( slots ):",
     "Leistungsweite ( slots ):", 0},
    {IDC_POWER_SPAN, ControlKind::DropDownList, 128, GraphicRow(1), 52, 90, kPowerSpanList, nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, GraphicRow(2) + 2, 113, 8, "Start Point Modulation Graphic (bit):",
     "Startpunkt Modulationsgrafik (bit):", 0},
    {IDC_MOD_START_POINT, ControlKind::Edit, 128, GraphicRow(2), 52, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, GraphicRow(3) + 2, 113, 8, "Span Modulaion ( slots ):",
     "Modulaionsweite ( slots ):", 0},
    {IDC_MOD_SPAN, ControlKind::DropDownList, 128, GraphicRow(3), 52, 70, kModulationSpanList, nullptr, 0},
    // Modulation.
    {kNoControlId, ControlKind::GroupBox, 193, 7, 187, 146, "Modulation", nullptr, 0},
    {kNoControlId, ControlKind::Label, 305, 17, 34, 8, "lower", "untere", 0},
    {kNoControlId, ControlKind::Label, 343, 17, 34, 8, "upper", "obere", 0},
    {kNoControlId, ControlKind::Label, 199, ModulationRow(0) + 2, 104, 8, "Frequency Acc. (kHz): ", nullptr, 0},
    {IDC_FREQ_ACC_LOW, ControlKind::Edit, 305, ModulationRow(0), 34, 12, "", nullptr, 0},
    {IDC_FREQ_ACC_UPP, ControlKind::Edit, 343, ModulationRow(0), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 199, ModulationRow(1) + 2, 104, 8, "Frequency Offset (kHz):", nullptr, 0},
    {IDC_FREQ_OFF_LOW, ControlKind::Edit, 305, ModulationRow(1), 34, 12, "", nullptr, 0},
    {IDC_FREQ_OFF_UPP, ControlKind::Edit, 343, ModulationRow(1), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 199, ModulationRow(2) + 2, 104, 8, "Frequency Drift (kHz):", nullptr, 0},
    {IDC_FREQ_DRIFT_LOW, ControlKind::Edit, 305, ModulationRow(2), 34, 12, "", nullptr, 0},
    {IDC_FREQ_DRIFT_UPP, ControlKind::Edit, 343, ModulationRow(2), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 199, ModulationRow(3) + 2, 104, 8, "Max Drift Rate (kHz/50us):", nullptr, 0},
    {IDC_MAX_DRIFT_LOW, ControlKind::Edit, 305, ModulationRow(3), 34, 12, "", nullptr, 0},
    {IDC_MAX_DRIFT_UPP, ControlKind::Edit, 343, ModulationRow(3), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 199, ModulationRow(4) + 2, 104, 8, "Initial Frequency Drift (kHz):", nullptr,
     0},
    {IDC_INIT_FREQ_DRIFT_LOW, ControlKind::Edit, 305, ModulationRow(4), 34, 12, "", nullptr, 0},
    {IDC_INIT_FREQ_DRIFT_UPP, ControlKind::Edit, 343, ModulationRow(4), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 199, ModulationRow(5) + 2, 104, 8, "Avg. Frequency Dev (kHz):", nullptr, 0},
    {IDC_AVG_FREQ_LOW, ControlKind::Edit, 305, ModulationRow(5), 34, 12, "", nullptr, 0},
    {IDC_AVG_FREQ_UPP, ControlKind::Edit, 343, ModulationRow(5), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 199, ModulationRow(6) + 2, 104, 8, "Min. Frequency Dev (kHz):", nullptr, 0},
    {IDC_MIN_FREQ_LOW, ControlKind::Edit, 305, ModulationRow(6), 34, 12, "", nullptr, 0},
    {IDC_MIN_FREQ_UPP, ControlKind::Edit, 343, ModulationRow(6), 34, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 199, ModulationRow(7) + 2, 104, 8, "Max. Frequency Dev (kHz):", nullptr, 0},
    {IDC_MAX_FREQ_LOW, ControlKind::Edit, 305, ModulationRow(7), 34, 12, "", nullptr, 0},
    {IDC_MAX_FREQ_UPP, ControlKind::Edit, 343, ModulationRow(7), 34, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 330, 238, 50, 14, "OK", "OK", 0},
};

// Each entry gives the dialog's id, its English and German titles, width, height and control
// table. The size must be kept in step with the controls by hand: the configuration's right-hand
// boxes end at 163 + 157 = 320, and 327 leaves the same margin of 7 as at the left; in the limit
// dialog 193 + 187 = 380 leads to 387. The control tables are passed by name without a count, so a
// row added to one needs no change here unless it outgrows the dialog.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - Test Set - Configuration", "Bluetooth LE - Testsatz - Konfiguration", 327,
     270, TV_CONTROLS(kConfigurationControls)},
    {IDD_LIMITS, "Bluetooth LE - TS - Limit / Graphic Settings", "Bluetooth LE - TS - Limit / Grafikeinstellungen", 387,
     260, TV_CONTROLS(kLimitControls)},
};
// The only use of kDialogs in this file. The tables sit in an unnamed namespace, so no other
// source file can name them, and without this line both dialogs would be defined but reach nobody.
// It has to follow the table it names; a further dialog is added as an entry in kDialogs, not as a
// second line here.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace
