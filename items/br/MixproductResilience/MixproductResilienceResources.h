// Ids of the intermodulation test item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace mixproductresilience {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_GENERATOR_ERROR = 5;
constexpr UINT IDS_INTERFERERS = 10;
constexpr UINT IDS_CHANNEL = 11;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
// The report adds the packet type index 0 to 2 to this id, so 32 to 34 belong to the packet names
// and must stay consecutive.
constexpr UINT IDS_PACKET_FIRST = 32;    // DH1, DH3, DH5
constexpr UINT IDS_ON = 36;
constexpr UINT IDS_OFF = 37;
constexpr UINT IDS_BER = 56;
constexpr UINT IDS_SPRS = 58;
constexpr UINT IDS_HEADER_TEST_MODE = 59;
// Not next to IDS_SPRS, so the pattern's text is picked by comparison and not by adding the index.
constexpr UINT IDS_DPRS = 60;
constexpr UINT IDS_HEADER_LEVELS = 61;
constexpr UINT IDS_HEADER_GENERATOR_1 = 62;
constexpr UINT IDS_HEADER_GENERATOR_2 = 63;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_PATTERN_TYPE = 7006;
constexpr int IDC_LOOPBACK_DELAY = 3003;
constexpr int IDC_WHITENING = 3005;
constexpr int IDC_REF_SENSITIVITY = 7011;
// Indexed by channel pair, as is IDC_RX_FREQUENCY. The dialog runs over both up to
// kMixproductPairs, so a further pair needs an id in each array and its own controls in the
// template.
constexpr int IDC_TX_FREQUENCY[3] = {7007, 7009, 7013};
constexpr int IDC_RX_FREQUENCY[3] = {7008, 7010, 7014};
constexpr int IDC_DISTANCE = 7004;
constexpr int IDC_DEVICE_NAME_1 = 7015;
constexpr int IDC_GENERATOR_LEVEL_1 = 3009;
constexpr int IDC_PATHLOSS_1 = 3001;
constexpr int IDC_ENABLE_DEVICE_2 = 3007;
constexpr int IDC_DEVICE_NAME_2 = 7016;
constexpr int IDC_GENERATOR_LEVEL_2 = 3010;
constexpr int IDC_PATHLOSS_2 = 3008;
constexpr int IDC_EXTERNAL_SYNC = 3006;
constexpr int IDC_BER_LIMIT = 3000;
constexpr int IDC_PACKETS = 3002;
constexpr int IDC_BITS = 3004;
constexpr int IDC_DESCRIPTION = 9019;

}  // namespace mixproductresilience
