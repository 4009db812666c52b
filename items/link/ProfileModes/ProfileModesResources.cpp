// The sub mode item's string table, English only: a German user sees the
// English texts.
#include "items/link/ProfileModes/ProfileModesResources.h"

#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace profilemodes;

// Each row holds an id, the English text and the German one, where null means there is none; only
// the default description has both. The placeholders are a contract with HeaderLines and
// VoiceHeader, which pass their arguments unchecked: IDS_HEADER_A2DP needs two texts and then two
// ints, in that order. A placeholder changed here must be changed there too. The widths pad with
// zeros, so 8 sub bands print as "08" and a bitpool of 35 as "035".
const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth SubMode", nullptr},
    {IDS_STATE_REFUSED, "This testitem does not support the current instrument state !", nullptr},
    {IDS_NO_OPTION, "This testitem requires an option, which was not installed on the Mestor!", nullptr},
    {IDS_NO_CALL, "The Mestor must be in call state to perform this testitem !", nullptr},
    {IDS_LEAVE_FAILED, "The previous submode could not be stopped!", nullptr},
    {IDS_ENTER_FAILED, "The choosen submode could not be entered!", nullptr},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_RESULT_LABEL, "Submode:", nullptr},
    {IDS_HEADER_VOICE, "Audio Connector Configuration: %s, Bit Stream: %s, Packet Type: %s", nullptr},
    {IDS_HEADER_A2DP, "Audio Connector Configuration: %s, Channel Mode: %s, Block Length: %02i, Sub Bands: %02i",
     nullptr},
    {IDS_HEADER_A2DP_BITPOOL, "Allocation Method: %s, Max. Bitpool: %03i", nullptr},
    {IDS_HEADER_AUDIO, "Audio Connector Configuration: %s, Air Coding: %s", nullptr},
    {IDS_HEADER_AUDIO_STREAM, "Bit Stream: %s, Packet Type: %s", nullptr},
    {IDS_HEADER_SNIFF, "Sniff Interval: %i slots, Sniff Attempt: %i slots, Sniff Timeout: %i slots", nullptr},
    {IDS_HEADER_PARK, "Beakon Interval: %i slots", nullptr},
    {IDS_HEADER_HOLD, "Hold Interval: %i slots", nullptr},
    {IDS_CALL_ACTIVE_ON, "Call Active at Startup: On", nullptr},
    {IDS_CALL_ACTIVE_OFF, "Call Active at Startup: Off", nullptr},
};
TV_STRING_TABLE(kStrings);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
