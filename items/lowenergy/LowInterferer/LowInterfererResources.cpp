// The low-energy C/I performance item's resources: its string table and
// its configuration dialog, in English and German.
#include "items/lowenergy/LowInterferer/LowInterfererResources.h"

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowinterferer;
using platform::ControlKind;
using platform::kNoControlId;

// The report fills several rows through CString::Format, so the German text must keep the
// conversions of the English one in the same number, order and type; a mismatch would misread the
// arguments. The %s that ends IDS_INTERFERER_ROW and IDS_CHANNEL_HEADER has no blank before it:
// the part, running and "no relaxation" texts bring their own, and an empty one leaves no trailing
// gap. With %+03i an offset of 9 reads "+09", one of -9 "-09". The 5 and 05 in the texts are
// literals, so a changed kSecondShots, the limit the evaluation counts against, must be followed
// here in both languages.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy C/I Performance", "Bluetooth Low Energy C/I Performance"},
    lowenergy::StateMessage(IDS_STATE_REFUSED),
    {IDS_HEADER,
     "Reference Sensitivity Level: %3.1f dBm, Packets: %i, Payload: %s, Length: %d Bytes, allowed Exceptions: 5/Ch.",
     "Referenzempfindlichkeit: %3.1f dBm, Pakete: %i, Payload: %s, Länge: %d Bytes, erlaubte Ausnahmen: 5/Kanal"},
    {IDS_GENERATOR_HEADER, "Generator (BT): %s, Pathloss: %3.2f dB, Interferer: GFSK, PRBS15",
     "Generator (BT): %s, Leitungsdämpfung: %3.2f dB, Störer: GFSK, PRBS15"},
    {IDS_STOPPED_NAN, "Test stopped because of NAN's", "Test wegen NAN abgebrochen"},
    {IDS_GENERATOR_ERROR, "Error in generator!", "Fehler im Generator!"},
    {IDS_INTERFERER_ROW, "Interferer Freq: %i MHz, C/I: %+03i dB%s", "Störfrequenz: %i MHz, C/I: %+03i dB%s"},
    {IDS_CHANNEL_HEADER, "Channel: %02i, Image frequency: %02i MHz%s", "Kanal: %02i, Spiegelfrequenz: %02i MHz%s"},
    {IDS_SECOND_RUN_HEADER, "2nd run: Channel: %02i with %02i freq.", "2. Durchlauf: Kanal: %02i mit %02i Freq."},
    {IDS_PART_1, " (part 1 of 2)", " (Teil 1 von 2)"},
    {IDS_PART_2, " (part 2 of 2)", " (Teil 2 von 2)"},
    {IDS_RUNNING_AT, " (Info: Measurement is running at %i MHz. Please wait!)",
     " (Info: Messung läuft bei %i MHz. Bitte warten!)"},
    {IDS_REFER_SECOND_RUN, "(refer to 2nd run)", "(siehe 2. Durchlauf)"},
    {IDS_PER, "PER", "PER"},
    {IDS_NO_SPURIOUS, "No spurious frequencies detected!", "Keine Störfrequenzen gefunden!"},
    {IDS_ONE_SPURIOUS, "01 spurious frequency detected!", "01 Störfrequenz gefunden!"},
    {IDS_SPURIOUS_COUNT, "%02i spurious frequencies detected!", "%02i Störfrequenzen gefunden!"},
    {IDS_MORE_THAN_FIVE, "More then 05 spurious frequencies detected!", "Mehr als 05 Störfrequenzen gefunden!"},
    {IDS_MORE_THAN_ONE, "More then 01 spurious frequency detected!", "Mehr als 01 Störfrequenz gefunden!"},
    {IDS_NOT_RELAXED, "Spurious on at least one freq. where relaxation disallowed!",
     "Störung auf mindestens einer Frequenz ohne erlaubte Ausnahme!"},
    lowenergy::DefaultDescription(IDS_DEFAULT_DESCRIPTION),
    lowenergy::FirmwareMessage(IDS_FIRMWARE),
    {IDS_SECOND_RUN_UNMEASURED, "Not every frequency of the 2nd run could be measured!",
     "Nicht jede Frequenz des 2. Durchlaufs konnte gemessen werden!"},
};
TV_STRING_TABLE(kStrings);

// The left column sits in the "Test mode" box, which spans 7 to 197, and its labels start 7 units
// inside that edge. A label is 102 wide and ends at 116, just before the edits at kEditX.
constexpr short kLabelX = 14;
constexpr short kEditX = 118;
// The image offset stands beside its channel: the channel's edit ends at 118 + 30 = 148, and 6
// units of gap give 154. Its own right edge, 184, is also that of the 66 wide sensitivity edit.
constexpr short kImageX = 154;
constexpr short kRow0 = 86;
constexpr short kRowStep = 16;
// Top edge of the edit in row i, counted from 0: Row(3) is 86 + 16 * 3 = 134. Labels are placed at
// Row(i) + 2 because they are 8 high and the edits 12, which centres them. The last row, Row(5) =
// 166, ends at 178, inside the box that closes at 184; a seventh row would need a taller box. The
// sum is computed as int, hence the cast back to short.
constexpr short Row(int i) { return static_cast<short>(kRow0 + kRowStep * i); }
// The right column begins 7 units after the left box ends at 197. Its boxes are 170 wide and end
// at 374.
constexpr short kRightX = 204;
constexpr short kRightLabelX = 211;
// A right-hand label runs from 211 to 311, so the edits at 314 clear it by 3; 54 wide, they end at
// 368, within the box.
constexpr short kRightEditX = 314;

