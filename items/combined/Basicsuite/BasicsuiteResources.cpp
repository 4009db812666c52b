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
    {IDS_CHANNELS_REFUSED,
     "The channels of this testitem must lie between 0 and 78, and the Stop Channel must not lie below the Start "
     "Channel !",
     "Die Kanäle dieses Testpunkts müssen zwischen 0 und 78 liegen, und der Stoppkanal darf nicht unter dem "
     "Startkanal liegen!"},
};
TV_STRING_TABLE(kStrings);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
