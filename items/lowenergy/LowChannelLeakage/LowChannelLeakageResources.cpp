// The low-energy in-band emissions item's resources: its string table and
// its configuration dialog, in English and German.
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowchannelleakage;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds the English text, then the German one. Placeholders must agree in type and
// order between the two languages and with the Format calls: IDS_HEADER takes sweeps, length,
// exceptions and a suffix, IDS_CENTRE_ROW the frequency before the channel. The suffix texts begin
// with their own space because the %s follows the preceding text directly, and an empty suffix
// then leaves no gap. The version named in IDS_FIRMWARE_TOO_OLD is plain text, while CheckFirmware
// compares with kLeakageFirmware, so a new minimum means changing both. That message serves as the
// box's text and as the report's reason.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy In-Band Emissions", "Bluetooth Low Energy In-Band Emissions"},
    lowenergy::StateMessage(IDS_STATE_REFUSED),
    {IDS_FIRMWARE_TOO_OLD,
     "This Mestor Version doesn't support 'In-Band Emissions' measurement!\nPlease use Mestor-FW >= v5.50.\n\nThe "
     "testitem will be skipped.",
     "Diese Mestor-Version unterstützt keine 'In-Band Emissions'-Messung!\nBitte Mestor-FW >= v5.50 "
     "verwenden.\n\nDer Testpunkt wird übersprungen."},
    {IDS_HEADER, "Sweeps: %i, Payload: PRBS9, Length: %d Bytes, allowed Exceptions: %i%s",
     "Sweeps: %i, Payload: PRBS9, Länge: %d Bytes, erlaubte Ausnahmen: %i%s"},
    {IDS_ALL_FREQUENCIES, " - (all frequencies measured)", " - (alle Frequenzen gemessen)"},
    {IDS_LEVEL_HINT, "  (hint: Max. Level temporarily set to %3.1f dBm for this testitem)",
     "  (Hinweis: Max. Pegel für diesen Testpunkt vorübergehend auf %3.1f dBm gesetzt)"},
    {IDS_CHANNEL_HEADER, "Channel: %02i with %i Exception(s)%s", "Kanal: %02i mit %i Ausnahme(n)%s"},
    {IDS_FREQUENCY_ROW, "%i MHz", "%i MHz"},
    {IDS_CENTRE_ROW, "%i MHz (Center Freq. @ Ch.: %02i)", "%i MHz (Mittenfreq. @ Kanal: %02i)"},
    {IDS_EXCEPTION_ROW, "%i MHz (Exception, Limit set to %3.2f dBm)",
     "%i MHz (Ausnahme, Grenze auf %3.2f dBm gesetzt)"},
    {IDS_FIRST_PART, " (part 1 of 2)", " (Teil 1 von 2)"},
    {IDS_SECOND_PART, " (part 2 of 2)", " (Teil 2 von 2)"},
    {IDS_ROW_CAPTION, "In-Band Em.:", "In-Band Em.:"},
    {IDS_CHART_CAPTION, "In-Band Emissions Graphic", "In-Band-Emissionen Grafik"},
    {IDS_CHART_SUBTITLE, "Center Frequency: %i MHz @ Channel: %02i with %i Exception(s), red: Limits%s",
     "Mittenfrequenz: %i MHz @ Kanal: %02i mit %i Ausnahme(n), rot: Grenzen%s"},
    lowenergy::FirmwareMessage(IDS_FIRMWARE),
    lowenergy::DefaultDescription(IDS_DEFAULT_DESCRIPTION),
};
TV_STRING_TABLE(kStrings);

// Left edge of the three channel fields. They are 40 wide and end at 260, which leaves room for
// the Reminder at 270 in the first row.
constexpr short kEditX = 220;
constexpr short kRow0 = 20;
constexpr short kRowStep = 16;
// Top of row i in the frequencies box: Row(0) is 20 and Row(5) is 100. The box ends at 7 + 120 =
// 127, so a seventh row at 116 would fit a check box of height 10 but not an edit field of height
// 12. The sum is an int, hence the cast back to short.
constexpr short Row(int i) { return static_cast<short>(kRow0 + kRowStep * i); }

