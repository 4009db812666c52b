// The templates of the sub mode item's configuration dialog and its pages,
// English only. The pages carry no position: the page holder places them.
#include "items/link/ProfileModes/ProfileModesDialogIds.h"
#include "platform/dlgtemplate.h"

namespace {

using namespace profilemodes;
using platform::ControlKind;
using platform::kNoControlId;

// One entry per line, counted from 0: "Analog Mono Audio" is 0 and "Audio Link Test" is 5. Four
// pages share this list, so a change of order shifts the meaning of an index on all of them.
constexpr char kConnectors[] =
    "Analog Mono Audio\nAnalog Stereo Audio\nDigital Stereo Audio\nMicrophone Test\nEarphone/Speaker Test\nAudio Link Test";
// Shared by the handsfree, headset and audio pages. "Echo" is entry 2, the one choice for which
// those pages' echo delay counts.
constexpr char kBitStreams[] =
    "Analog In/Out\nAnalog In/Out (Low)\nEcho\nDecoder calibration\nEncoder calibration";
// The index is one less than the number in the name: HV1 is 0, HV3 is 2.
constexpr char kPacketTypes[] = "HV1\nHV2\nHV3";

// The entries of the sub mode list must stay in the order of the table in PageOf, since the chosen
// position picks the page. The page holder, 160 by 120 at (11, 119), ends at (171, 239) and so
// stays inside the "Settings" frame, which ends at (175, 244). The two delay controls start hidden
// and have the strip between the description frame, ending at 278, and the buttons at 298.
const platform::DialogControl kDialogControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 74, 168, 30, "Sub Mode / Profile", nullptr, 0},
    {IDC_SUB_MODE, ControlKind::DropDownList, 13, 86, 156, 120,
     "Handsfree\nHeadset\nHandsfree Audio Gateway\nHeadset  Audio Gateway\nA2DP (Sink)\nAudio\nTest\nSniff\nPark\n"
     "Hold\nexit previous submode",
     nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 108, 168, 136, "Settings", nullptr, 0},
    {IDC_PAGE_HOLDER, ControlKind::Picture, 11, 119, 160, 120, "", nullptr, platform::DCS_PAGEFRAME},
    {kNoControlId, ControlKind::GroupBox, 7, 248, 168, 30, "Description", nullptr, 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 13, 260, 156, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 7, 298, 60, 14, "OK", nullptr, 0},
    {IDCANCEL, ControlKind::PushButton, 115, 298, 60, 14, "Cancel", "Abbrechen", 0},
    {IDC_PROF_END_LABEL, ControlKind::Label, 7, 284, 90, 8, "profile end delay (ms):", nullptr, platform::DCS_HIDDEN},
    {IDC_PROF_END_DELAY, ControlKind::Edit, 100, 282, 40, 12, "", nullptr, platform::DCS_HIDDEN},
};

// A page's rows: a label over its field, each clear of the drop-down list
// above it, which the toolkit draws higher than the template's row.
constexpr short LabelRow(int i) { return static_cast<short>(2 + 30 * i); }
// A field starts 11 units below its label: row 0 has them at 2 and 13, row 2 at 62 and 73.
constexpr short FieldRow(int i) { return static_cast<short>(13 + 30 * i); }

// The handsfree and headset pages: the same layout, ids of their own.
#define TV_VOICE_PAGE(connector, bitStream, echoLabel, echo, packet, callActive)                                 \
    {kNoControlId, ControlKind::Label, 4, LabelRow(0), 150, 8, "Audio Connector Configuration:", nullptr, 0},   \
    {connector, ControlKind::DropDownList, 4, FieldRow(0), 150, 80, kConnectors, nullptr, 0},                   \
    {kNoControlId, ControlKind::Label, 4, LabelRow(1), 150, 8, "Bit Stream:", nullptr, 0},                      \
    {bitStream, ControlKind::DropDownList, 4, FieldRow(1), 150, 80, kBitStreams, nullptr, 0},                   \
    {kNoControlId, ControlKind::Label, 4, LabelRow(2), 70, 8, "Packet Type:", nullptr, 0},                      \
    {packet, ControlKind::DropDownList, 4, FieldRow(2), 70, 60, kPacketTypes, nullptr, 0},                      \
    {echoLabel, ControlKind::Label, 80, LabelRow(2), 76, 8, "Echo Delay Time (ms):", nullptr, 0},               \
    {echo, ControlKind::Edit, 80, FieldRow(2), 40, 12, "", nullptr, 0},                                          \
    {callActive, ControlKind::CheckBox, 4, 95, 150, 10, "Call Active at Startup", nullptr, 0}

