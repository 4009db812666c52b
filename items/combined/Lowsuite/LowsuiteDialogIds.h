// Ids of the low-energy test set's two configuration dialogs, their
// controls and the messages their OK checks show.
#pragma once

#include "platform/wintypes.h"

namespace lowsuite {

// Template ids and control ids are counted apart: 1002 is also IDC_SINGLE_CHANNEL, a control
// inside this very dialog.
constexpr UINT IDD_CONFIGURATION = 1002;
constexpr UINT IDD_LIMITS = 9001;

// The messages of the configuration dialog's OK checks, in their order.
constexpr UINT IDS_PAYLOAD_RANGE = 69;
// The numbers do not follow the order of the checks (69, 6, 68, 7, 8), so sorting these lines by
// value would lose the order they record.
constexpr UINT IDS_CHANNEL_RANGE = 6;
constexpr UINT IDS_BURSTS_RANGE = 68;
constexpr UINT IDS_NO_STATISTIC = 7;
constexpr UINT IDS_NO_MEASUREMENT = 8;

// Configuration dialog.
constexpr int IDC_LIMITS = 3;
constexpr int IDC_PICTURE = 1001;
// The template sets DCS_GROUP on this button alone; the scan button follows it with the next id.
constexpr int IDC_SINGLE_CHANNEL = 1002;   // first of the channel-mode radio group
constexpr int IDC_CHANNEL_SCAN = 1003;
constexpr int IDC_TX_CHANNEL = 1004;
constexpr int IDC_CHANNEL_START = 1005;
constexpr int IDC_CHANNEL_STOP = 1006;
constexpr int IDC_DETAILED_VALUES = 1007;
constexpr int IDC_BURSTS = 1008;
constexpr int IDC_AVERAGE = 1009;
constexpr int IDC_MINIMUM = 1010;
constexpr int IDC_MAXIMUM = 1011;
constexpr int IDC_NOMINAL_POWER = 1012;
constexpr int IDC_LEAKAGE_POWER = 1013;
constexpr int IDC_PEAK_POWER = 1014;
constexpr int IDC_FREQUENCY_ACCURACY = 1015;
constexpr int IDC_FREQUENCY_OFFSET = 1016;
constexpr int IDC_FREQUENCY_DRIFT = 1017;
constexpr int IDC_FREQUENCY_DEVIATION = 1018;
constexpr int IDC_DESCRIPTION = 1019;
constexpr int IDC_GRAPHICS = 1020;
constexpr int IDC_PACKET_TYPE = 1021;
constexpr int IDC_PAYLOAD_PATTERN = 1022;
constexpr int IDC_PAYLOAD_LENGTH = 1023;
constexpr int IDC_SYNC_WORD = 1024;
// Lies outside 1012..1014, the ids of the other three power boxes, so a loop over that range would
// leave this quantity out.
constexpr int IDC_PEAK_AVG_DIFF = 1025;
constexpr int IDC_POWER_ON_OFF = 1028;
constexpr int IDC_MODULATION_ON_OFF = 1029;
// These three labels have ids of their own, while the templates' other labels use kNoControlId;
// code can therefore address each one together with its edit field.
constexpr int IDC_TX_CHANNEL_LABEL = 1032;
constexpr int IDC_CHANNEL_START_LABEL = 1033;
constexpr int IDC_CHANNEL_STOP_LABEL = 1034;
constexpr int IDC_TC_NAME = 6010;
constexpr int IDC_SKIP_TEST = 6013;

// Limit and graphic settings dialog.
constexpr int IDC_MOD_START_POINT = 2004;
constexpr int IDC_POWER_SPAN = 2006;
constexpr int IDC_MOD_SPAN = 7005;
constexpr int IDC_PEAK_POW_UPP = 9025;
// The one limit without a lower partner: LowsuiteParams holds dDiffUpp but no lower bound for peak
// minus average.
constexpr int IDC_DIFF_UPP = 9026;
constexpr int IDC_MAX_DRIFT_UPP = 9027;
constexpr int IDC_AVG_FREQ_UPP = 9028;
constexpr int IDC_INIT_FREQ_DRIFT_UPP = 9029;
// Lower and upper ids keep no common distance: here the upper 9032 comes before the lower 9033,
// nominal power has the lower 9036 before the upper 9037, and average deviation has 9028 and 9045.
// Name both ids; one cannot be calculated from the other.
constexpr int IDC_LEAK_POW_UPP = 9032;
constexpr int IDC_LEAK_POW_LOW = 9033;
constexpr int IDC_PEAK_POW_LOW = 9034;
constexpr int IDC_NOM_POW_LOW = 9036;
constexpr int IDC_NOM_POW_UPP = 9037;
constexpr int IDC_FREQ_ACC_UPP = 9040;
constexpr int IDC_FREQ_ACC_LOW = 9041;
constexpr int IDC_FREQ_DRIFT_LOW = 9042;
constexpr int IDC_FREQ_OFF_LOW = 9043;
constexpr int IDC_MAX_DRIFT_LOW = 9044;
constexpr int IDC_AVG_FREQ_LOW = 9045;
constexpr int IDC_FREQ_DRIFT_UPP = 9046;
constexpr int IDC_INIT_FREQ_DRIFT_LOW = 9047;
constexpr int IDC_FREQ_OFF_UPP = 9048;
constexpr int IDC_MIN_FREQ_LOW = 9049;
constexpr int IDC_MIN_FREQ_UPP = 9050;
constexpr int IDC_MAX_FREQ_LOW = 9051;
constexpr int IDC_MAX_FREQ_UPP = 9052;
constexpr int IDC_POWER_START_POINT = 9053;

}  // namespace lowsuite
