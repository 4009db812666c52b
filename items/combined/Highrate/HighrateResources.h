// Ids of the EDR test set's strings, dialogs and controls.
#pragma once

#include "items/combined/ScanCurves/TestSetIds.h"
#include "platform/wintypes.h"

namespace highrate {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 5;
constexpr UINT IDS_OPTION_MISSING = 6;
constexpr UINT IDS_CHANNELS_REFUSED = 120;
// The strings and controls it has alike with the basic-rate test set.
using namespace combined::testsetids;

// The report's header lines.
constexpr UINT IDS_HEADER_LEVEL = 38;
constexpr UINT IDS_HEADER_TX_RX = 24;          // single frequency, loopback, no scan
constexpr UINT IDS_HEADER_PACKET = 70;
constexpr UINT IDS_HEADER_TX = 75;             // single frequency, TX test, no scan
constexpr UINT IDS_HEADER_RX = 74;             // single frequency, loopback, scan
// Setting texts.
constexpr UINT IDS_PACKET_FIRST = 32;          // 2-DH1 .. 3-DH5
// Statistics: their word and the detail line of a channel.
constexpr UINT IDS_STATISTIC_FIRST = 43;       // Average, Minimum, Maximum
constexpr UINT IDS_DETAIL_FIRST = 51;          // "Average, Channel: %i" ..
constexpr UINT IDS_SUMMARY_CHANNEL = 92;
// Charts.
constexpr UINT IDS_POWER_CHART = 46;
constexpr UINT IDS_MODULATION_CHART = 69;
constexpr UINT IDS_SCAN_CHANNELS = 48;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr UINT IDD_LIMITS = 9001;
constexpr UINT IDD_PATTERN = 9002;

// The configuration dialog's own controls.
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_START_LABEL = 1000;
constexpr int IDC_STOP_LABEL = 1001;
constexpr int IDC_RELATIVE_POWER = 9005;
constexpr int IDC_GFSK_POWER = 9006;
constexpr int IDC_DPSK_POWER = 9007;
constexpr int IDC_GUARD_TIME = 9014;
constexpr int IDC_CFS_OMEGA_I = 9011;
constexpr int IDC_CFS_OMEGA_IO = 9008;
constexpr int IDC_CFS_OMEGA_O = 9013;
constexpr int IDC_RMS_DEVM = 9010;
constexpr int IDC_PEAK_DEVM = 9012;

// The limit dialog's controls.
constexpr int IDC_RELATIVE_POWER_LOW = 9036;
constexpr int IDC_RELATIVE_POWER_HIGH = 9037;
constexpr int IDC_GUARD_TIME_LOW = 9043;
constexpr int IDC_GUARD_TIME_HIGH = 9045;
constexpr int IDC_CFS_OMEGA_I_LOW = 9038;
constexpr int IDC_CFS_OMEGA_I_HIGH = 9039;
constexpr int IDC_CFS_OMEGA_IO_LOW = 9040;
constexpr int IDC_CFS_OMEGA_IO_HIGH = 9041;
constexpr int IDC_CFS_OMEGA_O_LOW = 9042;
constexpr int IDC_CFS_OMEGA_O_HIGH = 9044;
constexpr int IDC_PI4_RMS_DEVM = 9046;
constexpr int IDC_PI4_PEAK_DEVM = 9047;
constexpr int IDC_8DPSK_RMS_DEVM = 9052;
constexpr int IDC_8DPSK_PEAK_DEVM = 9054;
constexpr int IDC_POWER_START = 9053;
constexpr int IDC_POWER_SPAN = 2006;
constexpr int IDC_MODULATION_START = 2004;
constexpr int IDC_MODULATION_SPAN = 7005;

}  // namespace highrate