// Captions come in English, then German; the edits have an empty caption and no German one. Labels
// and group boxes carry kNoControlId, since nothing addresses them, while each control that holds
// a setting has its own IDC id. The right column uses literal heights rather than Row(), so moving
// one entry there means shifting those below it and resizing its box by hand. The tester picture,
// the pattern list and the two boxes at the lower left come from shared low-energy helpers.
const platform::DialogControl kControls[] = {
    lowenergy::TesterPicture(),
    {kNoControlId, ControlKind::GroupBox, 7, 72, 190, 112, "Test mode", "Testmodus", 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(0) + 2, 102, 8, "1. Channel / Img.Frequency:",
     "1. Kanal / Spiegelfrequenz:", 0},
    {IDC_CHANNEL_1, ControlKind::Edit, kEditX, Row(0), 30, 12, "", nullptr, 0},
    {IDC_IMAGE_1, ControlKind::Edit, kImageX, Row(0), 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(1) + 2, 102, 8, "2. Channel / Img.Frequency:",
     "2. Kanal / Spiegelfrequenz:", 0},
    {IDC_CHANNEL_2, ControlKind::Edit, kEditX, Row(1), 30, 12, "", nullptr, 0},
    {IDC_IMAGE_2, ControlKind::Edit, kImageX, Row(1), 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(2) + 2, 102, 8, "3. Channel / Img.Frequency:",
     "3. Kanal / Spiegelfrequenz:", 0},
    {IDC_CHANNEL_3, ControlKind::Edit, kEditX, Row(2), 30, 12, "", nullptr, 0},
    {IDC_IMAGE_3, ControlKind::Edit, kImageX, Row(2), 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(3) + 2, 102, 8, "Ref. Senstivity Level (dBm):",
     "Ref.-Empfindlichkeit (dBm):", 0},
    {IDC_SENSITIVITY, ControlKind::Edit, kEditX, Row(3), 66, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, Row(4) + 2, 102, 8, "Payload Pattern:", "Payload-Muster:", 0},
    lowenergy::GeneratorPatternList(IDC_PAYLOAD, kEditX, Row(4)),
    {kNoControlId, ControlKind::Label, kLabelX, Row(5) + 2, 102, 8, "Payload Length:", "Payload-Länge:", 0},
    {IDC_PAYLOAD_LENGTH, ControlKind::Edit, kEditX, Row(5), 30, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, kRightX, 7, 170, 62, "Auxiliary Device", "Zusatzgerät", 0},
    {kNoControlId, ControlKind::Label, kRightLabelX, 21, 100, 8, "Auxiliary Device Name (Tavx):",
     "Name Zusatzgerät (Tavx):", 0},
    {IDC_DEVICE_NAME, ControlKind::Edit, kRightEditX, 19, 54, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kRightLabelX, 37, 100, 8, "Pathloss (dB):", "Leitungsdämpfung (dB):", 0},
    {IDC_PATH_LOSS, ControlKind::Edit, kRightEditX, 35, 54, 12, "", nullptr, 0},
    {IDC_EXTERNAL_SYNC, ControlKind::CheckBox, kRightLabelX, 52, 156, 10, "use external Sync (10 MHz)",
     "externe Synchronisation (10 MHz)", 0},
    {kNoControlId, ControlKind::GroupBox, kRightX, 72, 170, 82, "Measurements", "Messungen", 0},
    {kNoControlId, ControlKind::Label, kRightLabelX, 86, 100, 8, "Packets:", "Pakete:", 0},
    {IDC_PACKETS, ControlKind::Edit, kRightEditX, 84, 54, 12, "", nullptr, 0},
    {IDC_SHOW_DETAILS, ControlKind::CheckBox, kRightLabelX, 100, 156, 10, "Show Detailed Values",
     "Detailwerte anzeigen", 0},
    {kNoControlId, ControlKind::Label, kRightEditX, 110, 54, 8, "upper", "oben", 0},
    {kNoControlId, ControlKind::Label, kRightLabelX, 124, 100, 8, "PER (%):", "PER (%):", 0},
    {IDC_LIMIT_PER, ControlKind::Edit, kRightEditX, 122, 54, 12, "", nullptr, 0},
    {IDC_EARLY_EXIT, ControlKind::CheckBox, kRightLabelX, 139, 156, 10, "early Exit", "vorzeitig abbrechen", 0},
    {kNoControlId, ControlKind::GroupBox, kRightX, 157, 170, 30, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, kRightLabelX, 169, 156, 12, "", nullptr, 0},
    lowenergy::ShowNameBox(IDC_TC_NAME, 7, 192),
    lowenergy::SkipBox(IDC_SKIP_TEST, 7, 206),
    {IDOK, ControlKind::DefaultPushButton, 264, 200, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 324, 200, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls: the right-hand boxes and the Cancel button end at 374, and a
// 7 unit margin gives 381. The buttons end at 214, which leaves 8 units below them in a height of
// 222. Widening a column means changing this size too.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth LE - C/I Performance - Configuration",
     "Bluetooth LE - C/I-Verhalten - Konfiguration", 381, 222, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
