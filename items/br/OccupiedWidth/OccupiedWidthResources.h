// Ids of the 20 dB bandwidth item's strings, dialog and controls.
#pragma once

#include "items/br/SpectrumFrame/SpectrumFrame.h"
#include "platform/wintypes.h"

namespace occupiedwidth {

// The strings of the settings lines, which the two spectrum items have alike.
using namespace spectrum::ids;

// Numbers the item's texts and dialog controls so that code and resource tables refer to them by
// the same constants. The shared ids of spectrum::ids go into the same string table, so a new
// string id must differ from those as well as from the ones here.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 4;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_CHART_TITLE = 46;
constexpr UINT IDS_CHART_THREE_CHANNELS = 47;
constexpr UINT IDS_LOW_FREQUENCY = 56;
constexpr UINT IDS_HIGH_FREQUENCY = 57;
constexpr UINT IDS_BANDWIDTH = 58;
constexpr UINT IDS_CHART_ONE_CHANNEL = 59;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_SCENARIO = 7001;
constexpr int IDC_HOPPING = 7002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_TX_FREQUENCY_1 = 7007;
constexpr int IDC_RX_FREQUENCY_1 = 7008;
constexpr int IDC_TX_FREQUENCY_2 = 7009;
constexpr int IDC_RX_FREQUENCY_2 = 7010;
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_DETECTION_LEVEL = 7012;
// The third channel's pair does not continue the first two: 7007 + 2 * 2 would be 7011, which is
// IDC_TX_LEVEL. Look the ids up by name instead of computing them from the channel.
constexpr int IDC_TX_FREQUENCY_3 = 7013;
constexpr int IDC_RX_FREQUENCY_3 = 7014;
constexpr int IDC_LIMIT_WIDTH = 7015;
// Limit for an emission peak below 0 dBm; by the dialog's labels a peak of exactly 0 dBm belongs
// to IDC_LIMIT_WIDTH.
constexpr int IDC_LIMIT_WIDTH_2 = 7016;
constexpr int IDC_SWEEPS = 9043;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_GRAPHICS = 1003;
constexpr int IDC_SINGLE_CHANNEL = 13000;

}  // namespace occupiedwidth
