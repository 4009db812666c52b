// The low-energy receiver sensitivity item's resources: its string table,
// its configuration dialog and the dialog of the dirty transmitter's single
// values, in English and German.
#include "items/lowenergy/LowThreshold/LowThresholdResources.h"

#include "items/lowenergy/LeCommon/DirtySinglesDialog.h"
#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowthreshold;
using platform::ControlKind;
using platform::kNoControlId;

// Each entry is an id, the English and the German text. Texts with conversions are format strings
// filled by one call whatever the language, so both versions need the same conversions in the same
// order: IDS_HEADER takes a double, an int, a string, an int and a string. The attenuation
// question takes three doubles (wanted level, attenuation, possible level), the message about a
// level below -90 dBm takes two and the hint one. A translation that reorders them would print
// wrong values or read an argument as the wrong type. The line breaks inside the texts are part of
// the layout.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy Receiver Sensitivity", "Bluetooth Low Energy Receiver Sensitivity"},
    lowenergy::StateMessage(IDS_STATE_REFUSED),
    {IDS_HEADER, "TX Level: %3.1f dBm, Packets: %i, Payload: %s, Length: %d Bytes, Dirty Transmitter: %s",
     "TX-Pegel: %3.1f dBm, Pakete: %i, Payload: %s, Länge: %d Bytes, Dirty Transmitter: %s"},
    {IDS_DIRTY_OFF, "off", "aus"},
    {IDS_DIRTY_SINGLE, "single values", "Einzelwerte"},
    {IDS_DIRTY_TABLE, "standard table", "Standardtabelle"},
    {IDS_CHANNEL_HEADER, "Channel: %i", "Kanal: %i"},
    {IDS_CORRECT_PACKETS, "Correct Packets", "Korrekte Pakete"},
    {IDS_PER, "PER", "PER"},
    lowenergy::DefaultDescription(IDS_DEFAULT_DESCRIPTION),
    {IDS_ATTENUATION_QUESTION,
     "Your choosen TX Level is '%02.1fdBm', but with your\nattenuation set to '%02.1fdB' only a Level of "
     "'%02.1fdBm'\nis possible. The TX Level will be set to this value!",
     "Der gewählte TX-Pegel ist '%02.1fdBm', aber mit der\neingestellten Dämpfung von '%02.1fdB' ist nur ein Pegel "
     "von '%02.1fdBm'\nmöglich. Der TX-Pegel wird auf diesen Wert gesetzt!"},
    {IDS_LEVEL_BELOW,
     "The choosen TX Level is %02.1fdB lower than -90dBm.\nPlease use an external attenuation and configure it in "
     "the\n'Bluetooth Low Energy Connection Setup' testitem.\nsee 'attenuation Out (dB): %02.1f'",
     "Der gewählte TX-Pegel liegt %02.1fdB unter -90dBm.\nBitte eine externe Dämpfung verwenden und sie im "
     "Testpunkt\n'Bluetooth Low Energy Connection Setup' einstellen.\nsiehe 'attenuation Out (dB): %02.1f'"},
    {IDS_ATTENUATION_HINT, "make sure an attenuation value of\n'%02.1fdb' is set in 'Connection Setup'",
     "Dämpfung von '%02.1fdb'\nin 'Connection Setup' einstellen"},
    lowenergy::FirmwareMessage(IDS_FIRMWARE),
};
TV_STRING_TABLE(kStrings);

// Left column of the dialog. A label starts at 14 and is 76 wide, so it ends at 90, two units
// before the edits at 92; these are 38 wide and end at 130, inside the group box that ends at 137.
constexpr short kLabelX = 14;
constexpr short kEditX = 92;
// The first row lies 14 units below the top of the "Test mode" box at 72, which leaves room for
// its caption.
constexpr short kRow0 = 86;
constexpr short kRowStep = 16;
// Top of row i, counted from 0: Row(3) is 86 + 16 * 3 = 134. The sum is computed as int, hence the
// cast back. To insert a row, renumber the ones below it and check that the box, which ends at
// 222, still holds the last.
constexpr short Row(int i) { return static_cast<short>(kRow0 + kRowStep * i); }

