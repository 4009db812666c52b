// The basic-rate test set's resources: its string table and its three
// dialogs, in English and German.
#include "items/combined/Basicsuite/BasicsuiteResources.h"

#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace basicsuite;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry is an ID, the English text and the German text. Either text can end up in the same
// Format call, so both need the same placeholders in the same order: IDS_HEADER_TX_RX takes two
// strings and then two integers. Entries on a _FIRST base are reached by adding an index, so
// IDS_STATISTIC_FIRST + 1 must stay Minimum, as in Statistic. The plain numbers follow no such
// rule: 58 is Packet Alignment and 59 Peak Power, the reverse of Quantity, and 76 to 83 put the
// maximum first while 84 to 91 put the minimum first.
const platform::StringEntry kStrings[] = {
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "This testitem does not support the current instrument state !"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth connection lost!"},
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low !",
     "The number of return values was unexpected low !"},
    {IDS_NAME, "Bluetooth Test Set", "Bluetooth Test Set"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_TX_RX, "Hop Scheme: %s, Packet Type: %s,  TX Frequency: %i, RX Frequency: %i",
     "Hop Schema: %s, Paket Typ: %s,  TX Frequenz: %i, RX Frequenz: %i"},
    {IDS_HOPPING_EUROPE, "Hopping Europe/USA", "Hopping Europa/USA"},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_HOPPING_FRANCE, "Hopping France", "Hopping Frankreich"},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_HOPPING_REDUCED, "Reduced Hopping", "Reduced Hopping"},
    {IDS_HOPPING_SINGLE, "RX/TX single frequency", "RX/TX single frequency"},
    {IDS_PACKET_FIRST + 0, "DH1", "DH1"},
    {IDS_PACKET_FIRST + 1, "DH3", "DH3"},
    {IDS_PACKET_FIRST + 2, "DH5", "DH5"},
    {IDS_HEADER_LEVEL, "Tx Level: %3.1f dBm,  %s , Mode: %s", "Tx Pegel: %3.1f dBm,  %s , Modus: %s"},
    {IDS_BURSTS, "%i Bursts", "%i Bursts"},
    {IDS_STATISTIC_FIRST + 0, "Average", "Durchschnitt"},
    {IDS_STATISTIC_FIRST + 1, "Minimum", "Minimum"},
    {IDS_STATISTIC_FIRST + 2, "Maximum", "Maximum"},
    {IDS_POWER_CHART, "Power Graphic", "Leistungs-Grafik"},
    {IDS_CHART_MODE, "Mode: %s, Display Channel: %s", "Modus: %s, angezeigter Kanal: %s"},
    {IDS_SCAN_CHANNELS, "Start Channel: %i,  Stop Channel: %i, Average: blue, Min: green, Max: red",
     "Start-Kanal: %i,  Stopp-Kanal: %i, Durchschnitt: blau, Min: grün, Max: rot"},
    {IDS_DETAIL_FIRST + 0, "Average, Channel: %i", "Average, Channel: %i"},
    {IDS_DETAIL_FIRST + 1, "Minimum, Channel: %i", "Minimum, Channel: %i"},
    {IDS_DETAIL_FIRST + 2, "Maximum, Channel: %i", "Maximum, Channel: %i"},
    {IDS_DRIFT_RATE_DETAIL_AVERAGE, "Average, Channel: %i ( / 50 us)", "Average, Channel: %i ( / 50 us)"},
    {IDS_HEADER_TEST_MODE, "Testmode Type: %s,  Pattern: %s, Length of testsequence: %i",
     "Testmode Type: %s,  Pattern: %s, Length of testsequence: %i"},
    {56, "Nominal Power:", "Nominale Leistung:"},
    {57, "Leakage Power:", "Leakage Leistung:"},
    {58, "Packet Alignment", "Packet Alignment"},
    {59, "Peak Power", "Spitzenleistung"},
    {60, "Frequency Accuracy", "Frequenzgenauigkeit"},
    {61, "Frequency Drift", "Frequenzdrift"},
    {62, "Maximum Drift Rate", "Maximum Drift Rate"},
    {63, "Average Frequency Deviation", "Durchschnittliche Frequenzabweichung"},
    {64, "Minimum Frequency Deviation", "Minimum Frequenzabweichung"},
    {65, "Maximum Frequency Deviation", "Maximum Frequenzabweichung"},
    {IDS_MODE_ALL + 0, "All", "Alle"},
    {IDS_MODE_ALL + 1, "Single", "Einzeln"},
    {IDS_MODULATION_CHART, "Modulation Graphic", "Modulations-Grafik"},
    {IDS_HEADER_PACKET, "Hop Scheme: %s, Packet Type: %s", "Hop Schema: %s, Paket Typ: %s"},
    {IDS_HEADER_LEVEL_CHANNEL, "Tx Level: %3.1f dBm,  %s, Mode: %s, Measure channel: %i",
     "Tx Pegel: %3.1f dBm,  %s, Modus: %s, Messkanal: %i"},
    {IDS_CHART_MODE_CHANNEL, "Mode: %s, Display Channel: %i", "Modus: %s, angezeigter Kanal: %i"},
    {IDS_HEADER_RX, "Hop Scheme: %s, Packet Type: %s,  RX Frequency: %i",
     "Hop Schema: %s, Paket Typ: %s,  RX Frequenz: %i"},
    {IDS_HEADER_TX, "Hop Scheme: %s, Packet Type: %s,  TX Frequency %i", "Hop Schema: %s, Paket Typ: %s,  TX Frequenz %i"},
    {76, "Nominal Power Maximum:", "Nominal Leistung Maximum:"},
    {77, "Nominal Power Minimum:", "Nominal Leistung Minimum:"},
    {78, "Peak Power Maximum:", "Spitzenleistung Maximum:"},
    {79, "Peak Power Minimum:", "Spitzenleistungr Minimum:"},
    {80, "Frequency Accuracy Maximum:", "Frequenzgenauigkeit Maximum:"},
    {81, "Frequency Accuracy Minimum:", "Frequenzgenauigkeit  Minimum:"},
    {82, "Frequency Drift Maximum:", "Frequenz Drift Maximum:"},
    {83, "Frequency Drift Minimum:", "Frequenz Drift Minimum:"},
    {84, "Drift Rate Minimum:", "Drift Rate Minimum:"},
    {85, "Drift Rate Maximum:", "Drift Rate Maximum:"},
    {86, "Aver. Frequency Deviation Minimum:", "Durch. Frequenzabweichung Minimum:"},
    {87, "Aver. Frequency Deviation Maximum:", "Durch. Frequenzabweichung Maximum:"},
    {88, "Min. Frequency Deviation Minimum:", "Min. Frequenzabweichung Minimum:"},
    {89, "Min. Frequency Deviation Maximum:", "Min. Frequenzabweichung Maximum:"},
    {90, "Max. Frequency Deviation Minimum:", "Max. Frequenzabweichung Minimum:"},
    {91, "Max Frequency Deviation Maximum:", "Max Frequenzabweichung Maximum:"},
    {IDS_SUMMARY_CHANNEL, "@ Channel: %i, %s", "@ Kanal: %i, %s"},
    {IDS_SUMMARY_DRIFT_RATE, "%s ( / 50 us)", "%s ( / 50 us)"},
    {IDS_PATTERN_FIRST + 0, "00000000", "00000000"},
    {IDS_PATTERN_FIRST + 1, "11111111", "11111111"},
    {IDS_PATTERN_FIRST + 2, "10101010", "10101010"},
    {IDS_PATTERN_FIRST + 3, "11110000", "11110000"},
    {IDS_PATTERN_FIRST + 4, "SPRS", "SPRS"},
    {IDS_PATTERN_FIRST + 5, "DPRS", "DPRS"},
    {IDS_DRIFT_RATE_DETAIL_MINIMUM, "Minimum, Channel: %i  ( / 50 us)", "Minimum, Channel: %i  ( / 50 us)"},
    {IDS_DRIFT_RATE_DETAIL_MAXIMUM, "Maximum, Channel: %i  ( / 50 us)", "Maximum, Channel: %i  ( / 50 us)"},
    {IDS_CHANNELS_REFUSED,
     "The channels of this testitem must lie between 0 and 78, and the Stop Channel must not lie below the Start "
     "Channel !",
     "Die Kanäle dieses Testpunkts müssen zwischen 0 und 78 liegen, und der Stoppkanal darf nicht unter dem "
     "Startkanal liegen!"},
    {IDS_CHANNEL_RANGE, "%s: the channel must lie between 0 and 78 !",
     "%s: der Kanal muss zwischen 0 und 78 liegen !"},
    {IDS_STOP_BELOW_START, "Stop Channel (TX): the Stop Channel must not lie below the Start Channel !",
     "Stoppkanal (TX): der Stoppkanal darf nicht unter dem Startkanal liegen !"},
    {IDS_FIELD_TX_FREQUENCY, "TX Frequency (channel)", "TX Frequenz (Kanal)"},
    {IDS_FIELD_RX_FREQUENCY, "RX Frequency (channel)", "RX Frequenz (Kanal)"},
    {IDS_FIELD_START_CHANNEL, "Start Channel (TX)", "Startkanal (TX)"},
    {IDS_FIELD_STOP_CHANNEL, "Stop Channel (TX)", "Stoppkanal (TX)"},
    {IDS_FIELD_DISPLAY_CHANNEL, "Display Ch", "Anzeige Kanal"},
};
// The macro takes the array by name and is given no count, so there is no number here to keep in
// step when an entry is added above. It has to follow the array's definition.
TV_STRING_TABLE(kStrings);

