// The blocking test item's resources: its string table and its
// configuration dialog, in English and German.
#include "items/br/JammerResilience/JammerResilienceResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace jammerresilience;
using platform::ControlKind;
using platform::kNoControlId;

// Constant tables supply the texts and the dialog layout, and macro lines hand them to the
// platform layer. An id from the resources header ties each entry to the code that asks for it:
// CheckStoredSettings, for one, formats its bounds message from IDS_FREQUENCY_BOUNDS. The layout
// goes from small constexpr functions and column constants into the control table, from there into
// the dialog template, and then to its macro. Both tables sit in an unnamed namespace, so other
// files reach them through ids and not by name. An id, its two texts and the arguments its users
// pass have to change together.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Blocking Performance (automated)", "Bluetooth Blocking Performance (automated)"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand!"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_HEADER_SETTINGS,
     "TX/RX Channel: %i/%i, Packet Type: %s, Pattern: %s, Whitening: %s, Loopback Delay: %s, Ref. Sens. Level: %2.1f dBm",
     "TX/RX Kanal: %i/%i, Pakettyp: %s, Pattern: %s, Whitening: %s, Loopback Delay: %s, Ref. Sens. Pegel: %2.1f dBm"},
    {IDS_HEADER_GENERATOR, "Generator (CW): %s", "Generator (CW): %s"},
    {IDS_HEADER_FIRST_RUN, "1st run: %i Packets (No. of Bits: %i)", "1. Lauf: %i Pakete (Anz. der Bits: %i)"},
    {IDS_HEADER_RANGE,
     "Start Frequency: %04i MHz, Stop Frequency: %04i MHz, Generator Level: %3.1f dBm, Pathloss: %3.1f dB",
     "Startfrequenz: %04i MHz, Stopfrequenz: %04i MHz, Generatorpegel: %3.1f dBm, Pathloss: %3.1f dB"},
    {IDS_HEADER_SECOND_RUN, "2nd run with %02i %s: allowed exceptions: %i, %i Packets (No. of Bits: %i)",
     "2. Lauf mit %02i %s: erlaubte Ausnahmen: %i, %i Pakete (Anz. der Bits: %i)"},
    {IDS_HEADER_THIRD_RUN,
     "3rd run with %02i %s: Generator Level: %3.1f dBm, allowed exceptions: %i, %i Packets (No. of Bits: %i)",
     "3. Lauf mit %02i %s: Generatorpegel: %3.1f dBm, erlaubte Ausnahmen: %i, %i Pakete (Anz. der Bits: %i)"},
    {IDS_INTERFERER, "Interferer Frequency", "Interfererfrequenz"},
    {IDS_INTERFERER_FREQUENCY, "Interferer Frequency: %04i MHz", "Interfererfrequenz: %04i MHz"},
    {IDS_SECOND_RUN_ENTRY, "Interf. Freq.: %04i MHz, Gen. Level: %3.1f dBm, Pathloss: %3.1f dB",
     "Interf.freq.: %04i MHz, Gen.pegel: %3.1f dBm, Pathloss: %3.1f dB"},
    {IDS_THIRD_RUN_ENTRY, "Interf. Freq.: %04i MHz, Pathloss: %3.1f dB", "Interf.freq.: %04i MHz, Pathloss: %3.1f dB"},
    {IDS_PROGRESS_FIRST, "1st run! Please wait! Start Frequency: %04i MHz, Stop Frequency: %04i MHz",
     "1. Lauf! Bitte warten! Startfrequenz: %04i MHz, Stopfrequenz: %04i MHz"},
    {IDS_PROGRESS_SECOND, "2nd run! Please wait! Remaining frequencies: %i",
     "2. Lauf! Bitte warten! Verbleibende Frequenzen: %i"},
    {IDS_PROGRESS_THIRD, "3rd run! Please wait! Remaining frequencies: %i",
     "3. Lauf! Bitte warten! Verbleibende Frequenzen: %i"},
    {IDS_BER, "BER", "BER"},
    {IDS_REFER_SECOND, "refer to 2nd run", "siehe 2. Lauf"},
    {IDS_REFER_THIRD, "refer to 3rd run", "siehe 3. Lauf"},
    {IDS_NONE_DETECTED, "No spurious frequencies detected!", "Keine kritischen Frequenzen aufgetreten!"},
    {IDS_ONE_DETECTED, "01 spurious frequency detected!", "01 kritische Frequenz aufgetreten!"},
    {IDS_SOME_DETECTED, "%02i spurious frequencies detected!", "%02i kritische Frequenzen aufgetreten!"},
    {IDS_TOO_MANY_DETECTED, "More than %02i spurious frequencies detected!",
     "Mehr als %02i kritische Frequenzen aufgetreten!"},
    {IDS_FREQUENCY, "frequency", "Frequenz"},
    {IDS_FREQUENCIES, "frequencies", "Frequenzen"},
    {IDS_PACKET_FIRST + 0, "DH1", "DH1"},
    {IDS_PACKET_FIRST + 1, "DH3", "DH3"},
    {IDS_PACKET_FIRST + 2, "DH5", "DH5"},
    {IDS_PATTERN_FIRST + 0, "SPRS", "SPRS"},
    {IDS_PATTERN_FIRST + 1, "DPRS", "DPRS"},
    {IDS_ON, "On", "An"},
    {IDS_OFF, "Off", "Aus"},
    {IDS_NO_RANGE, "Please activate at least one range of frequencies to perform the measurement.",
     "Bitte mindestens einen Frequenzbereich aktivieren, um die Messung durchführen zu können."},
    {IDS_FREQUENCY_BOUNDS, "The frequnecies must be in range %i MHz to %i MHz!",
     "Die Frequenzen müssen im Bereich %i MHz bis %i MHz liegen!"},
    {IDS_START_ABOVE_STOP, "The start frequency must not be higher than the stop frequency!",
     "Die Startfrequenz darf nicht höher als die Stopfrequenz sein!"},
    {IDS_EXCEPTIONS_RANGE, "The exceptions must be range 1 to 1500!", "Die Ausnahmen müssen im Bereich 1 bis 1500 liegen!"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_SECOND_RUN_LOST, "Interf. Freq.: %04i MHz, Gen. Level: %3.1f dBm (connection lost)",
     "Interf.freq.: %04i MHz, Gen.pegel: %3.1f dBm (connection lost)"},
};
// Nothing else in this file refers to kStrings, so without this line the texts would go unused.
// The two texts of an entry take the same conversions in the same order, because one Format call
// serves both languages; a %i that meets a double, or a swapped pair, is undefined behaviour that
// the table itself cannot reveal. CheckStoredSettings casts its unsigned bounds to int for that
// reason. Widths matter to the look as well: %04i prints 30 as 0030, and the fixed "01" of
// IDS_ONE_DETECTED matches what %02i gives for one digit.
TV_STRING_TABLE(kStrings);

