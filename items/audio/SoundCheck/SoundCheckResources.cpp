// The audio test item's resources: its string table and its configuration
// dialog, in English only.
#include "items/audio/SoundCheck/SoundCheckResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace soundcheck;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry is an id, the English text and a German text or nullptr. The texts with % signs are
// formats for the report, so their placeholders must keep the number, order and type of the
// arguments in ShowSettings and DisplayResult: IDS_GENERATOR_ON takes an int precision, a double,
// a string, a double and a string. The weightings and band-passes are found by adding the setting
// to the first id, so band-pass 18 is id 118, "500 Hz to 5000 Hz". A new band-pass needs the next
// id and a higher kFixedFilters, or the report shows an empty text for it.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Audio Test", nullptr},
    {IDS_CONNECTOR_MISMATCH,
     "The selected Connector Configuration is not valid.\nPlease correct the setting or reconfigure it in\nthe "
     "previous 'Bluetooth Submode' test item.",
     nullptr},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!", nullptr},
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low !", nullptr},
    {IDS_GENERATOR_ON, "Generator Settings: RMS Level %3.*f %s, Frequency %3.1f Hz%s", nullptr},
    {IDS_GENERATOR_OFF, "Generator Settings: off", nullptr},
    {IDS_ANALYSER_WITH_VARIABLE,
     "Analyzer Setting: %s Coupled, Fixed Bandpass %s, Weighting: %s, Variable: Center %3.1f Hz, Bandwidth %3.1f Hz",
     nullptr},
    {IDS_ANALYSER, "Analyzer Setting: %s Coupled, Fixed Bandpass %s, Weighting: %s, Variable: off", nullptr},
    {IDS_AC_PEAK, "AC Voltage (Peak):", nullptr},
    {IDS_AC_RMS, "AC Voltage (RMS):", nullptr},
    {IDS_DC, "DC Voltage:", nullptr},
    {IDS_THD_N, "THD + N:", nullptr},
    {IDS_SINAD, "SINAD:", nullptr},
    {IDS_FREQUENCY_COUNT, "Frequency Count:", nullptr},
    {IDS_AT_FREQUENCY, "@ %3.0f Hz", nullptr},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_WEIGHTING_FIRST + 0, "off", nullptr},
    {IDS_WEIGHTING_FIRST + 1, "CCITT", nullptr},
    {IDS_WEIGHTING_FIRST + 2, "C-Message", nullptr},
    {IDS_WEIGHTING_FIRST + 3, "A", nullptr},
    {IDS_FIXED_FILTER_FIRST + 0, "0 Hz to 250 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 1, "6 Hz to 250 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 2, "50 Hz to 250 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 3, "0 Hz to 3000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 4, "6 Hz to 3000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 5, "50 Hz to 3000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 6, "300 Hz to 3000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 7, "0 Hz to 4000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 8, "6 Hz to 4000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 9, "50 Hz to 4000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 10, "300 Hz to 4000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 11, "0 Hz to 15000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 12, "6 Hz to 15000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 13, "50 Hz to 15000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 14, "300 Hz to 15000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 15, "0 Hz to 21000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 16, "6 Hz to 21000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 17, "50 Hz to 21000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 18, "500 Hz to 5000 Hz", nullptr},
};
// The array has internal linkage, so other source files cannot name it, and it is handed on here,
// after its definition. Texts are asked for by id and not by position: the ids jump from 16 to 90
// and from 93 to 100 while the array has no gaps, and IDS_NAME, id 1, stands at index 0. Ids must
// therefore stay unique. The weightings have room for ids 94 to 99 before they would run into the
// band-passes at 100.
TV_STRING_TABLE(kStrings);

// The two lists whose entries the other settings grey out are drawn by the
// window's own control.
constexpr UINT kGreyingList = platform::DCS_CUSTOM;

// The band-passes as the list shows them, padded with blanks so that the
// frequencies line up.
constexpr char kFixedFilterEntries[] =
    "    0 Hz to     250 Hz\n    6 Hz to     250 Hz\n  50 Hz to     250 Hz\n"
    "    0 Hz to   3000 Hz\n    6 Hz to   3000 Hz\n  50 Hz to   3000 Hz\n300 Hz to   3000 Hz\n"
    "    0 Hz to   4000 Hz\n    6 Hz to   4000 Hz\n  50 Hz to   4000 Hz\n300 Hz to   4000 Hz\n"
    "    0 Hz to 15000 Hz\n    6 Hz to 15000 Hz\n  50 Hz to 15000 Hz\n300 Hz to 15000 Hz\n"
    "    0 Hz to 21000 Hz\n    6 Hz to 21000 Hz\n  50 Hz to 21000 Hz\n500 Hz to   5000 Hz";