// The macro takes its ids by position and they are all plain ints, so two swapped ones would still
// compile and put a control's id on the wrong field. The echo label comes before the echo edit.
const platform::DialogControl kHandsfreeControls[] = {TV_VOICE_PAGE(
    IDC_HA_CONNECTOR, IDC_HA_BIT_STREAM, IDC_HA_ECHO_LABEL, IDC_HA_ECHO, IDC_HA_PACKET, IDC_HA_CALL_ACTIVE)};
// SetCallActiveBoxes looks for IDC_HE_CALL_ACTIVE among this page's controls, so the check box
// needs the headset id and not the handsfree one.
const platform::DialogControl kHeadsetControls[] = {TV_VOICE_PAGE(
    IDC_HE_CONNECTOR, IDC_HE_BIT_STREAM, IDC_HE_ECHO_LABEL, IDC_HE_ECHO, IDC_HE_PACKET, IDC_HE_CALL_ACTIVE)};

// Two columns, from 4 to 76 and from 82 to 154. SbcBitrate works from list indexes, so the falling
// order counts: block length 16 is index 0 and 4 is index 3, while 8 sub bands are index 0. The
// bitpool edits sit at LabelRow(3) + 11 = 103, minimum first as in their label. The bitrate is
// computed, hence read-only.
const platform::DialogControl kA2dpControls[] = {
    {kNoControlId, ControlKind::Label, 4, LabelRow(0), 150, 8, "Audio Connector Configuration:", nullptr, 0},
    {IDC_A2_CONNECTOR, ControlKind::DropDownList, 4, FieldRow(0), 150, 80, kConnectors, nullptr, 0},
    {kNoControlId, ControlKind::Label, 4, LabelRow(1), 72, 8, "Channel Mode:", nullptr, 0},
    {IDC_A2_CHANNEL_MODE, ControlKind::DropDownList, 4, FieldRow(1), 72, 60, "Joint Stereo\nStereo\nDual\nMono", nullptr,
     0},
    {kNoControlId, ControlKind::Label, 82, LabelRow(1), 72, 8, "Block Length:", nullptr, 0},
    {IDC_A2_BLOCK_LENGTH, ControlKind::DropDownList, 82, FieldRow(1), 72, 60, "16\n12\n8\n4", nullptr, 0},
    {kNoControlId, ControlKind::Label, 4, LabelRow(2), 72, 8, "Sub Bands:", nullptr, 0},
    {IDC_A2_SUB_BANDS, ControlKind::DropDownList, 4, FieldRow(2), 72, 40, "8\n4", nullptr, 0},
    {kNoControlId, ControlKind::Label, 82, LabelRow(2), 72, 8, "Allocation Method:", nullptr, 0},
    {IDC_A2_ALLOCATION, ControlKind::DropDownList, 82, FieldRow(2), 72, 40, "Loudness\nSNR", nullptr, 0},
    {IDC_A2_BITPOOL_LABEL, ControlKind::Label, 4, LabelRow(3), 72, 8, "Bitpool Min / Max:", nullptr, 0},
    {IDC_A2_MIN_BITPOOL, ControlKind::Edit, 4, LabelRow(3) + 11, 32, 12, "", nullptr, 0},
    {IDC_A2_MAX_BITPOOL, ControlKind::Edit, 40, LabelRow(3) + 11, 32, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 82, LabelRow(3), 72, 27, "Bitrate (kBit/s)", nullptr, 0},
    {IDC_A2_BITRATE, ControlKind::Edit, 88, LabelRow(3) + 11, 60, 12, "", nullptr, platform::DCS_READONLY},
};

// The ids 9121 and 9123 also occur on the A2DP page; that works because each page is a dialog of
// its own and looks up its own controls. The echo label stands beside its edit, not above it, as
// the three rows before it are taken. The two hex escapes are the UTF-8 bytes of the micro sign,
// and the hyphen after them ends the second one.
const platform::DialogControl kAudioControls[] = {
    {kNoControlId, ControlKind::Label, 4, LabelRow(0), 150, 8, "Audio Connector Configuration:", nullptr, 0},
    {IDC_AU_CONNECTOR, ControlKind::DropDownList, 4, FieldRow(0), 150, 80, kConnectors, nullptr, 0},
    {kNoControlId, ControlKind::Label, 4, LabelRow(1), 72, 8, "Air Coding:", nullptr, 0},
    {IDC_AU_AIR_CODING, ControlKind::DropDownList, 4, FieldRow(1), 72, 60, "CVSD\n\xC2\xB5-law\nA-law", nullptr, 0},
    {kNoControlId, ControlKind::Label, 82, LabelRow(1), 72, 8, "Packet Type:", nullptr, 0},
    {IDC_AU_PACKET, ControlKind::DropDownList, 82, FieldRow(1), 72, 60, kPacketTypes, nullptr, 0},
    {kNoControlId, ControlKind::Label, 4, LabelRow(2), 150, 8, "Bit Stream:", nullptr, 0},
    {IDC_AU_BIT_STREAM, ControlKind::DropDownList, 4, FieldRow(2), 150, 80, kBitStreams, nullptr, 0},
    {IDC_AU_ECHO_LABEL, ControlKind::Label, 4, 97, 76, 8, "Echo Delay Time (ms):", nullptr, 0},
    {IDC_AU_ECHO, ControlKind::Edit, 82, 95, 40, 12, "", nullptr, 0},
};