// The test mode and the measurements side by side at the top, the four
// ranges below them, the description, the picture and the buttons at the
// foot: a 1024x768 screen holds it.
// A label and its field in a column of rows; the check boxes keep clear of
// the drop-down lists above them, which the toolkit draws higher than a row.
constexpr short Row(int i) { return static_cast<short>(21 + 16 * i + (i >= 2 ? 3 : 0)); }
// The rows of the "Limits" group.
constexpr short LimitRow(int i) { return static_cast<short>(82 + 14 * i); }
// The "Blocking performance parameters" group: two rows of column heads,
// then the four ranges, with the columns of their fields.
constexpr short kRangeTop = 152;
// The 32 units leave room for the column heads at kRangeTop + 10 and + 20; the lower heads are 8
// high and end at + 28, 4 above the first row. With kRangeTop at 152 the rows fall at 184, 200,
// 216 and 232, so the last 12-high field ends at 244, inside the group that ends at 269. The index
// runs from 0 to 3, the same as in the IDC_ arrays.
constexpr short RangeRow(int i) { return static_cast<short>(kRangeTop + 32 + 16 * i); }
// Each column has to clear the width of the one before it. The check boxes end at 14 + 88 = 102,
// start fields run from 106 to 146, stop from 150 to 190, the two levels from 198 to 244 and 248
// to 294, and path loss from 300 to 346. The path loss head is wider, 52, and ends at 352, just
// short of the generator group at 358. Widening a field means moving the columns to its right.
constexpr short kStartX = 106, kStopX = 150, kLevel1X = 198, kLevel2X = 248, kPathlossX = 300;
// This is a fixed number and does not follow kRangeTop: the range group ends at 152 + 117 = 269,
// and the description group starts one unit above the foot row, at 273. Raising kRangeTop or the
// height of that group needs this raised too. The picture, 37 high, and the buttons, 14 high from
// kFootRow + 23, share the bottom edge 311.
constexpr short kFootRow = 274;

