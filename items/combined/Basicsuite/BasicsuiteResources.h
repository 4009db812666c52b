// Ids of the basic-rate test set's strings, dialogs and controls.
#pragma once

#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "items/combined/ScanCurves/TestSetIds.h"
#include "platform/wintypes.h"

namespace basicsuite {

constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 4;
constexpr UINT IDS_NAME = 22;
constexpr UINT IDS_CHANNELS_REFUSED = 120;
// The strings and controls it has alike with the EDR test set.
using namespace combined::testsetids;

// The report's header lines.
constexpr UINT IDS_HEADER_LEVEL = 35;
constexpr UINT IDS_HEADER_TX_RX = 24;          // single frequency, no scan
constexpr UINT IDS_HEADER_PACKET = 70;
constexpr UINT IDS_HEADER_RX = 74;             // single frequency, scan
constexpr UINT IDS_HEADER_TX = 75;             // single frequency, no scan, older test mode index
// Setting texts.
constexpr UINT IDS_PACKET_FIRST = 32;          // DH1, DH3, DH5
// Statistics: their word and the row text of a channel's list.
constexpr UINT IDS_STATISTIC_FIRST = 43;       // Average, Minimum, Maximum
constexpr UINT IDS_DETAIL_FIRST = 51;          // "Average, Channel: %i" ..
constexpr UINT IDS_DRIFT_RATE_DETAIL_AVERAGE = 54;
constexpr UINT IDS_DRIFT_RATE_DETAIL_MINIMUM = 105;
constexpr UINT IDS_DRIFT_RATE_DETAIL_MAXIMUM = 106;
constexpr UINT IDS_SUMMARY_CHANNEL = 92;
constexpr UINT IDS_SUMMARY_DRIFT_RATE = 98;
// Charts.
constexpr UINT IDS_POWER_CHART = 46;
constexpr UINT IDS_SCAN_CHANNELS = 48;
constexpr UINT IDS_MODULATION_CHART = 69;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr UINT IDD_LIMITS = 9001;
constexpr UINT IDD_PATTERN = 9002;

// The configuration dialog's own controls.
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_START_LABEL = 2007;
constexpr int IDC_STOP_LABEL = 2008;
// The measurement boxes, one per bit of "Selected Tests" from 0x001 up.
constexpr int IDC_TESTS[kQuantities] = {9005, 9006, 9007, 9015, 9011, 9008, 9013, 9010, 9012, 9014};

// The limit dialog's controls: lower and upper limit of each quantity in
// the order of "Selected Tests", then the graphics.
constexpr int IDC_LIMIT_LOW[kQuantities] = {9036, 9033, 9034, 9031, 9041, 9042, 9044, 9045, 9049, 9051};
constexpr int IDC_LIMIT_HIGH[kQuantities] = {9037, 9032, 9025, 9026, 9040, 9046, 9027, 9028, 9050, 9052};
constexpr int IDC_POWER_START = 9053;
constexpr int IDC_POWER_SPAN = 2006;
constexpr int IDC_MODULATION_START = 2004;
constexpr int IDC_MODULATION_SPAN = 7005;

}  // namespace basicsuite