// Shown for both the test and the exit-only sub mode. Its one control has no id, as there is
// nothing to read or store.
const platform::DialogControl kTestControls[] = {
    {kNoControlId, ControlKind::Label, 4, 40, 150, 8, "no settings available for this submode", nullptr,
     platform::DCS_CENTER},
};

// Labels stand beside the edits here, 2 units lower to centre 8 units of text on a 12 unit edit.
// The ranges are not in the template: Dlg6_Sn checks them when it reads the controls.
const platform::DialogControl kSniffControls[] = {
    {kNoControlId, ControlKind::Label, 4, 12, 100, 8, "Sniff Interval (slots): ", nullptr, 0},
    {IDC_SNIFF_INTERVAL, ControlKind::Edit, 106, 10, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 4, 32, 100, 8, "Sniff Attempt (slots):", nullptr, 0},
    {IDC_SNIFF_ATTEMPT, ControlKind::Edit, 106, 30, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 4, 52, 100, 8, "Sniff Timeout (slots):", nullptr, 0},
    {IDC_SNIFF_TIMEOUT, ControlKind::Edit, 106, 50, 44, 12, "", nullptr, 0},
};

// Placed like the first row of the sniff page; Dlg7_Pa accepts 1 to 65535.
const platform::DialogControl kParkControls[] = {
    {kNoControlId, ControlKind::Label, 4, 12, 100, 8, "Beakon Interval (slots): ", nullptr, 0},
    {IDC_BEACON_INTERVAL, ControlKind::Edit, 106, 10, 44, 12, "", nullptr, 0},
};

// The seconds edit is disabled because its value follows from the slots at 0.000625 s each, so
// 1600 slots show as 1. Dlg8_Ho writes it but does not read it back.
const platform::DialogControl kHoldControls[] = {
    {kNoControlId, ControlKind::Label, 4, 12, 150, 8, "Hold Interval (slots / sec.): ", nullptr, 0},
    {IDC_HOLD_SLOTS, ControlKind::Edit, 4, 24, 60, 12, "", nullptr, 0},
    {IDC_HOLD_SECONDS, ControlKind::Edit, 70, 24, 60, 12, "", nullptr, platform::DCS_DISABLED},
};

// Each id must match the one a page's constructor passes on, as Dlg6_Sn does with IDD_PAGE_SNIFF.
// The pages are 160 by 120, the size of the page holder, so a change to one needs the same change
// to the other.
const platform::DialogTemplate kDialogs[] = {
    {IDD_PROFILE_MODES, "Bluetooth Submode", nullptr, 182, 319, TV_CONTROLS(kDialogControls)},
    {IDD_PAGE_HANDSFREE, "", nullptr, 160, 120, TV_CONTROLS(kHandsfreeControls)},
    {IDD_PAGE_HEADSET, "", nullptr, 160, 120, TV_CONTROLS(kHeadsetControls)},
    {IDD_PAGE_A2DP, "", nullptr, 160, 120, TV_CONTROLS(kA2dpControls)},
    {IDD_PAGE_AUDIO, "", nullptr, 160, 120, TV_CONTROLS(kAudioControls)},
    {IDD_PAGE_TEST, "", nullptr, 160, 120, TV_CONTROLS(kTestControls)},
    {IDD_PAGE_SNIFF, "", nullptr, 160, 120, TV_CONTROLS(kSniffControls)},
    {IDD_PAGE_PARK, "", nullptr, 160, 120, TV_CONTROLS(kParkControls)},
    {IDD_PAGE_HOLD, "", nullptr, 160, 120, TV_CONTROLS(kHoldControls)},
};
// The tables are local to this source, so no other one can name them; this line hands them to the
// toolkit.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace
