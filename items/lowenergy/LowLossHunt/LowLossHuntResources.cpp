// The low-energy PER search's resources: its string table, its
// configuration dialog and the dialog of the dirty transmitter's single
// values, in English and German.
#include "items/lowenergy/LowLossHunt/LowLossHuntResources.h"

#include "items/lowenergy/LeCommon/DirtySinglesDialog.h"
#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowlosshunt;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry holds an id, the English and the German text. Many are printf formats loaded at run
// time, so both languages need the same placeholders in the order and types the callers pass:
// IDS_STEPS_TOTAL takes an int and then a double, and three channels of 5, 7 and 6 measurements
// give "@ 03 tests with totally 18 steps". A literal percent sign is doubled. The count suffix and
// the two scan suffixes start with a comma because they are joined to a finished text; for the
// chart, IDS_SCAN_CHANNELS gets an empty suffix instead.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy PER Search", "Bluetooth Low Energy PER Search"},
    lowenergy::StateMessage(IDS_STATE_REFUSED),
    {IDS_DIRTY_OFF, "off", "aus"},
    {IDS_DIRTY_SINGLE, "single values", "Einzelwerte"},
    {IDS_DIRTY_TABLE, "standard table", "Standardtabelle"},
    {IDS_SCAN_OVERVIEW, ", overview", ", Übersicht"},
    {IDS_SCAN_DETAILED, ", with detailed values", ", mit Einzelwerten"},
    {IDS_HEADER,
     "TX Start Level: %2.1f dBm, Packets: %i, Payload: %s, Length: %d Bytes, Dirty Transmitter: %s",
     "TX-Startpegel: %2.1f dBm, Pakete: %i, Payload: %s, Länge: %d Bytes, Dirty Transmitter: %s"},
    {IDS_RX_LEVEL, "RX Level", "RX-Pegel"},
    {IDS_PER, "PER", "PER"},
    {IDS_TEST_COUNT, "Test Count", "Anzahl Messungen"},
    {IDS_COUNT_SUFFIX, ", Count: %02i", ", Anzahl: %02i"},
    {IDS_AVERAGE_STEPS, "Avg. Step Count", "Mittl. Schrittzahl"},
    {IDS_STEPS_TOTAL, "@ %02i tests with totally %02.0f steps", "@ %02i Tests mit insgesamt %02.0f Schritten"},
    {IDS_SINGLE_CHANNEL, "single Channel: %02d", "einzelner Kanal: %02d"},
    {IDS_SCAN_CHANNELS, "Channelscan: from Ch. %02d to Ch. %02d%s", "Kanalscan: von Kan. %02d bis Kan. %02d%s"},
    {IDS_CHANNEL_ROW, "@ Ch: %02d, PER: %02.2f%%", "@ Kan: %02d, PER: %02.2f%%"},
    {IDS_AT_CHANNEL, "@ Ch: %02d", "@ Kan: %02d"},
    {IDS_LEVEL_MINIMUM, "TX Level Minimum", "TX-Pegel Minimum"},
    {IDS_LEVEL_MAXIMUM, "TX Level Maximum", "TX-Pegel Maximum"},
    {IDS_ATTENUATION_QUESTION,
     "Your choosen StartLevel is '%02.1fdBm', but with your\nattenuation set to '%02.1fdB' only a StartLevel of "
     "'%02.1fdBm'\nis possible. The StartLevel will be set to this value!",
     "Der gewählte Startpegel ist '%02.1fdBm', aber mit der\neingestellten Dämpfung von '%02.1fdB' ist nur ein "
     "Startpegel von '%02.1fdBm'\nmöglich. Der Startpegel wird auf diesen Wert gesetzt!"},
    {IDS_LEVEL_BELOW,
     "The choosen StartLevel is %02.1fdB lower than -90dBm.\nPlease use an external attenuation and configure it in "
     "the\n'Bluetooth Low Energy Connection Setup' testitem.\nsee 'attenuation Out (dB): %02.1f'",
     "Der gewählte Startpegel liegt %02.1fdB unter -90dBm.\nBitte eine externe Dämpfung verwenden und sie im "
     "Testpunkt\n'Bluetooth Low Energy Connection Setup' einstellen.\nsiehe 'attenuation Out (dB): %02.1f'"},
    {IDS_ATTENUATION_HINT, "make sure an attenuation value of\n'%02.1fdb' is set in 'Connection Setup'",
     "Dämpfung von '%02.1fdb'\nin 'Connection Setup' einstellen"},
    {IDS_START_LEVEL_TOO_HIGH, "An error occured! TX StartLevel is too high!\nPlease check settings.",
     "Ein Fehler ist aufgetreten! Der TX-Startpegel ist zu hoch!\nBitte die Einstellungen prüfen."},
    lowenergy::DefaultDescription(IDS_DEFAULT_DESCRIPTION),
    {IDS_CHART_TITLE, "PER Search Graphic", "PER-Suche Grafik"},
    lowenergy::FirmwareMessage(IDS_FIRMWARE),
    {IDS_STOP_BELOW_START, "The stop channel must not lie below the start channel.",
     "Der Stoppkanal darf nicht unter dem Startkanal liegen."},
    {IDS_SEARCH_AWAITED, "a PER within %.1f to %.1f %% on channel %i", "eine PER von %.1f bis %.1f %% auf Kanal %i"},
    {IDS_SEARCH_SPENT, "%i measurements (the last at %.1f dBm: PER %.2f %%)",
     "%i Messungen (die letzte bei %.1f dBm: PER %.2f %%)"},
    {IDS_SEARCH_GAVE_UP, "The PER search gave up after %s without %s.",
     "Die PER-Suche hat nach %s ohne %s aufgegeben."},
};
TV_STRING_TABLE(kStrings);

// Seven units inside the "Test mode" box, whose left edge is at 7. Labels that belong to a radio
// button are indented by 8 and made 8 narrower, so both kinds end at 90, just short of the edit
// column.
constexpr short kLabelX = 14;
// The edits are 38 wide and end at 130, which leaves seven units to the box's right edge at 137.
// The pattern list starts 10 further left, at 82.
constexpr short kEditX = 92;
// Top of the first row, 14 units below the top of the "Test mode" box at 72, which leaves room for
// the box's title.
constexpr short kRow0 = 86;
// An edit is 12 high, so three units stay free between two rows. Row(0) is 86, Row(1) is 86 + 15 +
// 1 = 102 and Row(8) is 207. Labels and buttons add 2 to sit level with the text of the edit
// beside them. The hint in row 9 runs from 224 to 248 and just fits the box, which ends at 250, so
// another row needs a taller box.
constexpr short kRowStep = 15;
// The first row holds a drop-down list, a little higher than an edit.
constexpr short Row(int i) { return static_cast<short>(kRow0 + kRowStep * i + (i > 0 ? 1 : 0)); }

// The order matters beyond the layout. The scan button follows the single-channel button directly,
// although it is drawn below the channel field, because the dialog exchanges the pair as one
// index: 0 single, 1 scan. The lines of the dirty transmitter list are stored by position as
// nDirtyTrans (0 off, 1 standard table, 2 single values), so they must keep their order in both
// languages. The attenuation hint starts hidden and empty, and the button for the single values
// starts disabled; their ids go to ReceiverDialog through kIds.
const platform::DialogControl kControls[] = {
    lowenergy::TesterPicture(),
    {kNoControlId, ControlKind::GroupBox, 7, 72, 130, 178, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(0) + 2, 76, 8, "Payload Pattern:", "Payload-Muster:", 0},
    lowenergy::GeneratorPatternList(IDC_PAYLOAD_PATTERN, kEditX - 10, Row(0)),
    {kNoControlId, ControlKind::Label, kLabelX, Row(1) + 2, 76, 8, "Payload Length:", "Payload-Länge:", 0},
    {IDC_PAYLOAD_LENGTH, ControlKind::Edit, kEditX, Row(1), 38, 12, "", nullptr, 0},
    {IDC_SINGLE_CHANNEL, ControlKind::RadioButton, kLabelX, Row(2) + 2, 70, 10, "Single channel", "Einzelner Kanal",
     platform::DCS_GROUP},
    {IDC_CHANNEL_SCAN, ControlKind::RadioButton, kLabelX, Row(4) + 2, 70, 10, "Channel scan", "Kanalscan", 0},
    {IDC_RX_CHANNEL_LABEL, ControlKind::Label, kLabelX + 8, Row(3) + 2, 68, 8, "Channel:", "Kanal:", 0},
    {IDC_RX_CHANNEL, ControlKind::Edit, kEditX, Row(3), 38, 12, "", nullptr, 0},
    {IDC_CHANNEL_START_LABEL, ControlKind::Label, kLabelX + 8, Row(5) + 2, 68, 8, "Start Channel:", "Startkanal:",
     0},
    {IDC_CHANNEL_START, ControlKind::Edit, kEditX, Row(5), 38, 12, "", nullptr, 0},
    {IDC_CHANNEL_STOP_LABEL, ControlKind::Label, kLabelX + 8, Row(6) + 2, 68, 8, "Stop Channel:", "Stoppkanal:", 0},
    {IDC_CHANNEL_STOP, ControlKind::Edit, kEditX, Row(6), 38, 12, "", nullptr, 0},
    {IDC_DETAILED_VALUES, ControlKind::CheckBox, kLabelX + 8, Row(7) + 2, 100, 10, "Detailed values", "Einzelwerte",
     0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(8) + 2, 76, 8, "TX Start level (dBm):", "TX-Startpegel (dBm):", 0},
    {IDC_RX_LEVEL, ControlKind::Edit, kEditX, Row(8), 38, 12, "", nullptr, 0},
    {IDC_ATTENUATION_HINT, ControlKind::Label, kLabelX, Row(9) + 2, 118, 24, "", nullptr, platform::DCS_HIDDEN},
    {kNoControlId, ControlKind::GroupBox, 142, 7, 133, 24, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 149, 17, 60, 8, "Packets:", "Pakete:", 0},
    {IDC_BURSTS, ControlKind::Edit, 222, 15, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 142, 34, 133, 42, "Limit", "Grenze", 0},
    {kNoControlId, ControlKind::Label, 149, 46, 70, 8, "PER (%):", "PER (%):", 0},
    {IDC_LIMIT_PER, ControlKind::Edit, 222, 44, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 149, 61, 70, 8, "Threshold ± (%):", "Schwelle ± (%):", 0},
    {IDC_THRESHOLD, ControlKind::Edit, 222, 59, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 142, 79, 133, 50, "Dirty Transmitter", "Dirty Transmitter", 0},
    {IDC_DIRTY_TRANS, ControlKind::DropDownList, 149, 93, 118, 60, "off\nstandard table\nsingle values",
     "off\nstandard table\nsingle values", 0},
    {IDC_SINGLE_VALUES, ControlKind::PushButton, 149, 110, 118, 14, "change single values", "Einzelwerte ändern",
     platform::DCS_DISABLED},
    {kNoControlId, ControlKind::GroupBox, 142, 132, 133, 38, "Report", "Bericht", 0},
    {IDC_SHOW_TESTCOUNT, ControlKind::CheckBox, 149, 143, 118, 10, "Show Step Count", "Schrittzahl anzeigen", 0},
    {IDC_SHOW_GRAPHIC, ControlKind::CheckBox, 149, 156, 118, 10, "Show graphic", "Grafik anzeigen", 0},
    {kNoControlId, ControlKind::GroupBox, 142, 173, 133, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 149, 185, 118, 12, "", nullptr, 0},
    lowenergy::ShowNameBox(IDC_TC_NAME, 7, 254),
    lowenergy::SkipBox(IDC_SKIP_TEST, 7, 266),
    {IDOK, ControlKind::DefaultPushButton, 168, 257, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 225, 257, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size of the configuration dialog follows from its controls plus a margin of seven: the
// right-hand boxes end at 142 + 133 = 275, giving 282, and the OK button ends at 257 + 14 = 271,
// giving 278. A control that moves further out needs a larger size here. The single values dialog
// takes both its controls and its size from the shared low-energy header, so the two stay matched;
// only its id and titles are set here.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - PER Search - Configuration", "Bluetooth LE - PER-Suche - Konfiguration", 282,
     278, TV_CONTROLS(kControls)},
    {IDD_SINGLE_VALUES, "Bluetooth LE - PS - Dirty TX - change single values",
     "Bluetooth LE - PS - Dirty TX - Einzelwerte ändern", lowenergy::kDirtySinglesWidth,
     lowenergy::kDirtySinglesHeight, TV_CONTROLS(lowenergy::kDirtySinglesControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
