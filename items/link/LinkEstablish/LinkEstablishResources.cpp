// The call setup item's string table and dialogs, in English and German.
#include "items/link/LinkEstablish/LinkEstablishResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace linkestablish;
using platform::ControlKind;
using platform::DCS_GROUP;
using platform::kNoControlId;

// Rows are chosen by id and do not stand in id order (49 comes before 39). Some ids are computed:
// LMP version 6 gives 50 + 6 = 56, "4.0", while 9 lies past kLastLmpVersion and is reported as
// "unassigned (9)". Company names reach up to 100 + 664 = 764; a last identifier above 699 would
// run into the refusals at 800. Both languages of a row need the same placeholders in the same
// order, because one Format call serves both: the manual header takes a text and four numbers, the
// autoranging header a text and three.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Call Setup", "Bluetooth Call Setup"},
    {IDS_HEADER_MANUAL_LEVEL,
     "Hopping Scheme %s, Tx Level: %3.1f dBm,  Attenuation (In/Out): %3.1f/%3.1f dB, Max. Level: %3.1f",
     "Hoppschema: %s, Tx Pegel: %3.1f dBm,  Dämpfungen (Ein/Aus): %3.1f/%3.1f dB, Max. Pegel: %3.1f"},
    {IDS_HEADER_AUTO_RANGING,
     "Hopping Scheme %s, Tx Level: %3.1f dBm,  Attenuation (In/Out): %3.1f/%3.1f dB, Auto ranging",
     "Hoppschema: %s, Tx Pegel: %3.1f dBm,  Dämpfungen (Ein/Aus): %3.1f/%3.1f dB, Autoranging"},
    {IDS_HEADER_PAGING, "Device Page Address: %s (%s), Page Scan Repition Mode: %s",
     "Device Page Adresse: %s (%s), Page Scan Repition Mode: %s"},
    {IDS_HEADER_MESTOR_ADDRESS, "BD Adresse (Mestor): %s", nullptr},
    {IDS_HOPPING_EUROPE_USA, "Europe/USA", "Europa/USA"},
    {IDS_HOPPING_FRANCE, "France", "Frankreich"},
    {IDS_CONNECTION_LABEL, "Connection to Device:", "Verbindung:"},
    {IDS_STATE_REFUSED, "This testItem does not support the current instrument state!",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_NO_SIGNALLING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_AFTER_LOW_ENERGY,
     "This testItem does not support the current instrument state!\nThe tester is in its low-energy state, which no "
     "item gives back: put the call and its items before \"Bluetooth Low Energy Connection Setup\".",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand\nDer Tester ist im Low-Energy-Zustand, den kein "
     "Testpunkt zurückgibt: den Ruf und seine Testpunkte vor \"Bluetooth Low Energy Connection Setup\" setzen."},
    {IDS_DEVICE_INFORMATION, "Name: %s, LMP Version: %s, Company ID: %s, Version: %s, BD Address: %s",
     "Name: %s, LMP Version: %s, Hersteller ID: %s, Version: %s, BD Adresse: %s"},
    {IDS_REPETITION_R0, "R0", nullptr},
    {IDS_REPETITION_R0 + 1, "R1", nullptr},
    {IDS_REPETITION_R0 + 2, "R2", nullptr},
    {IDS_SOURCE_INQUIRE, "Inquire", "Inquire"},
    {IDS_SOURCE_DEFAULT, "Default", "Vorgabe"},
    {IDS_SOURCE_SCANNER, "Scanner", "Scanner"},
    {IDS_SOURCE_HCI, "HCI", "HCI"},
    {IDS_INQUIRY_FAILED, "Inquiry failed, no device found.", "Inquiry fehlgeschlagen, kein Bluetoothgerät gefunden."},
    {IDS_NO_TEST_MODE, "Call Setup aborted! Device could not activate its test mode.",
     "Call Setup abgebrochen! Das EUT konnte seinen Testmodus nicht aktivieren."},
    {IDS_LMP_VERSION_FIRST + 0, "1.0", nullptr},
    {IDS_LMP_VERSION_FIRST + 1, "1.1", nullptr},
    {IDS_LMP_VERSION_FIRST + 2, "1.2", nullptr},
    {IDS_LMP_VERSION_FIRST + 3, "2.0 + EDR", nullptr},
    {IDS_LMP_VERSION_FIRST + 4, "2.1 + EDR", nullptr},
    {IDS_LMP_VERSION_FIRST + 5, "3.0 + HS", nullptr},
    {IDS_LMP_VERSION_FIRST + 6, "4.0", nullptr},
    {IDS_LMP_VERSION_FIRST + 7, "4.1", nullptr},
    {IDS_LMP_VERSION_FIRST + 8, "4.2", nullptr},
    {IDS_UNASSIGNED, "unassigned (%i)", nullptr},
#include "items/link/LinkEstablish/CompanyNames.inc"
    {IDS_BAD_PAGING_ADDRESS,
     "The Bluetooth address of the device to page (\"%s\") is not 12 hexadecimal digits. Nothing was sent to the "
     "Mestor.",
     "Die Bluetooth-Adresse des zu rufenden Geräts (\"%s\") besteht nicht aus 12 Hexadezimalziffern. An den Mestor "
     "wurde nichts gesendet."},
    {IDS_BAD_MESTOR_ADDRESS,
     "The Bluetooth address of the Mestor (\"%s\") is not 12 hexadecimal digits. Nothing was sent to the Mestor.",
     "Die Bluetooth-Adresse des Mestors (\"%s\") besteht nicht aus 12 Hexadezimalziffern. An den Mestor wurde "
     "nichts gesendet."},
    {IDS_BAD_PIN_CODE,
     "The PIN code (\"%s\") must have 1 to 12 characters, letters and digits only. Nothing was sent to the Mestor.",
     "Der PIN-Code (\"%s\") muss 1 bis 12 Zeichen haben, nur Buchstaben und Ziffern. An den Mestor wurde nichts "
     "gesendet."},
    {IDS_HCI_SOURCE_WITHOUT_HCI,
     "The device address is to be read through HCI, but HCI control of the device is off. Nothing was sent to the "
     "Mestor.",
     "Die Geräteadresse soll über HCI gelesen werden, aber die HCI-Steuerung des Geräts ist aus. An den Mestor "
     "wurde nichts gesendet."},
    {IDS_WALK_HCI_ADDRESS, "the DUT's address from its controller (Read BD_ADDR complete)",
     "die Adresse des Prüflings von seinem Controller (Read BD_ADDR abgeschlossen)"},
    {IDS_WALK_INQUIRY_STARTED, "the inquiry under way (INQ) or a device found",
     "eine laufende Inquiry (INQ) oder ein gefundenes Gerät"},
    {IDS_WALK_INQUIRY_OVER, "the end of the inquiry (SBY)", "das Ende der Inquiry (SBY)"},
    {IDS_WALK_CONNECTION_REQUEST, "the DUT's controller to report the Mestor's connection request",
     "die Meldung der Verbindungsanfrage des Mestors durch den Controller des Prüflings"},
    {IDS_NOT_CONNECTED, "not connected within %.0f ms of paging (the page time-out); the Mestor last reported \"%s\"",
     "keine Verbindung innerhalb von %.0f ms nach dem Rufen (Paging-Zeitlimit); der Mestor meldete zuletzt \"%s\""},
};
// Stands after the table because it takes the array by name. No row count is given here or at the
// array, so a row can be added above without a change to this line.
TV_STRING_TABLE(kStrings);

// The picture rows of both dialogs use it, so a change shows in both. It is text and not a number
// because it goes into the column that holds the captions of other controls.
constexpr char kTesterPicture[] = "9001";

// Rows of the "Master Signal" and "RF" groups: a label and its control,
// the rows of the drop-down lists as high as the toolkit draws them. The
// groups below close up so that a 1024x768 screen holds the dialog.
constexpr short kLabelX = 120;
// A label starts at 120 and is 115 wide, so it ends at 235 and leaves 5 units before the field.
// The widest fields, 125 units, end at 365, inside the right edge of the group boxes at 114 + 260
// = 374.
constexpr short kFieldX = 240;
// The step to the next row is 18 after a drop-down list (rows 0 and 4) and 14 after an edit field,
// so exchanging the two kinds of control means changing these numbers too. The last field ends at
// 97 + 12 = 109, within the group box, which ends at 7 + 106 = 113. A further row needs a taller
// box, and the groups below must then move down.
constexpr short kMasterRows[] = {19, 37, 51, 65, 79, 97};
// The index is not checked; it must be 0 to 5, the positions in kMasterRows.
constexpr short MasterRow(int i) { return kMasterRows[i]; }
// This group has no drop-down lists, so an even step of 14 is enough: rows 0 to 3 lie at 129, 143,
// 157 and 171. The last field ends at 171 + 12 = 183, inside the box that ends at 117 + 72 = 189.
// The sum is computed as int, hence the cast back to short.
constexpr short RfRow(int i) { return static_cast<short>(129 + 14 * i); }

// The order of entries carries meaning in two places. List lines are stored by position: "Hopping
// Europe/USA" is 0 and "Hopping France" 1, as the report reads nCountry, and R0 to R2 are 0 to 2,
// which the report adds to IDS_REPETITION_R0. Radio buttons count from the one marked DCS_GROUP,
// so the four sources must stay together and in this order. Labels lie 2 units below the top of
// their field to line up with its text. Controls that the code never addresses have kNoControlId;
// the others need the ids that DoDataExchange and OnPaint use.
const platform::DialogControl kSetupControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, kTesterPicture, nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 260, 106, "Master Signal", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, MasterRow(0) + 2, 115, 8, "Hop Scheme:", "Hop Schema:", 0},
    {IDC_HOP_SCHEME, ControlKind::DropDownList, kFieldX, MasterRow(0), 125, 40,
     "Hopping Europe/USA\nHopping France", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, MasterRow(1) + 2, 115, 8, "Tx Level (dBm):", "Tx Pegel (dBm):",
     0},
    {IDC_TX_LEVEL, ControlKind::Edit, kFieldX, MasterRow(1), 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, MasterRow(2) + 2, 115, 8, "Page Timeout:", nullptr, 0},
    {IDC_PAGE_TIMEOUT, ControlKind::Edit, kFieldX, MasterRow(2), 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, MasterRow(3) + 2, 115, 8, "Supervision Timeout:", nullptr, 0},
    {IDC_SUPERVISION_TIMEOUT, ControlKind::Edit, kFieldX, MasterRow(3), 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, MasterRow(4) + 2, 115, 8, "Page Scan Repition Mode:", nullptr,
     0},
    {IDC_REPETITION_MODE, ControlKind::DropDownList, kFieldX, MasterRow(4), 60, 50, "R0\nR1\nR2", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, MasterRow(5) + 2, 115, 8, "BD Address ( Master ):",
     "BD Address (Master):", 0},
    {IDC_MESTOR_ADDRESS, ControlKind::Edit, kFieldX, MasterRow(5), 125, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 117, 260, 72, "RF", "HF", 0},
    {kNoControlId, ControlKind::Label, kLabelX, RfRow(0) + 2, 115, 8, "Attenuation In (dB):",
     "Dämpfung Ein (dB):", 0},
    {IDC_ATTENUATION_IN, ControlKind::Edit, kFieldX, RfRow(0), 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, kLabelX, RfRow(1) + 2, 115, 8, "Attenuation Out (dB):",
     "Dämpfug Aus (dB):", 0},
    {IDC_ATTENUATION_OUT, ControlKind::Edit, kFieldX, RfRow(1), 60, 12, "", nullptr, 0},
    {IDC_AUTO_RANGING, ControlKind::CheckBox, kLabelX, RfRow(2) + 1, 245, 10,
     "Automatic setting of maximum level (Autoranging)", "Autoranging", 0},
    {kNoControlId, ControlKind::Label, kLabelX, RfRow(3) + 2, 115, 8, "Maximum Level (dBm):", nullptr, 0},
    {IDC_MAXIMUM_LEVEL, ControlKind::Edit, kFieldX, RfRow(3), 60, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 194, 180, 58, "Connection", "Verbindung", 0},
    {IDC_CONNECT_TESTMODE, ControlKind::RadioButton, 13, 206, 165, 10, "Connect Testmode", "Verbinde im Testmodus",
     DCS_GROUP},
    {IDC_CONNECT_NORMAL, ControlKind::RadioButton, 13, 219, 165, 10, "Connect", "Verbinde", 0},
    {IDC_DUT_CHARACTERISTICS, ControlKind::PushButton, 13, 232, 100, 14, "DUT Characteristics", "DUT Eigenschaften",
     0},
    {kNoControlId, ControlKind::GroupBox, 194, 194, 180, 84, "Device to page", nullptr, 0},
    {IDC_SOURCE_INQUIRE, ControlKind::RadioButton, 200, 206, 50, 10, "Inquire", nullptr, DCS_GROUP},
    {IDC_SOURCE_FIXED, ControlKind::RadioButton, 200, 219, 45, 10, "Fixed", nullptr, 0},
    {IDC_SOURCE_SCANNER, ControlKind::RadioButton, 200, 232, 50, 10, "Scanner", nullptr, 0},
    {IDC_SOURCE_HCI, ControlKind::RadioButton, 200, 245, 50, 10, "HCI", nullptr, 0},
    {IDC_DEVICE_TO_PAGE, ControlKind::Edit, 250, 218, 115, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 200, 263, 45, 8, "PIN Code:", nullptr, 0},
    {IDC_PIN_CODE, ControlKind::Edit, 250, 261, 115, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 257, 180, 54, "HCI Control", "HCI Steuerung", 0},
    {IDC_HCI_ENABLE, ControlKind::CheckBox, 13, 269, 80, 10, "Enable", "Aktivieren", 0},
    {IDC_HCI_RESET, ControlKind::CheckBox, 13, 282, 80, 10, "Reset", nullptr, 0},
    {IDC_HCI_SCAN_ENABLE, ControlKind::CheckBox, 95, 282, 85, 10, "Scan enable", nullptr, 0},
    {IDC_HCI_TESTMODE, ControlKind::CheckBox, 13, 295, 80, 10, "Enable testmode", nullptr, 0},
    {IDC_HCI_ACCEPT, ControlKind::CheckBox, 95, 295, 85, 10, "Accept connection", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 264, 297, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 324, 297, 50, 14, "Cancel", "Abbrechen", 0},
};