// After id and kind come x, y, width, height, the English and the German text, and the style. Edit
// fields, lists and the picture have nullptr as German text. List entries are split by newlines,
// and their order matches IDS_PACKET_FIRST + 0 to 2 and IDS_PATTERN_FIRST + 0 to 1. The 60 units
// of a drop-down list include its opened part. A doubled ampersand shows as one, since a single
// one marks a shortcut key. The range captions repeat kRangeBounds, which CheckStoredSettings
// enforces. The wanted level is read-only; the test set-up uses the reference sensitivity plus 3,
// so -70 gives -67.
const platform::DialogControl kControls[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 200, 141, "Test mode", "Test Modus", 0},
    {kNoControlId, ControlKind::Label, 13, Row(0) + 2, 110, 8, "Packet Type:", "Packettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 127, Row(0), 74, 60, "DH1 (27 bytes)\nDH3 (183 bytes)\nDH5 (339 bytes)",
     nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(1) + 2, 110, 8, "Pattern Type:", "Patterntyp:", 0},
    {IDC_PATTERN_TYPE, ControlKind::DropDownList, 127, Row(1), 74, 60, "Static PRBS\nDynamic PRBS", nullptr, 0},
    {IDC_LOOPBACK_DELAY, ControlKind::CheckBox, 13, Row(2), 90, 10, "Loopback Delay", "Loopback Delay", 0},
    {IDC_WHITENING, ControlKind::CheckBox, 107, Row(2), 90, 10, "Whitening", "Whitening", 0},
    {kNoControlId, ControlKind::Label, 13, Row(3) + 2, 130, 8, "Reference Senstivity Level (dBm):",
     "Referenz Sensibilitäts Pegel (dBm):", 0},
    {IDC_REF_SENSITIVITY, ControlKind::Edit, 151, Row(3), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(4) + 2, 130, 8, "Wanted Signal Level (dBm):",
     "gewünschter Signal Pegel (dBm):", 0},
    {IDC_WANTED_LEVEL, ControlKind::Edit, 151, Row(4), 50, 12, "", nullptr, platform::DCS_READONLY},
    {kNoControlId, ControlKind::Label, 13, Row(5) + 2, 130, 8, "TX Frequency (channel):", "TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY, ControlKind::Edit, 151, Row(5), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, Row(6) + 2, 130, 8, "RX Frequency (channel):", "RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY, ControlKind::Edit, 151, Row(6), 50, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 213, 7, 263, 141, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 303, 17, 140, 8, "Packets / No. of Bits", "Pakete / Anz. der Bits", 0},
    {kNoControlId, ControlKind::Label, 219, 31, 80, 8, "on 1st run:", "im 1. Lauf:", 0},
    {IDC_PACKETS_1ST, ControlKind::Edit, 303, 29, 50, 12, "", nullptr, 0},
    {IDC_BITS_1ST, ControlKind::Edit, 359, 29, 70, 12, "", nullptr, platform::DCS_READONLY},
    {kNoControlId, ControlKind::Label, 219, 47, 80, 8, "on 2nd && 3rd run:", "im 2. && 3. Lauf:", 0},
    {IDC_PACKETS_2ND, ControlKind::Edit, 303, 45, 50, 12, "", nullptr, 0},
    {IDC_BITS_2ND, ControlKind::Edit, 359, 45, 70, 12, "", nullptr, platform::DCS_READONLY},
    {kNoControlId, ControlKind::GroupBox, 219, 59, 251, 83, "Limits", "Grenzen", 0},
    {kNoControlId, ControlKind::Label, 359, 70, 50, 8, "upper", "obere", 0},
    {kNoControlId, ControlKind::Label, 225, LimitRow(0) + 2, 120, 8, "BER (%):", "BER (%):", 0},
    {IDC_BER_LIMIT, ControlKind::Edit, 359, LimitRow(0), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 225, LimitRow(1) + 2, 120, 8, "Exceptions on 2nd run:", "Ausnahmen im 2. Lauf:", 0},
    {IDC_EXCEPTIONS_2ND, ControlKind::Edit, 359, LimitRow(1), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 225, LimitRow(2) + 2, 120, 8, "Exceptions on 3rd run:", "Ausnahmen im 3. Lauf:", 0},
    {IDC_EXCEPTIONS_3RD, ControlKind::Edit, 359, LimitRow(2), 50, 12, "", nullptr, 0},
    {IDC_EARLY_EXIT, ControlKind::CheckBox, 225, LimitRow(3) + 2, 120, 10, "early Exit", "frühzeitiger Abbruch", 0},

    {kNoControlId, ControlKind::GroupBox, 7, kRangeTop, 469, 117, "Blocking performance parameters",
     "Blocking Performance-Parameter", 0},
    {kNoControlId, ControlKind::Label, kStartX, kRangeTop + 10, 88, 8, "Frequencies (MHz)", "Frequenzen (MHz)", 0},
    {kNoControlId, ControlKind::Label, kLevel1X, kRangeTop + 10, 96, 8, "Generator Level (dBm)", "Generator Level (dBm)",
     0},
    {kNoControlId, ControlKind::Label, kPathlossX, kRangeTop + 10, 52, 8, "Generator", "Generator", 0},
    {IDC_RANGE[0], ControlKind::CheckBox, 14, RangeRow(0), 88, 10, "0030-2000 MHz:", "0030-2000 MHz:", 0},
    {IDC_RANGE[1], ControlKind::CheckBox, 14, RangeRow(1), 88, 10, "2000-2400 MHz:", "2000-2400 MHz:", 0},
    {IDC_RANGE[2], ControlKind::CheckBox, 14, RangeRow(2), 88, 10, "2500-3000 MHz:", "2500-3000 MHz:", 0},
    {IDC_RANGE[3], ControlKind::CheckBox, 14, RangeRow(3), 88, 10, "3000-12750 MHz:", "3000-12750 MHz:", 0},
    {kNoControlId, ControlKind::Label, kStartX, kRangeTop + 20, 40, 8, "Start:", "Start:", 0},
    {kNoControlId, ControlKind::Label, kStopX, kRangeTop + 20, 40, 8, "Stop:", "Stop:", 0},
    {kNoControlId, ControlKind::Label, kLevel1X, kRangeTop + 20, 46, 8, "1st run:", "1. Lauf:", 0},
    {kNoControlId, ControlKind::Label, kLevel2X, kRangeTop + 20, 46, 8, "2nd run:", "2. Lauf:", 0},
    {kNoControlId, ControlKind::Label, kPathlossX, kRangeTop + 20, 52, 8, "Pathloss (dB):", "Pathloss (dB):", 0},
    {IDC_START[0], ControlKind::Edit, kStartX, RangeRow(0), 40, 12, "", nullptr, 0},
    {IDC_STOP[0], ControlKind::Edit, kStopX, RangeRow(0), 40, 12, "", nullptr, 0},
    {IDC_LEVEL_1[0], ControlKind::Edit, kLevel1X, RangeRow(0), 46, 12, "", nullptr, 0},
    {IDC_LEVEL_2[0], ControlKind::Edit, kLevel2X, RangeRow(0), 46, 12, "", nullptr, 0},
    {IDC_PATHLOSS[0], ControlKind::Edit, kPathlossX, RangeRow(0), 46, 12, "", nullptr, 0},
    {IDC_START[1], ControlKind::Edit, kStartX, RangeRow(1), 40, 12, "", nullptr, 0},
    {IDC_STOP[1], ControlKind::Edit, kStopX, RangeRow(1), 40, 12, "", nullptr, 0},
    {IDC_LEVEL_1[1], ControlKind::Edit, kLevel1X, RangeRow(1), 46, 12, "", nullptr, 0},
    {IDC_LEVEL_2[1], ControlKind::Edit, kLevel2X, RangeRow(1), 46, 12, "", nullptr, 0},
    {IDC_PATHLOSS[1], ControlKind::Edit, kPathlossX, RangeRow(1), 46, 12, "", nullptr, 0},
    {IDC_START[2], ControlKind::Edit, kStartX, RangeRow(2), 40, 12, "", nullptr, 0},
    {IDC_STOP[2], ControlKind::Edit, kStopX, RangeRow(2), 40, 12, "", nullptr, 0},
    {IDC_LEVEL_1[2], ControlKind::Edit, kLevel1X, RangeRow(2), 46, 12, "", nullptr, 0},
    {IDC_LEVEL_2[2], ControlKind::Edit, kLevel2X, RangeRow(2), 46, 12, "", nullptr, 0},
    {IDC_PATHLOSS[2], ControlKind::Edit, kPathlossX, RangeRow(2), 46, 12, "", nullptr, 0},
    {IDC_START[3], ControlKind::Edit, kStartX, RangeRow(3), 40, 12, "", nullptr, 0},
    {IDC_STOP[3], ControlKind::Edit, kStopX, RangeRow(3), 40, 12, "", nullptr, 0},
    {IDC_LEVEL_1[3], ControlKind::Edit, kLevel1X, RangeRow(3), 46, 12, "", nullptr, 0},
    {IDC_LEVEL_2[3], ControlKind::Edit, kLevel2X, RangeRow(3), 46, 12, "", nullptr, 0},
    {IDC_PATHLOSS[3], ControlKind::Edit, kPathlossX, RangeRow(3), 46, 12, "", nullptr, 0},

    {kNoControlId, ControlKind::GroupBox, 358, kRangeTop + 12, 112, 99, "Generator: CW", "Generator: CW", 0},
    {kNoControlId, ControlKind::Label, 364, kRangeTop + 24, 100, 8, "Auxiliary Device Name (Tavx):",
     "Auxiliary Gerät-Name (Tavx):", 0},
    {IDC_DEVICE_NAME, ControlKind::Edit, 364, kRangeTop + 35, 100, 12, "", nullptr, 0},
    {IDC_EXTERNAL_SYNC, ControlKind::CheckBox, 364, kRangeTop + 51, 100, 10, "use external Sync (10 MHz)",
     "externen Sync benutzen (10 MHz)", 0},
    {kNoControlId, ControlKind::GroupBox, 364, kRangeTop + 65, 100, 42, "only for 3rd run", "nur für 3. Lauf", 0},
    {kNoControlId, ControlKind::Label, 368, kRangeTop + 77, 92, 8, "Generator Level (dBm):", "Generator Pegel (dBm):", 0},
    {IDC_LEVEL_3RD, ControlKind::Edit, 368, kRangeTop + 88, 60, 12, "", nullptr, 0},

    {IDC_PICTURE, ControlKind::Picture, 7, kFootRow, 60, 37, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 73, kFootRow - 1, 290, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 80, kFootRow + 11, 276, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 370, kFootRow + 23, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 426, kFootRow + 23, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls: the groups at the right end at 476 and the foot at 311, and
// a margin of 7, as on the left and at the top, gives 483 by 318. The height is tied to kFootRow
// and moves with it, whereas the width is a plain number to be adjusted by hand when a group grows
// to the right. A control placed beyond these edges would be cut off.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "BT Blocking Performance (automated) - Configuration",
     "BT Blocking Performance (automated) - Konfiguration", 483, kFootRow + 44, TV_CONTROLS(kControls)},
};
// This is the one use of kDialogs, which in turn is the one use of kControls, so the whole layout
// hangs on this line. A further dialog would be another entry in kDialogs with its own id and
// control table.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

// The four numbers stand for the module as a whole, outside the unnamed namespace of the tables,
// and neither table depends on them.
TV_MODULE_VERSION(3, 0, 0, 1);
