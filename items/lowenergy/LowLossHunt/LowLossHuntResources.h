// Ids of the low-energy PER search's strings, dialogs and controls.
#pragma once

#include "platform/wintypes.h"

namespace lowlosshunt {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_DIRTY_OFF = 3;
constexpr UINT IDS_DIRTY_SINGLE = 4;
constexpr UINT IDS_DIRTY_TABLE = 5;
constexpr UINT IDS_SCAN_OVERVIEW = 6;
constexpr UINT IDS_SCAN_DETAILED = 7;
constexpr UINT IDS_HEADER = 10;
constexpr UINT IDS_RX_LEVEL = 12;
constexpr UINT IDS_PER = 13;
constexpr UINT IDS_TEST_COUNT = 14;
constexpr UINT IDS_COUNT_SUFFIX = 15;
constexpr UINT IDS_AVERAGE_STEPS = 16;
constexpr UINT IDS_STEPS_TOTAL = 17;
constexpr UINT IDS_SINGLE_CHANNEL = 18;
constexpr UINT IDS_SCAN_CHANNELS = 19;
constexpr UINT IDS_CHANNEL_ROW = 20;
constexpr UINT IDS_AT_CHANNEL = 21;
constexpr UINT IDS_LEVEL_MINIMUM = 22;
constexpr UINT IDS_LEVEL_MAXIMUM = 23;
constexpr UINT IDS_ATTENUATION_QUESTION = 24;
constexpr UINT IDS_LEVEL_BELOW = 25;
constexpr UINT IDS_ATTENUATION_HINT = 26;
constexpr UINT IDS_START_LEVEL_TOO_HIGH = 27;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 28;
constexpr UINT IDS_CHART_TITLE = 29;
constexpr UINT IDS_FIRMWARE = 30;
// The dialog's refusal of a scan whose last channel lies below its first.
constexpr UINT IDS_STOP_BELOW_START = 31;
// A search that reached its bound without a PER inside the window, as its
// message and failed line name it: what it took (the measurements, the last
// level and its PER) without what it waited for (the window's ends, the
// channel).
constexpr UINT IDS_SEARCH_AWAITED = 32;
constexpr UINT IDS_SEARCH_SPENT = 33;
constexpr UINT IDS_SEARCH_GAVE_UP = 34;

constexpr UINT IDD_CONFIGURATION = 6002;
constexpr UINT IDD_SINGLE_VALUES = 6003;
constexpr int IDC_SINGLE_VALUES = 1001;
constexpr int IDC_SINGLE_CHANNEL = 1002;
constexpr int IDC_CHANNEL_SCAN = 1003;
constexpr int IDC_RX_CHANNEL = 1004;
constexpr int IDC_CHANNEL_START = 1005;
constexpr int IDC_CHANNEL_STOP = 1006;
constexpr int IDC_DETAILED_VALUES = 1007;
constexpr int IDC_PAYLOAD_LENGTH = 6007;
constexpr int IDC_LIMIT_PER = 6008;
constexpr int IDC_THRESHOLD = 6009;
constexpr int IDC_TC_NAME = 6010;
constexpr int IDC_SHOW_TESTCOUNT = 6011;
constexpr int IDC_ATTENUATION_HINT = 6012;
constexpr int IDC_SHOW_GRAPHIC = 6013;
constexpr int IDC_SKIP_TEST = 6017;
constexpr int IDC_PAYLOAD_PATTERN = 7003;
constexpr int IDC_DIRTY_TRANS = 7004;
constexpr int IDC_RX_LEVEL = 7011;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_BURSTS = 9043;
// The labels the radio buttons enable with their fields.
constexpr int IDC_RX_CHANNEL_LABEL = 1008;
constexpr int IDC_CHANNEL_START_LABEL = 1009;
constexpr int IDC_CHANNEL_STOP_LABEL = 1010;

}  // namespace lowlosshunt
