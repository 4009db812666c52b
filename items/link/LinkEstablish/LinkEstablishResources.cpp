// The call setup item's string table, in English and German.
#include "items/link/LinkEstablish/LinkEstablishResources.h"

#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace linkestablish;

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
};
TV_STRING_TABLE(kStrings);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