// The configuration dialog: the picture and the channel scan at the left,
// the test mode in the middle, the description below them, the measurements
// in a column at the right, narrow enough for a 1024x768 screen.
constexpr short Row(int i) { return static_cast<short>(19 + 16 * i); }
// Top of the level edit, set apart from Row() because it sits in a frame of its own. That frame
// starts 10 higher, at 140, just below the test mode frame that ends at 137, and with its height
// of 36 ends at 176, level with the bottom of the channel scan frame. Moving this row moves the
// frame, its label and its edit together.
constexpr short kLevelRow = 150;
// The measurement boxes: rows of the groups "Power" and "Modulation".
constexpr short BoxRow(int i) { return static_cast<short>(100 + 12 * i); }
// Boxes are 10 high on a pitch of 12, which leaves 2 between them. The six rows run from 170 to
// 230, so the last box ends at 240, inside the frame that spans 158 to 246. A seventh row would
// start at 242 and end at 252, past the frame and close to the "Measure Mode" label at 256, so the
// frame and the rows below it would have to move as well.
constexpr short ModulationRow(int i) { return static_cast<short>(170 + 12 * i); }

// After the ID and kind come x, y, width and height, then the English and German texts; nullptr
// stands where no separate German text is given. A drop-down list carries its entries in the text,
// parted by line feeds. Packet, pattern and measure mode entries stand in the same order as the
// report strings from IDS_PACKET_FIRST, IDS_PATTERN_FIRST and IDS_MODE_ALL, so reorder both or
// neither. The measurement boxes take their IDs from IDC_TESTS by Quantity, so a box can change
// its place on screen without being tied to another quantity. Labels sit 2 lower than their edits
// to line up with the text.
const platform::DialogControl kConfigurationControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 80, "9001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 96, 100, 80, "Channel Scan", "Kanal-Durchlauf", 0},
    {IDC_CHANNEL_SCAN, ControlKind::CheckBox, 13, 108, 88, 10, "Enable", "Ein", 0},
    {IDC_START_LABEL, ControlKind::Label, 13, 124, 60, 8, "Start Channel (TX) :", "Startkanal (TX) :", 0},
    {IDC_START_CHANNEL, ControlKind::Edit, 75, 122, 26, 12, "", nullptr, 0},
    {IDC_STOP_LABEL, ControlKind::Label, 13, 140, 60, 8, "Stop Channel (TX) :", "Stoppkanal (TX) :", 0},
    {IDC_STOP_CHANNEL, ControlKind::Edit, 75, 138, 26, 12, "", nullptr, 0},
    {IDC_DETAILED_VALUES, ControlKind::CheckBox, 13, 158, 88, 10, "Show detailed values", "Details anzeigen", 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 190, 130, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, 120, Row(0) + 2, 110, 8, "Testmode Type:", "Testmodus Typ:", 0},
    {IDC_TEST_MODE, ControlKind::DropDownList, 232, Row(0), 66, 60, "Loopback\nTX Test", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(1) + 2, 110, 8, "Hopping Scheme:", "Hopp-Schema:", 0},
    {IDC_HOPPING, ControlKind::DropDownList, 232, Row(1), 66, 60,
     "Europe/USA\nFrance\nReduced Hopping\nRX/TX on single", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(2) + 2, 110, 8, "Packet Type:", "Pakettyp:", 0},
    {IDC_PACKET_TYPE, ControlKind::DropDownList, 232, Row(2), 66, 60, "DH1\nDH3\nDH5", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(3) + 2, 110, 8, "Pattern Type:", "Patterntyp:", 0},
    {IDC_PATTERN, ControlKind::DropDownList, 232, Row(3), 66, 80,
     "00000000\n11111111\n10101010\n11110000\nStatic PRBS\nDynamic PRBS", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(4) + 2, 110, 8, "Length of testsequence (byte):", nullptr, 0},
    {IDC_SEQUENCE_LENGTH, ControlKind::Edit, 232, Row(4), 66, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(5) + 2, 110, 8, "TX Frequency (channel):", "TX Frequenz (Kanal):", 0},
    {IDC_TX_FREQUENCY, ControlKind::Edit, 232, Row(5), 66, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, Row(6) + 2, 110, 8, "RX Frequency (channel):", "RX Frequenz (Kanal):", 0},
    {IDC_RX_FREQUENCY, ControlKind::Edit, 232, Row(6), 66, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, kLevelRow - 10, 190, 36, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 120, kLevelRow + 2, 110, 8, "TX Level (dBm):", "TX Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, 232, kLevelRow, 66, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 310, 7, 140, 279, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 316, 21, 60, 8, "Bursts:", nullptr, 0},
    {IDC_BURSTS, ControlKind::Edit, 378, 19, 40, 12, "", nullptr, 0},
    {IDC_AVERAGE, ControlKind::CheckBox, 316, 36, 128, 10, "Average Values", "Durchschnitt", 0},
    {IDC_MINIMUM, ControlKind::CheckBox, 316, 48, 128, 10, "Minimum Values", "Minimum", 0},
    {IDC_MAXIMUM, ControlKind::CheckBox, 316, 60, 128, 10, "Maximum Values", "Maximum", 0},
    {IDC_GRAPHICS, ControlKind::CheckBox, 316, 72, 128, 10, "Graphics", "Grafik", 0},
    {kNoControlId, ControlKind::GroupBox, 316, 88, 128, 64, "Power", "Leistung", 0},
    {IDC_TESTS[NominalPower], ControlKind::CheckBox, 322, BoxRow(0), 116, 10, "Nominal Power", "Nominelle", 0},
    {IDC_TESTS[LeakagePower], ControlKind::CheckBox, 322, BoxRow(1), 116, 10, "Leakage Power", "Leakage", 0},
    {IDC_TESTS[PeakPower], ControlKind::CheckBox, 322, BoxRow(2), 116, 10, "Peak Power", "Spitze", 0},
    {IDC_TESTS[PacketTiming], ControlKind::CheckBox, 322, BoxRow(3), 116, 10, "Packet Alignment", "Paket", 0},
    {kNoControlId, ControlKind::GroupBox, 316, 158, 128, 88, "Modulation", nullptr, 0},
    {IDC_TESTS[FrequencyAccuracy], ControlKind::CheckBox, 322, ModulationRow(0), 116, 10, "Frequency Accuracy",
     "Frequenzgenauigkeit", 0},
    {IDC_TESTS[FrequencyDrift], ControlKind::CheckBox, 322, ModulationRow(1), 116, 10, "Frequency Drift", "Frequenzdrift",
     0},
    {IDC_TESTS[MaxDriftRate], ControlKind::CheckBox, 322, ModulationRow(2), 116, 10, "Max. Drift Rate", "Max. Driftrate",
     0},
    {IDC_TESTS[AvgFrequencyDeviation], ControlKind::CheckBox, 322, ModulationRow(3), 116, 10, "Aver. Frequency Deviation", nullptr,
     0},
    {IDC_TESTS[MinFrequencyDeviation], ControlKind::CheckBox, 322, ModulationRow(4), 116, 10, "Min. Frequency Deviation", nullptr,
     0},
    {IDC_TESTS[MaxFrequencyDeviation], ControlKind::CheckBox, 322, ModulationRow(5), 116, 10, "Max. Frequency Deviation", nullptr,
     0},
    {kNoControlId, ControlKind::Label, 316, 256, 60, 8, "Measure Mode:", "Meßmodus:", 0},
    {IDC_MEASURE_MODE, ControlKind::DropDownList, 378, 254, 66, 40, "All Channels\nSingle", nullptr, 0},
    {kNoControlId, ControlKind::Label, 316, 274, 60, 8, "Display Ch:", "Anzeige Kanal:", 0},
    {IDC_DISPLAY_CHANNEL, ControlKind::Edit, 378, 272, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 183, 297, 32, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 13, 196, 285, 12, "", nullptr, 0},
    {IDC_LIMITS, ControlKind::PushButton, 7, 292, 150, 14, "Limits / Graphic Settings",
     "Grenzen / Grafik Einstellungen", 0},
    {IDOK, ControlKind::DefaultPushButton, 340, 292, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 400, 292, 50, 14, "Cancel", "Abbrechen", 0},
};

