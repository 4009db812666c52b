// Ids of the audio test item's strings.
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

}  // namespace soundcheck