// The four numbers after the kind are left, top, width and height. Labels sit 2 units below the
// top of their field, which centres text of height 8 beside an edit of height 12. Only the first
// device type button has DCS_GROUP: it opens the group that the second one joins, so a control put
// between them or a second flag could break the either-or choice. The Reminder and the sweeps hint
// start hidden. The limit for a distance of 2 also applies to exceptions at 3 and more, though its
// label names only the former.
const platform::DialogControl kControls[] = {
    lowenergy::TesterPicture(),
    lowenergy::ShowNameBox(IDC_TC_NAME, 7, 76),
    lowenergy::SkipBox(IDC_SKIP_TEST, 7, 90),
    {kNoControlId, ControlKind::GroupBox, 114, 7, 216, 120, "Frequencies (Channels)", "Frequenzen (Kanäle)", 0},
    lowenergy::ChannelLabel(1, 121, Row(0) + 2, 96),
    {IDC_CHANNEL_1, ControlKind::Edit, kEditX, Row(0), 40, 12, "", nullptr, 0},
    lowenergy::ChannelLabel(2, 121, Row(1) + 2, 96),
    {IDC_CHANNEL_2, ControlKind::Edit, kEditX, Row(1), 40, 12, "", nullptr, 0},
    lowenergy::ChannelLabel(3, 121, Row(2) + 2, 96),
    {IDC_CHANNEL_3, ControlKind::Edit, kEditX, Row(2), 40, 12, "", nullptr, 0},
    {IDC_ALL_CHANNELS, ControlKind::CheckBox, 121, Row(3), 160, 10, "Measure all frequencies", "Alle Frequenzen messen",
     0},
    {IDC_DEVICE_TYPE_0, ControlKind::RadioButton, 133, Row(4), 180, 10, "Peripheral and Central Devices",
     "Peripheral- und Central-Geräte", platform::DCS_GROUP},
    {IDC_DEVICE_TYPE_1, ControlKind::RadioButton, 133, Row(5), 180, 10, "Broadcaster and Observer Devices",
     "Broadcaster- und Observer-Geräte", 0},
    {IDC_REMINDER, ControlKind::Edit, 270, Row(0), 50, 12, "", nullptr, platform::DCS_HIDDEN},
    {kNoControlId, ControlKind::GroupBox, 114, 130, 106, 30, "Packets", "Pakete", 0},
    {kNoControlId, ControlKind::Label, 121, 144, 50, 8, "Payload Length:", "Payload-Länge:", 0},
    {IDC_PAYLOAD_LENGTH, ControlKind::Edit, 174, 142, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 336, 7, 160, 80, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 343, 22, 40, 8, "Sweeps:", "Sweeps:", 0},
    {IDC_SWEEPS, ControlKind::Edit, 390, 20, 40, 12, "", nullptr, 0},
    {IDC_SWEEPS_HINT, ControlKind::Label, 343, 36, 140, 18, "The Sweeps are set\nto a muliple of 5!",
     "Die Sweeps werden auf\nein Vielfaches von 5 gesetzt!", platform::DCS_HIDDEN},
    {IDC_GRAPHICS, ControlKind::CheckBox, 343, 62, 140, 10, "Show graphics", "Grafik anzeigen", 0},
    {kNoControlId, ControlKind::GroupBox, 224, 130, 272, 70, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 420, 138, 40, 8, "upper", "oben", 0},
    {kNoControlId, ControlKind::Label, 231, 152, 180, 8, "Limit  | M-N | = 2  (dBm) :", "Grenze  | M-N | = 2  (dBm) :",
     0},
    {IDC_LIMIT_2, ControlKind::Edit, 420, 150, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 231, 167, 180, 8, "Limit  | M-N | >= 3  (dBm) :",
     "Grenze  | M-N | >= 3  (dBm) :", 0},
    {IDC_LIMIT_3, ControlKind::Edit, 420, 165, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 231, 182, 180, 8, "Limit  | M-N | >= 3  Exceptions:",
     "Grenze  | M-N | >= 3  Ausnahmen:", 0},
    {IDC_LIMIT_EXCEPTIONS, ControlKind::Edit, 420, 180, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 204, 489, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 216, 475, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 386, 240, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 446, 240, 50, 14, "Cancel", "Abbrechen", 0},
};

// Width and height follow from the controls: the rightmost ones end at 496, which leaves the same
// margin of 7 as on the left, and the buttons end at 240 + 14 = 254 of 260. A control added
// further right or below needs a larger dialog.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - In-Band Emission - Configuration",
     "Bluetooth LE - In-Band-Emission - Konfiguration", 503, 260, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