// The limit dialog: lower and upper limits in two columns, in the groups
// "Power" and "Modulation", the graphics below them, whose rows are as high
// as the toolkit's drop-down lists.
constexpr short LimitRow(int i) {
    // Rows are 15 apart up to row 9, with 12 extra before row 4 and again before row 10 to make
    // room for the next frame's top edge and title. From row 10 on, the term i - 10 widens the
    // pitch to 16. So row 3 is at 79, row 4 at 34 + 60 + 12 = 106, row 9 at 181, row 10 at 34 +
    // 150 + 24 = 208 and row 13 at 256. The frames start 10 above their first row but have fixed
    // heights, so a row added to a group also needs a taller frame and new thresholds here.
    return static_cast<short>(34 + 15 * i + (i >= 4 ? 12 : 0) + (i >= 10 ? 12 + (i - 10) : 0));
}
// The row labels start at 80 and are 120 wide, so they end at 200 and leave 4 before this column.
// A longer label text has no more room unless both columns move right.
constexpr short kLowColumn = 204;
// The lower edits are 50 wide and end at 254, 4 before this column; the upper ones end at 308,
// inside the frame's right edge at 314. The graphic settings use this column too, and their wider
// labels run to 250, across the place of the lower column, which those rows leave empty.
constexpr short kHighColumn = 258;