// Rows of the selected tests and their limits, below the limits' column
// heads.
constexpr short TestRow(int row) { return static_cast<short>(136 + 14 * row); }

// Each entry gives id, kind, x, y, width, height, English text, German text and style. List
// entries are separated by line breaks, and those of the weighting and the fixed band-pass stand
// in the order of the report's strings, so a change to one belongs in the other too. TestRow keeps
// a test's check box, label and edits on one line; the edits start 2 higher because they are 12
// high and the labels 8. Row 5 lies at 206 and its edits end at 216, inside the boxes that end at
// 226. THD + N has only an upper edit and SINAD only a lower one, as they are judged on one side.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, "7001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 74, 100, 30, "Audio Channel", nullptr, 0},
    {IDC_AUDIO_CHANNEL, ControlKind::DropDownList, 13, 86, 88, 40, "Audio Channel 1 (L/M)\nAudio Channel 2 (R)", nullptr,
     0},
    {kNoControlId, ControlKind::GroupBox, 7, 108, 100, 30, "Connector Configuration", nullptr, 0},
    {IDC_CONNECTOR, ControlKind::DropDownList, 13, 120, 88, 60,
     "Other\nEarphone/Speaker Test\nMicrophone Test\nAudio Link Test", nullptr, kGreyingList},
    {kNoControlId, ControlKind::GroupBox, 7, 142, 100, 38, "Coupling", nullptr, 0},
    {IDC_AC, ControlKind::RadioButton, 16, 154, 60, 10, "AC", nullptr, platform::DCS_GROUP},
    {IDC_DC, ControlKind::RadioButton, 16, 166, 60, 10, "DC", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 184, 100, 30, "Fixed Bandpass", nullptr, 0},
    {IDC_FIXED_FILTER, ControlKind::DropDownList, 13, 196, 88, 120, kFixedFilterEntries, nullptr, kGreyingList},
    {kNoControlId, ControlKind::GroupBox, 7, 218, 100, 30, "Weighting Filter", nullptr, 0},
    {IDC_WEIGHTING, ControlKind::DropDownList, 13, 230, 88, 60,
     "OFF\nCCITT weighted\nC-Message weighted\nA-weighted", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 114, 7, 271, 50, "Generator", nullptr, 0},
    {IDC_GENERATOR_ACTIVE, ControlKind::CheckBox, 122, 20, 60, 10, "Activate", nullptr, 0},
    {IDC_LEAVE_GENERATOR, ControlKind::CheckBox, 192, 20, 70, 10, "Leave Signal", nullptr, 0},
    {IDC_LEVEL_LABEL, ControlKind::Label, 122, 38, 68, 8, "RMS Level (V):", nullptr, 0},
    {IDC_GENERATOR_LEVEL, ControlKind::Edit, 192, 36, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 252, 38, 60, 8, "Frequency (Hz):", nullptr, 0},
    {IDC_GENERATOR_FREQUENCY, ControlKind::Edit, 318, 36, 58, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 62, 271, 48, "Analyzer", nullptr, 0},
    {kNoControlId, ControlKind::Label, 122, 77, 140, 8, "Frequency for Distortion Meter (Hz):", nullptr, 0},
    {IDC_ANALYZER_FREQUENCY, ControlKind::Edit, 268, 75, 58, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 122, 93, 140, 8, "Delay Compensation (ms):", nullptr, 0},
    {IDC_DELAY, ControlKind::Edit, 268, 91, 58, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 114, 115, 100, 111, "Selected Tests", nullptr, 0},
    {IDC_SEL_AC_PEAK, ControlKind::CheckBox, 120, TestRow(0), 90, 10, "AC Voltage (Peak)", nullptr, 0},
    {IDC_SEL_AC_RMS, ControlKind::CheckBox, 120, TestRow(1), 90, 10, "AC Voltage (RMS)", nullptr, 0},
    {IDC_SEL_DC, ControlKind::CheckBox, 120, TestRow(2), 90, 10, "DC Voltage", nullptr, 0},
    {IDC_SEL_THD_N, ControlKind::CheckBox, 120, TestRow(3), 90, 10, "THD + N", nullptr, 0},
    {IDC_SEL_SINAD, ControlKind::CheckBox, 120, TestRow(4), 90, 10, "SINAD", nullptr, 0},
    {IDC_SEL_FREQUENCY_COUNT, ControlKind::CheckBox, 120, TestRow(5), 90, 10, "Frequency Counter", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 218, 115, 167, 111, "Limits", nullptr, 0},
    {IDC_LOWER_LABEL, ControlKind::Label, 314, 123, 34, 8, "lower (V)", nullptr, 0},
    {IDC_UPPER_LABEL, ControlKind::Label, 350, 123, 34, 8, "upper (V)", nullptr, 0},
    {kNoControlId, ControlKind::Label, 224, TestRow(0), 88, 8, "AC Voltage (Peak):", nullptr, 0},
    {IDC_AC_PEAK_LOW, ControlKind::Edit, 314, TestRow(0) - 2, 32, 12, "", nullptr, 0},
    {IDC_AC_PEAK_HIGH, ControlKind::Edit, 350, TestRow(0) - 2, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 224, TestRow(1), 88, 8, "AC Voltage (RMS):", nullptr, 0},
    {IDC_AC_RMS_LOW, ControlKind::Edit, 314, TestRow(1) - 2, 32, 12, "", nullptr, 0},
    {IDC_AC_RMS_HIGH, ControlKind::Edit, 350, TestRow(1) - 2, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 224, TestRow(2), 88, 8, "DC Voltage:", nullptr, 0},
    {IDC_DC_LOW, ControlKind::Edit, 314, TestRow(2) - 2, 32, 12, "", nullptr, 0},
    {IDC_DC_HIGH, ControlKind::Edit, 350, TestRow(2) - 2, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 224, TestRow(3), 88, 8, "THD + N (%):", nullptr, 0},
    {IDC_DISTORTION_HIGH, ControlKind::Edit, 350, TestRow(3) - 2, 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 224, TestRow(4), 88, 8, "SINAD (dB):", nullptr, 0},
    {IDC_SINAD_LOW, ControlKind::Edit, 314, TestRow(4) - 2, 32, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 224, TestRow(5), 88, 8, "Frequency Counter (Hz):", nullptr, 0},
    {IDC_FREQUENCY_COUNT_LOW, ControlKind::Edit, 314, TestRow(5) - 2, 32, 12, "", nullptr, 0},
    {IDC_FREQUENCY_COUNT_HIGH, ControlKind::Edit, 350, TestRow(5) - 2, 30, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 114, 231, 271, 30, "Variable Filter", nullptr, 0},
    {IDC_VARIABLE_FILTER, ControlKind::CheckBox, 122, 245, 50, 10, "Activate", nullptr, 0},
    {kNoControlId, ControlKind::Label, 180, 246, 44, 8, "Center (Hz):", nullptr, 0},
    {IDC_FILTER_CENTER, ControlKind::Edit, 226, 244, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 278, 246, 46, 8, "BWidth (Hz):", nullptr, 0},
    {IDC_FILTER_BANDWIDTH, ControlKind::Edit, 326, 244, 50, 12, "", nullptr, 0},
    // The buttons close up under the description: a 1024x768 screen holds
    // the dialog.
    {kNoControlId, ControlKind::GroupBox, 7, 265, 378, 28, "Description", nullptr, 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 276, 364, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 270, 298, 50, 14, "OK", nullptr, 0},
    {IDCANCEL, ControlKind::PushButton, 330, 298, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls: the boxes on the right end at 385 and the buttons at 298 +
// 14 = 312, which leaves a margin of 7 to the width of 392 and the height of 319. There is no
// spare row in between. A seventh test at TestRow(6) = 220 would have a check box ending at 230,
// past the end of its group box at 226 and just short of the variable filter's box at 231, so
// everything below would have to move down and the height grow with it.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth - Audio Test - Configuration", nullptr, 392, 319, TV_CONTROLS(kControls)},
};
// As with the strings, the array is private to this source file and is handed on after its
// definition. The order of the three steps is fixed by the language: kControls must be defined
// before kDialogs names it, and kDialogs before this line. A second dialog would be another entry
// in kDialogs with its own id and control array, not a second use of this line.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

// Stands at file scope, after the unnamed namespace has closed, unlike the two table macros above,
// which are used inside it.
TV_MODULE_VERSION(3, 0, 0, 1);
