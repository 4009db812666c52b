// Ids of the audio test item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace soundcheck {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_CONNECTOR_MISMATCH = 2;
constexpr UINT IDS_OPTION_MISSING = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 4;
constexpr UINT IDS_GENERATOR_ON = 5;
constexpr UINT IDS_GENERATOR_OFF = 6;
constexpr UINT IDS_ANALYSER_WITH_VARIABLE = 7;
constexpr UINT IDS_ANALYSER = 8;
constexpr UINT IDS_AC_PEAK = 9;
constexpr UINT IDS_AC_RMS = 10;
constexpr UINT IDS_DC = 11;
constexpr UINT IDS_THD_N = 12;
constexpr UINT IDS_SINAD = 13;
constexpr UINT IDS_FREQUENCY_COUNT = 14;
constexpr UINT IDS_AT_FREQUENCY = 15;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 16;
constexpr UINT IDS_WEIGHTING_FIRST = 90;       // "off", "CCITT", "C-Message", "A"
constexpr UINT IDS_FIXED_FILTER_FIRST = 100;   // the fixed band-passes 0 to 18

constexpr int kWeightings = 4;
constexpr int kFixedFilters = 19;

// The configuration dialog.
constexpr UINT IDD_CONFIGURATION = 30005;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_AUDIO_CHANNEL = 7002;
constexpr int IDC_CONNECTOR = 7003;            // entries greyed by the other settings
constexpr int IDC_GENERATOR_ACTIVE = 25000;
constexpr int IDC_LEAVE_GENERATOR = 25002;
constexpr int IDC_LEVEL_LABEL = 30008;
constexpr int IDC_GENERATOR_LEVEL = 7008;
constexpr int IDC_GENERATOR_FREQUENCY = 7013;
constexpr int IDC_ANALYZER_FREQUENCY = 7020;
constexpr int IDC_DELAY = 7021;
constexpr int IDC_SEL_AC_PEAK = 9023;
constexpr int IDC_SEL_AC_RMS = 9025;
constexpr int IDC_SEL_DC = 9016;
constexpr int IDC_SEL_THD_N = 9012;
constexpr int IDC_SEL_SINAD = 9013;
constexpr int IDC_SEL_FREQUENCY_COUNT = 9014;
constexpr int IDC_AC_PEAK_LOW = 7014;
constexpr int IDC_AC_PEAK_HIGH = 7007;
constexpr int IDC_AC_RMS_LOW = 7016;
constexpr int IDC_AC_RMS_HIGH = 7010;
constexpr int IDC_DC_LOW = 7017;
constexpr int IDC_DC_HIGH = 7012;
constexpr int IDC_LOWER_LABEL = 30006;
constexpr int IDC_UPPER_LABEL = 30007;
constexpr int IDC_FREQUENCY_COUNT_LOW = 7018;
constexpr int IDC_FREQUENCY_COUNT_HIGH = 7009;
constexpr int IDC_DISTORTION_HIGH = 7019;
constexpr int IDC_SINAD_LOW = 7022;
constexpr int IDC_AC = 30000;
constexpr int IDC_DC = 30001;
constexpr int IDC_FIXED_FILTER = 26007;        // entries greyed by the coupling
constexpr int IDC_WEIGHTING = 26004;
constexpr int IDC_VARIABLE_FILTER = 25003;
constexpr int IDC_FILTER_CENTER = 7011;
constexpr int IDC_FILTER_BANDWIDTH = 7015;
constexpr int IDC_DESCRIPTION = 9019;

// The six voltage limit edits, lower and upper of AC peak, AC RMS and DC,
// in the order of the block's limit sets.
constexpr int kVoltageLimitEdits[6] = {IDC_AC_PEAK_LOW, IDC_AC_PEAK_HIGH, IDC_AC_RMS_LOW,
                                       IDC_AC_RMS_HIGH, IDC_DC_LOW,       IDC_DC_HIGH};

}  // namespace soundcheck
