// The low-energy output power item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/lowenergy/LowOutputLevel/LowOutputLevelResources.h"

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowoutputlevel;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds an id, the English text and the German text. IDS_CHANNEL_HEADER and IDS_HEADER
// are format strings that the report fills, so a change to a placeholder has to be made in both
// languages and in the Format call: IDS_HEADER takes the bursts as an integer, the pattern name as
// a string and the length as an integer.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy Power", "Bluetooth Low Energy Power"},
    lowenergy::StateMessage(IDS_STATE_REFUSED),
    {IDS_CHANNEL_HEADER, "Channel: %i", "Kanal: %i"},
    {IDS_PEAK_POWER, "Peak Power", "Spitzenleistung"},
    {IDS_AVERAGE_POWER, "Average Power", "Mittlere Leistung"},
    {IDS_DIFFERENCE, "Difference (PowPeak - PowAvg)", "Differenz (PowPeak - PowAvg)"},
    lowenergy::FirmwareMessage(IDS_FIRMWARE),
    lowenergy::DefaultDescription(IDS_DEFAULT_DESCRIPTION),
    {IDS_HEADER, "Bursts: %i, Payload: %s, Length: %d Bytes", "Bursts: %i, Payload: %s, Länge: %d Bytes"},
};
TV_STRING_TABLE(kStrings);

// The channel labels start at 121 and are 96 wide, so they end at 217, 3 short of the fields.
constexpr short kEditX = 220;
constexpr short kRow0 = 20;
// A field is 12 high, which leaves a gap of 4 between rows.
constexpr short kRowStep = 16;
// The top edge of a channel's field: Row(0) is 20, Row(1) is 36 and Row(2) is 52. The sum is
// worked out as int, hence the cast back to short.
constexpr short Row(int i) { return static_cast<short>(kRow0 + kRowStep * i); }

// Positions are given as left, top, width and height, followed by the English and the German
// caption. Labels beside a field sit 2 lower than its top, as they are 8 high and the field 12.
// The last channel field ends at 52 + 12 = 64, inside its group box, which ends at 67; a fourth
// row would need a taller box and everything below moved down. The difference has a field in the
// upper column only, in line with its single limit.
const platform::DialogControl kControls[] = {
    lowenergy::TesterPicture(),
    lowenergy::ShowNameBox(IDC_TC_NAME, 7, 76),
    lowenergy::SkipBox(IDC_SKIP_TEST, 7, 90),
    {kNoControlId, ControlKind::GroupBox, 114, 7, 216, 60, "Frequencies (Channels)", "Frequenzen (Kanäle)", 0},
    lowenergy::ChannelLabel(1, 121, Row(0) + 2, 96),
    {IDC_CHANNEL_1, ControlKind::Edit, kEditX, Row(0), 40, 12, "", nullptr, 0},
    lowenergy::ChannelLabel(2, 121, Row(1) + 2, 96),
    {IDC_CHANNEL_2, ControlKind::Edit, kEditX, Row(1), 40, 12, "", nullptr, 0},
    lowenergy::ChannelLabel(3, 121, Row(2) + 2, 96),
    {IDC_CHANNEL_3, ControlKind::Edit, kEditX, Row(2), 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 70, 106, 30, "Packets", "Pakete", 0},
    {kNoControlId, ControlKind::Label, 121, 84, 50, 8, "Payload Length:", "Payload-Länge:", 0},
    {IDC_PAYLOAD_LENGTH, ControlKind::Edit, 174, 82, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 224, 70, 106, 30, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 231, 84, 40, 8, "Bursts:", "Bursts:", 0},
    {IDC_BURSTS, ControlKind::Edit, 284, 82, 40, 12, "", nullptr, 0},
    // The column heads stand clear of the fields below them.
    {kNoControlId, ControlKind::GroupBox, 114, 103, 216, 51, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 206, 112, 40, 8, "lower", "unten", 0},
    {kNoControlId, ControlKind::Label, 256, 112, 40, 8, "upper", "oben", 0},
    {kNoControlId, ControlKind::Label, 121, 126, 84, 8, "Average Power (dBm):", "Mittlere Leistung (dBm):", 0},
    {IDC_LIMIT_LOW, ControlKind::Edit, 206, 124, 44, 12, "", nullptr, 0},
    {IDC_LIMIT_UPP, ControlKind::Edit, 256, 124, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 121, 140, 84, 8, "PowPk - PowAvg (dB):", "PowPk - PowAvg (dB):", 0},
    {IDC_LIMIT_DIFF_UPP, ControlKind::Edit, 256, 138, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 157, 323, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 169, 309, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 220, 193, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 280, 193, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls: the widest boxes end at 330, which leaves a margin of 7 on
// the right, and the buttons end at 207 of 213. Moving controls outwards means enlarging it here
// too.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - Power - Configuration", "Bluetooth LE - Leistung - Konfiguration", 337, 213,
     TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