// One row of limits: its label and its two edits.
#define TV_LIMIT_ROW(row, quantity, label)                                                                  \
    {kNoControlId, ControlKind::Label, 80, static_cast<short>(LimitRow(row) + 2), 120, 8, label, nullptr, 0}, \
        {IDC_LIMIT_LOW[quantity], ControlKind::Edit, kLowColumn, LimitRow(row), 50, 12, "", nullptr, 0}, \
        {IDC_LIMIT_HIGH[quantity], ControlKind::Edit, kHighColumn, LimitRow(row), 50, 12, "", nullptr, 0}

// Each TV_LIMIT_ROW adds three controls: a label without a German text and the two edits. Its
// first argument only sets the height on screen, while the second picks the edit IDs by Quantity.
// The two agree for all ten rows, but only the second decides which limit an edit stands for, so
// rows can be rearranged by changing the first. The modulation span list holds the first five
// entries of the power span list, so one position names the same span in both; insert new spans
// with that in mind. The OK button hangs 24 below row 13 and follows it when the rows shift.
const platform::DialogControl kLimitControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 60, 48, "9001", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLowColumn, 14, 50, 8, "lower", "untere", 0},
    {kNoControlId, ControlKind::Label, kHighColumn, 14, 50, 8, "upper", "obere", 0},
    {kNoControlId, ControlKind::GroupBox, 74, LimitRow(0) - 10, 240, 70, "Power", "Leistung", 0},
    TV_LIMIT_ROW(0, NominalPower, "Nominal Power (dBm):"),
    TV_LIMIT_ROW(1, LeakagePower, "Leakage Power (dBm):"),
    TV_LIMIT_ROW(2, PeakPower, "Peak Power (dBm):"),
    TV_LIMIT_ROW(3, PacketTiming, "Timing (us):"),
    {kNoControlId, ControlKind::GroupBox, 74, LimitRow(4) - 10, 240, 100, "Modulation", nullptr, 0},
    TV_LIMIT_ROW(4, FrequencyAccuracy, "Freq. Acc. (kHz): "),
    TV_LIMIT_ROW(5, FrequencyDrift, "Freq. Drift (kHz):"),
    TV_LIMIT_ROW(6, MaxDriftRate, "Max Drift Rate (kHz/50us):"),
    TV_LIMIT_ROW(7, AvgFrequencyDeviation, "Avg. Freq. Dev (kHz):"),
    TV_LIMIT_ROW(8, MinFrequencyDeviation, "Min. Freq. Dev (kHz):"),
    TV_LIMIT_ROW(9, MaxFrequencyDeviation, "Max. Freq. Dev (kHz):"),
    {kNoControlId, ControlKind::GroupBox, 74, LimitRow(10) - 10, 240, 76, "Graphic", "Grafik", 0},
    {kNoControlId, ControlKind::Label, 80, LimitRow(10) + 2, 170, 8, "Start Point Power Graphic (bit)",
     "Startpunkt Leistungsgrafik (bit)", 0},
    {IDC_POWER_START, ControlKind::Edit, kHighColumn, LimitRow(10), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 80, LimitRow(11) + 2, 170, 8, "Span Power ( slots ):",
     "Breite Leistung ( slots ):", 0},
    {IDC_POWER_SPAN, ControlKind::DropDownList, kHighColumn, LimitRow(11), 50, 90,
     "1 / 16\n1 /  8\n1 /  4\n1 /  2\n1\n3\n5", nullptr, 0},
    {kNoControlId, ControlKind::Label, 80, LimitRow(12) + 2, 170, 8, "Start Point Modulation Graphic (bit)",
     "Startpunkt Modulationsgrafik (bit)", 0},
    {IDC_MODULATION_START, ControlKind::Edit, kHighColumn, LimitRow(12), 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 80, LimitRow(13) + 2, 170, 8, "Span Modulaion ( slots ):",
     "breite Modulaion ( slots ):", 0},
    {IDC_MODULATION_SPAN, ControlKind::DropDownList, kHighColumn, LimitRow(13), 50, 80,
     "1 / 16\n1 /  8\n1 /  4\n1 /  2\n1", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 264, LimitRow(13) + 24, 50, 14, "OK", "OK", 0},
};
#undef TV_LIMIT_ROW

