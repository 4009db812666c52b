// The basic-rate test set's resources: its string table in English and
// German.
#include "items/combined/Basicsuite/BasicsuiteResources.h"

#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace basicsuite;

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
};
TV_STRING_TABLE(kStrings);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
