// The low-energy test set's string table, in English and German.
#include "items/combined/Lowsuite/LowsuiteResources.h"

#include "items/lowenergy/LeCommon/LowEnergyStrings.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace lowsuite;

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
};
TV_STRING_TABLE(kStrings);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
