// The EDR test set's string table, in English and German.
#include "items/combined/Highrate/HighrateResources.h"

#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace highrate;

// Each entry gives the id, the English text and the German text, in this order; swapping the last
// two would swap the languages. The text of IDS_CHANNELS_REFUSED spells out the range 0 to 78 and
// the rule for Start and Stop in both languages, so it has to change together with kLastChannel
// and ChannelsUsable, which enforce that rule.
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth EDR Testset", "Bluetooth EDR Testset"},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !",
     "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand"},
    {IDS_CONNECTION_LOST, "Bluetooth connection lost!", "Bluetooth-Verbindung verloren!"},
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low !",
     "The number of return values was unexpected low !"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_CHANNELS_REFUSED,
     "The channels of this testitem must lie between 0 and 78, and the Stop Channel must not lie below the Start "
     "Channel !",
     "Die Kanäle dieses Testpunkts müssen zwischen 0 und 78 liegen, und der Stoppkanal darf nicht unter dem "
     "Startkanal liegen!"},
};
TV_STRING_TABLE(kStrings);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