// A notice with a single button, for the clash of two choices in the configuration dialog:
// "Dynamic PRBS", the last pattern entry, and "TX Test", the second test mode entry. The button
// spans 90 to 140, which centres it in the dialog's width of 230, and the label leaves 10 free on
// either side. A longer text needs a wider label and dialog, and the button moved to match.
const platform::DialogControl kPatternControls[] = {
    {kNoControlId, ControlKind::Label, 10, 12, 210, 8, "No Dynamic PRBS pattern for TX mode possible!",
     "Kein dynamisches PRBS pattern möglich für  TX-Modus!", 0},
    {IDOK, ControlKind::DefaultPushButton, 90, 30, 50, 14, "OK", "OK", 0},
};

// Each entry gives the ID, both titles, width, height and the controls. The sizes follow from the
// outermost controls and don't adjust by themselves: 457 by 313 leaves 7 beyond the right edge of
// Cancel at 450 and its bottom at 306. The limit dialog's width of 321 leaves 7 beyond the frames
// ending at 314. Its height is tied to the last row, 256 + 46 = 302, which leaves 8 below the OK
// button; a row 14 would need a new index here and at that button.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Test Set Configuration", "Test Set Konfiguration", 457, 313,
     TV_CONTROLS(kConfigurationControls)},
    {IDD_LIMITS, "Test Set - Limits / Graphic Settings", "Test Set - Grenzen / Grafik Einstellungen", 321,
     LimitRow(13) + 46, TV_CONTROLS(kLimitControls)},
    {IDD_PATTERN, "Wrong Pattern!", "Falsches Pattern!", 230, 52, TV_CONTROLS(kPatternControls)},
};
// Like the string table, the list is passed by name without a count. It comes last because
// kDialogs refers to the three control arrays, which must be defined before it.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

// Stands at file scope, outside the unnamed namespace that holds the string and dialog tables, and
// uses none of them, so the tables can change without touching this line.
TV_MODULE_VERSION(3, 0, 0, 1);