// No Cancel button: Escape and the close box cancel it.
const platform::DialogControl kDutControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 62, kTesterPicture, nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 74, 257, 80, "DUT Characerteristics", "DUT Eigenschaften", 0},
    {kNoControlId, ControlKind::Label, 13, 90, 115, 8, "SEQN Behaviour", "SEQN Verhalten", 0},
    {IDC_SEQN_BEHAVIOUR, ControlKind::DropDownList, 135, 88, 70, 40, "Testmode\nNormal", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, 106, 115, 8, "TestCtrl on Packet Change:", nullptr, 0},
    {IDC_TEST_CTRL, ControlKind::DropDownList, 135, 104, 70, 40, "Off\nOn", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, 122, 115, 8, "Override Power Ctrl. Mode:", nullptr, 0},
    {IDC_OVERRIDE_POWER_CONTROL, ControlKind::DropDownList, 135, 120, 70, 40, "Off\nOn", nullptr, 0},
    {kNoControlId, ControlKind::Label, 13, 138, 115, 8, "RX Settling Time ( ms ):", nullptr, 0},
    {IDC_RX_SETTLING, ControlKind::Edit, 135, 136, 70, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 214, 164, 50, 14, "OK", "OK", 0},
};

// Control ids are unique only within one dialog: 1011, 1012 and 1014 occur in both, as Connect
// Testmode, Connect and autoranging in the first and as RX settling, SEQN behaviour and power
// control in the second. Dialog ids are separate again, since 7011 and 7012 are also controls of
// the first dialog. The sizes 381 by 318 and 271 by 185 leave a margin of 7 at the right and
// below: the first dialog's groups end at 374 and its buttons at 311, the second's group at 264
// and its button at 178.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Bluetooth Connection Setup / Call Setup", nullptr, 381, 318, TV_CONTROLS(kSetupControls),
     386, 318},
    {IDD_DUT_CHARACTERISTICS, "DUT Characteristics", "Call Setup Slave Signal", 271, 185, TV_CONTROLS(kDutControls)},
};
// The dialog classes name their template only by the IDD_ id given to the Dialog constructor, so
// an id changed in the table must be the one that the constructors pass.
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
