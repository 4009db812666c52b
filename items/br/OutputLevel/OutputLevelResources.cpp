// The output power item's string table, in English and German.
#include "items/br/OutputLevel/OutputLevelResources.h"

#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace outputlevel;

const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Power", "Bluetooth Power"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state!",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand!"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_NO_POWER_CONTROL, "Power Control not supported by the device!",
     "Power Control wird vom Gerät nicht unterstützt!"},
    {IDS_EDR_OPTION_MISSING, "Option missing for selected EDR packet type!\nPlease select a basic rate packet type.",
     "Fehlende Option für gewählten EDR Pakettyp!\nBitte einen Basic Rate Pakettyp auswählen."},
    {IDS_TX_TEST, "TX Test", "TX Test"},
    {IDS_CHANNEL_HEADER, "Channel:  %i", "Kanal:  %i"},
    {IDS_PEAK_POWER, "Peak Power", "Spitzenleistung"},
    {IDS_AVERAGE_POWER, "Average Power", "Mittlere Leistung"},
    {IDS_POWER_STEP, "Power Step", "Leistungsstufe"},
    {IDS_POWER_AT_MINIMUM, "Power at Minimum", "Leistung im Minimum"},
    {IDS_POWER_AT_MAXIMUM, "Power at Maximum", "Leistung im Maximum"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_HEADER_SETTINGS, "Hopping Scheme: %s, Test Mode: %s, Tx Level: %3.1f dBm",
     "Hoppschema: %s, Testmodus: %s, Tx Pegel: %3.1f dBm"},
    {IDS_HEADER_PACKETS, "%i Bursts,  Packet Type: %s, Power Class: %s, Automatic Level Control: %s",
     "%i Bursts,  Pakettyp: %s, Leistungsklasse: %s, Automatische Pegelsteuerung: %s"},
    {IDS_HOPPING_FIRST + 0, "Europe/USA", "Europa/USA"},
    {IDS_HOPPING_FIRST + 1, "RX/TX single frequency", "RX/TX eine Frequenz"},
    {IDS_PACKET_TYPE_FIRST + 0, "DH1", nullptr},
    {IDS_PACKET_TYPE_FIRST + 1, "DH3", nullptr},
    {IDS_PACKET_TYPE_FIRST + 2, "DH5", nullptr},
    {IDS_PACKET_TYPE_FIRST + 3, "2-DH1", nullptr},
    {IDS_PACKET_TYPE_FIRST + 4, "2-DH3", nullptr},
    {IDS_PACKET_TYPE_FIRST + 5, "2-DH5", nullptr},
    {IDS_PACKET_TYPE_FIRST + 6, "3-DH1", nullptr},
    {IDS_PACKET_TYPE_FIRST + 7, "3-DH3", nullptr},
    {IDS_PACKET_TYPE_FIRST + 8, "3-DH5", nullptr},
    {IDS_LOOPBACK, "Loopback", "Loopback"},
    {IDS_POWER_CLASS_FIRST + 0, "Class 1", "Klasse 1"},
    {IDS_POWER_CLASS_FIRST + 1, "Class 2", "Klasse 2"},
    {IDS_POWER_CLASS_FIRST + 2, "Class 3", "Klasse 3"},
    {IDS_CHART_CAPTION, "Power Control Steps", "Power Control Stufen"},
    {IDS_CHART_CHANNELS, "Channel 1: %i, Channel 2: % i, Channel 3: %i", "Kanal 1: %i, Kanal 2: % i, Kanal 3: %i"},
    {IDS_STEP_DOWN, "Down", "Ab"},
    {IDS_STEP_UP, "Up", "Auf"},
    {IDS_ON, "On", "Ein"},
    {IDS_OFF, "Off", "Aus"},
};
TV_STRING_TABLE(kStrings);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