// Each entry gives id, kind, x, y, width, height, English text, German text and style. Labels sit
// 2 units below the top of their edit so that the text lines up. The entries of the dirty
// transmitter list must stay in the order of nDirtyTrans, because the dialog exchanges the list
// index itself: "single values" is index 2. The attenuation hint starts hidden and empty and the
// single values button starts disabled; both ids are handed to ReceiverDialog through kIds. The
// hint takes 184 to 208, more than one row, so nothing can follow directly in Row(7).
const platform::DialogControl kControls[] = {
    lowenergy::TesterPicture(),
    {kNoControlId, ControlKind::GroupBox, 7, 72, 130, 150, "Test mode", "Testmodus", 0},
    lowenergy::ChannelLabel(1, kLabelX, Row(0) + 2, 76),
    {IDC_CHANNEL_1, ControlKind::Edit, kEditX, Row(0), 38, 12, "", nullptr, 0},
    lowenergy::ChannelLabel(2, kLabelX, Row(1) + 2, 76),
    {IDC_CHANNEL_2, ControlKind::Edit, kEditX, Row(1), 38, 12, "", nullptr, 0},
    lowenergy::ChannelLabel(3, kLabelX, Row(2) + 2, 76),
    {IDC_CHANNEL_3, ControlKind::Edit, kEditX, Row(2), 38, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(3) + 2, 76, 8, "Payload Pattern:", "Payload-Muster:", 0},
    lowenergy::GeneratorPatternList(IDC_PAYLOAD_PATTERN, kEditX - 10, Row(3)),
    {kNoControlId, ControlKind::Label, kLabelX, Row(4) + 2, 76, 8, "Payload Length:", "Payload-Länge:", 0},
    {IDC_PAYLOAD_LENGTH, ControlKind::Edit, kEditX, Row(4), 38, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(5) + 2, 76, 8, "TX Level (dBm):", "TX-Pegel (dBm):", 0},
    {IDC_TX_LEVEL, ControlKind::Edit, kEditX, Row(5), 38, 12, "", nullptr, 0},
    {IDC_ATTENUATION_HINT, ControlKind::Label, kLabelX, Row(6) + 2, 118, 24, "", nullptr, platform::DCS_HIDDEN},
    // "upper" stands over the PER field, clear of it.
    {kNoControlId, ControlKind::GroupBox, 142, 7, 133, 66, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, 149, 21, 60, 8, "Packets:", "Pakete:", 0},
    {IDC_BURSTS, ControlKind::Edit, 222, 19, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 146, 34, 125, 35, "Limit", "Grenze", 0},
    {kNoControlId, ControlKind::Label, 222, 43, 40, 8, "upper", "oben", 0},
    {kNoControlId, ControlKind::Label, 152, 57, 60, 8, "PER (%):", "PER (%):", 0},
    {IDC_LIMIT_PER, ControlKind::Edit, 222, 55, 44, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 142, 76, 133, 50, "Dirty Transmitter", "Dirty Transmitter", 0},
    {IDC_DIRTY_TRANS, ControlKind::DropDownList, 149, 90, 118, 60, "off\nstandard table\nsingle values",
     "off\nstandard table\nsingle values", 0},
    {IDC_SINGLE_VALUES, ControlKind::PushButton, 149, 107, 118, 14, "change single values", "Einzelwerte ändern",
     platform::DCS_DISABLED},
    {kNoControlId, ControlKind::GroupBox, 142, 129, 133, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 149, 141, 118, 12, "", nullptr, 0},
    lowenergy::ShowNameBox(IDC_TC_NAME, 7, 226),
    lowenergy::SkipBox(IDC_SKIP_TEST, 7, 238),
    {IDOK, ControlKind::DefaultPushButton, 168, 229, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 225, 229, 50, 14, "Cancel", "Abbrechen", 0},
};

// The sizes follow from the controls: the right-hand boxes end at 142 + 133 = 275 and the buttons
// at 229 + 14 = 243, which leaves a margin of 7 in 282 by 250. The second dialog takes its
// controls and size from the shared single values definitions, so a change there also changes this
// item.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - Receiver Sensitivity - Configuration",
     "Bluetooth LE - Empfängerempfindlichkeit - Konfiguration", 282, 250, TV_CONTROLS(kControls)},
    {IDD_SINGLE_VALUES, "Bluetooth LE - RS - Dirty TX - change single values",
     "Bluetooth LE - RS - Dirty TX - Einzelwerte ändern", lowenergy::kDirtySinglesWidth,
     lowenergy::kDirtySinglesHeight, TV_CONTROLS(lowenergy::kDirtySinglesControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
