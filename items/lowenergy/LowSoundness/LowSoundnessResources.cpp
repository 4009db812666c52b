// The low-energy report integrity item's resources: its string table and
// its configuration dialog, in English and German.
#include "items/lowenergy/LowSoundness/LowSoundnessResources.h"

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowsoundness;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds an id, the English text and the German text. IDS_HEADER takes five values in
// this order: level, packet count, the word for fixed or random, pattern name and payload length.
// IDS_FIXED and IDS_RANDOM bring their own brackets for the third, so the default settings begin
// with "TX Level: -30.0 dBm, Packets: 1500 (fixed)". Both languages must keep the same
// placeholders, as one Format call in the report serves them both.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy Report Integrity", "Bluetooth Low Energy Report Integrity"},
    lowenergy::StateMessage(IDS_STATE_REFUSED),
    {IDS_HEADER,
     "TX Level: %3.1f dBm, Packets: %i %s, Payload: %s, Length: %d Bytes, Dirty Transmitter: off",
     "TX-Pegel: %3.1f dBm, Pakete: %i %s, Payload: %s, Länge: %d Bytes, Dirty Transmitter: aus"},
    {IDS_FIXED, "(fixed)", "(fest)"},
    {IDS_RANDOM, "(random)", "(zufällig)"},
    {IDS_CHANNEL_HEADER, "Channel: %i", "Kanal: %i"},
    {IDS_PER, "PER", "PER"},
    lowenergy::DefaultDescription(IDS_DEFAULT_DESCRIPTION),
    lowenergy::FirmwareMessage(IDS_FIRMWARE),
};
TV_STRING_TABLE(kStrings);

// Labels are 76 wide and so end at 90, 2 before the edit fields.
constexpr short kLabelX = 14;
constexpr short kEditX = 92;
constexpr short kRow0 = 86;
constexpr short kRowStep = 16;
// The top edge of a row in the test mode box: Row(0) is 86, Row(1) is 102, Row(2) is 118 and
// Row(3) is 134. The last field ends at 146, inside the box, which ends at 156, so a fifth row at
// 150 would not fit without a taller box.
constexpr short Row(int i) { return static_cast<short>(kRow0 + kRowStep * i); }

// A drop-down list keeps its entries in one caption, parted by line breaks, and their order is
// what gets stored: "fixed" is index 0 and "random" index 1, matching kFixedBursts and
// kRandomBursts. Both languages must list them in the same order, or a setting would change its
// meaning with the language. The list's height of 40 is that of the opened list, not of the closed
// field.
const platform::DialogControl kControls[] = {
    lowenergy::TesterPicture(),
    {kNoControlId, ControlKind::GroupBox, 7, 72, 130, 84, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(0) + 2, 76, 8, "Frequency (channel):", "Frequenz (Kanal):", 0},
    {IDC_CHANNEL, ControlKind::Edit, kEditX, Row(0), 38, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(1) + 2, 76, 8, "Payload Pattern:", "Payload-Muster:", 0},
    lowenergy::GeneratorPatternList(IDC_PAYLOAD_PATTERN, kEditX - 10, Row(1)),
    {kNoControlId, ControlKind::Label, kLabelX, Row(2) + 2, 76, 8, "Payload Length:", "Payload-Länge:", 0},
    {IDC_PAYLOAD_LENGTH, ControlKind::Edit, kEditX, Row(2), 38, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(3) + 2, 76, 8, "TX Level (dBm):", "TX-Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, kEditX, Row(3), 38, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 142, 7, 158, 96, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 149, 21, 80, 8, "Number of Packets:", "Anzahl Pakete:", 0},
    {IDC_BURST_TYPE, ControlKind::DropDownList, 236, 19, 56, 40, "fixed\nrandom", "fest\nzufällig", 0},
    {kNoControlId, ControlKind::Label, 149, 37, 80, 8, "Packets:", "Pakete:", 0},
    {IDC_BURSTS, ControlKind::Edit, 236, 35, 56, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 146, 52, 150, 46, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 196, 62, 44, 8, "lower", "unten", 0},
    {kNoControlId, ControlKind::Label, 246, 62, 44, 8, "upper", "oben", 0},
    {kNoControlId, ControlKind::Label, 152, 76, 40, 8, "PER (%):", "PER (%):", 0},
    {IDC_LIMIT_PER_LOW, ControlKind::Edit, 196, 74, 44, 12, "", nullptr, 0},
    {IDC_LIMIT_PER_UPP, ControlKind::Edit, 246, 74, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 142, 106, 158, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 149, 118, 144, 12, "", nullptr, 0},
    lowenergy::ShowNameBox(IDC_TC_NAME, 7, 164),
    lowenergy::SkipBox(IDC_SKIP_TEST, 7, 177),
    {IDOK, ControlKind::DefaultPushButton, 193, 174, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 250, 174, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size leaves a margin of 7 beyond the controls: the right-hand boxes and the Cancel button
// end at 300 of 307, and the buttons end at 188 of 195.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - Report Integrity - Configuration",
     "Bluetooth LE - Report Integrity - Konfiguration", 307, 195, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
