// The audio test item's resources: its string table, in English only.
#include "items/audio/SoundCheck/SoundCheckResources.h"

#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace soundcheck;

const platform::StringEntry kStrings[] = {
    {IDS_NAME, "Bluetooth Audio Test", nullptr},
    {IDS_CONNECTOR_MISMATCH,
     "The selected Connector Configuration is not valid.\nPlease correct the setting or reconfigure it in\nthe "
     "previous 'Bluetooth Submode' test item.",
     nullptr},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!", nullptr},
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low !", nullptr},
    {IDS_GENERATOR_ON, "Generator Settings: RMS Level %3.*f %s, Frequency %3.1f Hz%s", nullptr},
    {IDS_GENERATOR_OFF, "Generator Settings: off", nullptr},
    {IDS_ANALYSER_WITH_VARIABLE,
     "Analyzer Setting: %s Coupled, Fixed Bandpass %s, Weighting: %s, Variable: Center %3.1f Hz, Bandwidth %3.1f Hz",
     nullptr},
    {IDS_ANALYSER, "Analyzer Setting: %s Coupled, Fixed Bandpass %s, Weighting: %s, Variable: off", nullptr},
    {IDS_AC_PEAK, "AC Voltage (Peak):", nullptr},
    {IDS_AC_RMS, "AC Voltage (RMS):", nullptr},
    {IDS_DC, "DC Voltage:", nullptr},
    {IDS_THD_N, "THD + N:", nullptr},
    {IDS_SINAD, "SINAD:", nullptr},
    {IDS_FREQUENCY_COUNT, "Frequency Count:", nullptr},
    {IDS_AT_FREQUENCY, "@ %3.0f Hz", nullptr},
    {IDS_DEFAULT_DESCRIPTION, "Enter your description here", nullptr},
    {IDS_WEIGHTING_FIRST + 0, "off", nullptr},
    {IDS_WEIGHTING_FIRST + 1, "CCITT", nullptr},
    {IDS_WEIGHTING_FIRST + 2, "C-Message", nullptr},
    {IDS_WEIGHTING_FIRST + 3, "A", nullptr},
    {IDS_FIXED_FILTER_FIRST + 0, "0 Hz to 250 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 1, "6 Hz to 250 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 2, "50 Hz to 250 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 3, "0 Hz to 3000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 4, "6 Hz to 3000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 5, "50 Hz to 3000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 6, "300 Hz to 3000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 7, "0 Hz to 4000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 8, "6 Hz to 4000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 9, "50 Hz to 4000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 10, "300 Hz to 4000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 11, "0 Hz to 15000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 12, "6 Hz to 15000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 13, "50 Hz to 15000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 14, "300 Hz to 15000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 15, "0 Hz to 21000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 16, "6 Hz to 21000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 17, "50 Hz to 21000 Hz", nullptr},
    {IDS_FIXED_FILTER_FIRST + 18, "500 Hz to 5000 Hz", nullptr},
};
TV_STRING_TABLE(kStrings);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
