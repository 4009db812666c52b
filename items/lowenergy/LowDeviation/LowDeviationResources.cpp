// The low-energy modulation characteristics item's resources: its string
// table and its configuration dialog, in English and German.
#include "items/lowenergy/LowDeviation/LowDeviationResources.h"

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowdeviation;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds an id, the English text and the German text. Texts with %i, %d or %3.1f are
// printf patterns: both languages carry the same conversions in the same order, so one argument
// list fits either. IDS_HEADER, for instance, takes the bursts first and the length second in
// both. The firmware message and the default description pass only their id to shared low-energy
// helpers, so their wording is not edited here.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy Modulation Characteristics", "Bluetooth Low Energy Modulation Characteristics"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand !"},
    {IDS_CHANNEL_HEADER, "Channel: %i", "Kanal: %i"},
    lowenergy::FirmwareMessage(IDS_FIRMWARE),
    lowenergy::DefaultDescription(IDS_DEFAULT_DESCRIPTION),
    {IDS_HEADER, "Bursts: %i, Payload: 11110000 & 10101010, Length: %d Bytes",
     "Bursts: %i, Payload: 11110000 & 10101010, Länge: %d Bytes"},
    {IDS_BITS_ABOVE, "Delta F2 Max", "Delta F2 Max"},
    {IDS_RATIO, "Delta F2 Avg / Delta F1 Avg", "Delta F2 Avg / Delta F1 Avg"},
    {IDS_F1_AVERAGE, "Delta F1 Avg", "Delta F1 Avg"},
    {IDS_THRESHOLD, "Threshold: %3.1f kHz", "Schwelle: %3.1f kHz"},
};
TV_STRING_TABLE(kStrings);

// Left edge of the three channel edits. At 40 wide they end at 260, well inside the frequency
// group, whose right edge is 114 + 216 = 330.
constexpr short kEditX = 220;
// Top of channel row i. The pitch of 16 leaves 4 units between edits 12 high: rows start at 20, 36
// and 52, and the last ends at 64, just above the group's bottom edge at 67. Labels add 2 to line
// up with the text in the edits.
constexpr short Row(int i) { return static_cast<short>(20 + 16 * i); }
// Column of the lower limits. An edit 44 wide ends at 266, which leaves 6 units before the upper
// column.
constexpr short kLowX = 222;
constexpr short kUppX = 272;
// Top of limit row i: 124, 139, 154 and 169. The fourth row's edit ends at 181 and the group at
// 184, so a fifth row needs a taller group and everything below it moved down.
constexpr short LimitRow(int i) { return static_cast<short>(124 + 15 * i); }

// Each entry gives id, kind, x, y, width, height, then the English and German text. Labels and
// group boxes carry kNoControlId, while edits have an id but no caption, hence the empty text and
// the null German one. Only Delta f1 has both a lower and an upper limit; the other limits have a
// single edit in the lower column. Windows derives the tab order from the order of the controls,
// so a new edit belongs next to its neighbours on screen.
const platform::DialogControl kControls[] = {
    lowenergy::TesterPicture(),
    lowenergy::ShowNameBox(IDC_TC_NAME, 7, 76),
    lowenergy::SkipBox(IDC_SKIP_TEST, 7, 90),
    {kNoControlId, ControlKind::GroupBox, 114, 7, 216, 60, "Frequencies (Channels)", "Frequenzen (Kanäle)", 0},
    {kNoControlId, ControlKind::Label, 121, Row(0) + 2, 96, 8, "1. Frequency (channel):", "1. Frequenz (Kanal):", 0},
    {IDC_CHANNEL_1, ControlKind::Edit, kEditX, Row(0), 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, Row(1) + 2, 96, 8, "2. Frequency (channel):", "2. Frequenz (Kanal):", 0},
    {IDC_CHANNEL_2, ControlKind::Edit, kEditX, Row(1), 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, Row(2) + 2, 96, 8, "3. Frequency (channel):", "3. Frequenz (Kanal):", 0},
    {IDC_CHANNEL_3, ControlKind::Edit, kEditX, Row(2), 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 70, 106, 30, "Packets", "Pakete", 0},
    {kNoControlId, ControlKind::Label, 121, 84, 50, 8, "Payload Length:", "Payload-Länge:", 0},
    {IDC_PAYLOAD_LENGTH, ControlKind::Edit, 174, 82, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 224, 70, 106, 30, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 231, 84, 40, 8, "Bursts:", "Bursts:", 0},
    {IDC_BURSTS, ControlKind::Edit, 284, 82, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 103, 216, 81, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, kLowX, 113, 40, 8, "lower", "unten", 0},
    {kNoControlId, ControlKind::Label, kUppX, 113, 40, 8, "upper", "oben", 0},
    {kNoControlId, ControlKind::Label, 121, LimitRow(0) + 2, 100, 8, "Delta f1 avg (kHz):", "Delta f1 avg (kHz):", 0},
    {IDC_F1_LOW, ControlKind::Edit, kLowX, LimitRow(0), 44, 12, "", nullptr, 0},
    {IDC_F1_UPP, ControlKind::Edit, kUppX, LimitRow(0), 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, LimitRow(1) + 2, 100, 8, "Delta f2 max (kHz):", "Delta f2 max (kHz):", 0},
    {IDC_LIMIT_F2, ControlKind::Edit, kLowX, LimitRow(1), 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, LimitRow(2) + 2, 100, 8, "Bits above threshold (%):",
     "Bits über Schwelle (%):", 0},
    {IDC_THRESHOLD, ControlKind::Edit, kLowX, LimitRow(2), 44, 12, "", nullptr, 0},
    // Starts just right of the threshold's edit: the German text needs the
    // room up to the group's edge, short of touching it.
    {kNoControlId, ControlKind::Label, kLowX + 46, LimitRow(2) + 2, 56, 8, " (for at least)", " (für mindestens)", 0},
    {kNoControlId, ControlKind::Label, 121, LimitRow(3) + 2, 100, 8, "Delta f2 / Delta f1 :", "Delta f2 / Delta f1 :",
     0},
    {IDC_DELTA_LIMIT, ControlKind::Edit, kLowX, LimitRow(3), 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 187, 323, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 199, 309, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 220, 223, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 280, 223, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size must enclose all controls: the groups reach x = 330, which leaves a margin of 7 in the
// width of 337, and the buttons end at y = 237, 6 above the height of 243.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - Modulation Characteristics - Configuration",
     "Bluetooth LE - Modulations Charakteristiken - Konfiguration", 337, 243, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
