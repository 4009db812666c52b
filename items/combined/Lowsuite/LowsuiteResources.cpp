// The low-energy test set's string table, in English and German.
#include "items/combined/Lowsuite/LowsuiteResources.h"

#include "items/combined/Lowsuite/LowsuiteDialogIds.h"
#include "items/combined/Lowsuite/LowsuiteTexts.h"

#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowsuite;

// Holds every text the test set shows, each row pairing an id with its English and its German
// wording. The step code passes refusal ids from here to Refuse, while the report code fetches
// rows by id through String and often uses them as format patterns. Both wordings of a pattern
// therefore need the same placeholders in the same order. Result names come in threes, plain,
// Minimum and Maximum, because ShowExtremes adds 1 or 2 to a quantity's label id: 45 is Frequency
// Drift, 46 its minimum row and 47 its maximum row. The statistic names are likewise reached by
// adding 0, 1 or 2 to IDS_STATISTIC_FIRST.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Low Energy Testset", "Bluetooth Low Energy Testset"},
    lowenergy::StateMessage(IDS_STATE_REFUSED),
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low!",
     "Die Anzahl der Rückgabewerte war unerwartet niedrig!"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    lowenergy::FirmwareMessage(IDS_FIRMWARE),
    {IDS_CHANNELS_REFUSED,
     "ChannelStart / ChannelStop: the channels of the scan must lie between 0 and 39, and the stop channel must "
     "not lie below the start channel! The test is not run.",
     "ChannelStart / ChannelStop: die Kanäle des Scans müssen zwischen 0 und 39 liegen, und der Stoppkanal darf "
     "nicht unter dem Startkanal liegen! Der Test wird nicht ausgeführt."},
    {IDS_TX_CHANNEL_REFUSED, "TxChannel: the channel must lie between 0 and 39! The test is not run.",
     "TxChannel: der Kanal muss zwischen 0 und 39 liegen! Der Test wird nicht ausgeführt."},
    {IDS_PACKET_TYPE_REFUSED, "PacketType: the packet type must lie between 0 and 3! The test is not run.",
     "PacketType: der Pakettyp muss zwischen 0 und 3 liegen! Der Test wird nicht ausgeführt."},
    {IDS_PAYLOAD_LENGTH_REFUSED, "PayloadLength: the payload length must lie between 1 and 255! The test is not run.",
     "PayloadLength: die Payload-Länge muss zwischen 1 und 255 liegen! Der Test wird nicht ausgeführt."},
    {IDS_SYNC_WORD_REFUSED, "SyncWord: the sync word must be exactly 8 hexadecimal digits! The test is not run.",
     "SyncWord: das Sync-Wort muss aus genau 8 Hexadezimalziffern bestehen! Der Test wird nicht ausgeführt."},
    // The report lines' and dialogs' strings follow.
    // Report lines, charts and the configuration dialog's messages.
    {IDS_CHANNEL_RANGE, "Please check channel Frequencies.\nThe frequencies must be in the range 0 to 39.",
     "Bitte überprüfen Sie die Kanalanzahl.\nDie Anzahl muss zwischen 0 und 39 liegen."},
    {IDS_NO_STATISTIC, "Please check measurement-result modes (Avg, Min, Max).\nAt least one has to be activated.",
     "Bitte die Messergebnis-Modi prüfen (Avg, Min, Max).\nEs muss mindestens einer ausgewählt sein."},
    {IDS_NO_MEASUREMENT, "Please check measurements (Power, Modulation).\nAt least one has to be activated.",
     "Bitte die Messungen prüfen (Leistung, Modulation).\nEs muss mindestens eine ausgewählt sein."},
    {IDS_HEADER_SINGLE, "single Channel: %02d", "einzelner Kanal: %02d"},
    {IDS_HEADER_SCAN, "Channelscan: from Ch. %02d to Ch. %02d%s", "Kanalscan: von Kan. %02d bis Kan. %02d%s"},
    {IDS_HEADER_TEST_SET, "Bursts: %d, Packet type: %s, Payload: %s, Length: %d Bytes, Syncword: %s",
     "Bursts: %d, Pakettyp: %s, Payload: %s, Länge: %d Bytes, Syncwort: %s"},
    {13, "RF_PHY_Test_Ref", "RF_PHY_Test_Ref"},
    {14, "ADV_NONCONN_IND", "ADV_NONCONN_IND"},
    {15, "ADV_IND", "ADV_IND"},
    {16, "Data", "Data"},
    {17, "PRBS 9", "PRBS 9"},
    {18, "10101010", "10101010"},
    {19, "11110000", "11110000"},
    {IDS_SUFFIX_OVERVIEW, ", overview", ", Übersicht"},
    {IDS_SUFFIX_DETAILED, ", with detailed values", ", mit Einzelwerten"},
    {IDS_STATISTIC_FIRST + 0, "Average", "Durchschnitt"},
    {IDS_STATISTIC_FIRST + 1, "Minimum", "Minimum"},
    {IDS_STATISTIC_FIRST + 2, "Maximum", "Maximum"},
    {IDS_EXTREME_AT, "@ Ch. %02i, %s", "@ Kan. %02i, %s"},
    {IDS_CHANNEL_ROW, "%s, Channel %02d", "%s, Kanal %02d"},
    {27, "Nominal Power", "Nominal Power"},
    {28, "Nominal Power Minimum", "Nominal Power Minimum"},
    {29, "Nominal Power Maximum", "Nominal Power Maximum"},
    {30, "Leakage Power", "Leakage Power"},
    {31, "Leakage Power Minimum", "Leakage Power Minimum"},
    {32, "Leakage Power Maximum", "Leakage Power Maximum"},
    {33, "Peak Power", "Peak Power"},
    {34, "Peak Power Minimum", "Peak Power Minimum"},
    {35, "Peak Power Maximum", "Peak Power Maximum"},
    {36, "Ppeak-Pavg", "Ppeak-Pavg"},
    {37, "Ppeak-Pavg Minimum", "Ppeak-Pavg Minimum"},
    {38, "Ppeak-Pavg Maximum", "Ppeak-Pavg Maximum"},
    {39, "Frequency Accuracy", "Frequency Accuracy"},
    {40, "Frequency Accuracy Minimum", "Frequency Accuracy Minimum"},
    {41, "Frequency Accuracy Maximum", "Frequency Accuracy Maximum"},
    {42, "Frequency Offset", "Frequency Offset"},
    {43, "Frequency Offset Minimum", "Frequency Offset Minimum"},
    {44, "Frequency Offset Maximum", "Frequency Offset Maximum"},
    {45, "Frequency Drift", "Frequency Drift"},
    {46, "Frequency Drift Minimum", "Frequency Drift Minimum"},
    {47, "Frequency Drift Maximum", "Frequency Drift Maximum"},
    {48, "Initial Frequency Drift", "Initial Frequency Drift"},
    {49, "Initial Frequency Drift Minimum", "Initial Frequency Drift Minimum"},
    {50, "Initial Frequency Drift Maximum", "Initial Frequency Drift Maximum"},
    {51, "Maximum Drift Rate", "Maximum Drift Rate"},
    {52, "Maximum Drift Rate Minimum", "Maximum Drift Rate Minimum"},
    {53, "Maximum Drift Rate Maximum", "Maximum Drift Rate Maximum"},
    {54, "Average Frequency Deviation", "Average Frequency Deviation"},
    {55, "Average Frequency Deviation Minimum", "Average Frequency Deviation Minimum"},
    {56, "Average Frequency Deviation Maximum", "Average Frequency Deviation Maximum"},
    {57, "Minimum Frequency Deviation", "Minimum Frequency Deviation"},
    {58, "Minimum Frequency Deviation Minimum", "Minimum Frequency Deviation Minimum"},
    {59, "Minimum Frequency Deviation Maximum", "Minimum Frequency Deviation Maximum"},
    {60, "Maximum Frequency Deviation", "Maximum Frequency Deviation"},
    {61, "Maximum Frequency Deviation Minimum", "Maximum Frequency Deviation Minimum"},
    {62, "Maximum Frequency Deviation Maximum", "Maximum Frequency Deviation Maximum"},
    {IDS_POWER_CHART, "Power Graphic%s", "Leistungs Grafik%s"},
    {IDS_MODULATION_CHART, "Modulation Graphic%s", "Modulations Grafik%s"},
    {IDS_SCAN_CHART, " Graphic%s", " Grafik%s"},
    {IDS_CHART_MODE_SINGLE, "Mode: single Channel, displayed Channel: %02d, Startpoint at bit: %3.0f, Span: %s slot(s)",
     "Modus: einzelner Kanal, angezeigter Kanal: %02d, Startpunkt bei Bit: %3.0f, Weite: %s Slot(s)"},
    {IDS_CHART_MODE_SCAN, "Mode: Channelscan, Start Channel: %02d,  Stop Channel: %02d, Average: blue, Min: green, Max: red",
     "Modus: Kanalscan, Startkanal: %02d,  Stopkanal: %02d, Durchschnitt: blau, Min: grün, Max: rot"},
    {IDS_BURSTS_RANGE, "The Bursts must be in the range 1 to 999!", "Die Bursts müssen im Bereich von 1 bis 999 liegen!"},
    {IDS_PAYLOAD_RANGE, "The Payload length must be in the range 1 to 255!",
     "Die Payload Länge muss im Bereich von 1 bis 255 liegen!"},
};
// Argument order differs between similar patterns: IDS_EXTREME_AT takes the channel and then the
// statistic, IDS_CHANNEL_ROW the statistic and then the channel, so exchanging them would make %s
// read an integer. The scan suffixes bring their own comma and space: channels 0 to 39 with the
// overview suffix give "Channelscan: from Ch. 00 to Ch. 39, overview". Id 0 must stay unused,
// since TextOf turns it into an empty text and SettingsUsable takes it as "nothing refused".
// Limits quoted in the refusal texts are plain wording, so a changed range check needs both
// languages edited too.
TV_STRING_TABLE(kStrings);

}  // namespace

// Stands at file scope, after the unnamed namespace that keeps the string table private to this
// source file has closed, and states the module's version as four separate numbers, 3, 0, 0 and 1.
// The result name ids above do not follow the Quantity enumeration: 27 + 3 * MaximumDriftRate is
// 27 + 21 = 48, which is Initial Frequency Drift, while Maximum Drift Rate starts at 51. A label
// id must therefore be looked up per quantity, as the report does through TextsOf, and not
// computed from the enumeration value.
TV_MODULE_VERSION(3, 0, 0, 1);
