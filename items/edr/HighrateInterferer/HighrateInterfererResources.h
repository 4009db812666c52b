// Ids of the EDR C/I item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace highrateinterferer {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
// German only, not used.
constexpr UINT IDS_NAN_STOPPED = 4;
constexpr UINT IDS_GENERATOR_ERROR = 5;
constexpr UINT IDS_OPTION_MISSING = 6;
constexpr UINT IDS_INTERFERER_LINE = 10;
constexpr UINT IDS_CHANNEL = 11;
constexpr UINT IDS_SECOND_SHOT = 12;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
// The packet types 0..5 by "Packet Type": the 3-DH3 and 3-DH5 names stand
// the other way round in the table.
constexpr UINT IDS_PACKET[6] = {32, 33, 34, 35, 37, 36};
constexpr UINT IDS_ON = 38;
constexpr UINT IDS_OFF = 39;
// The operator's message while measured channel 1, 2 or 3 runs.
constexpr UINT IDS_RUNNING[3] = {48, 49, 50};
constexpr UINT IDS_BER = 56;
constexpr UINT IDS_STATIC_PRBS = 58;
constexpr UINT IDS_HEADER_SETTINGS = 59;
constexpr UINT IDS_DYNAMIC_PRBS = 60;
constexpr UINT IDS_HEADER_LEVEL = 61;
constexpr UINT IDS_HEADER_GENERATOR = 62;
constexpr UINT IDS_NO_SPURIOUS = 63;
constexpr UINT IDS_TOO_MANY_SPURIOUS = 64;
constexpr UINT IDS_SPURIOUS_TOO_CLOSE = 65;
constexpr UINT IDS_PACKET_TYPE_UNKNOWN = 66;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_PATTERN_TYPE = 7006;
constexpr int IDC_LOOPBACK_DELAY = 3003;
constexpr int IDC_WHITENING = 3005;
constexpr int IDC_REF_SENSITIVITY = 7011;
constexpr int IDC_TX_FREQUENCY[3] = {7007, 7009, 7013};
constexpr int IDC_RX_FREQUENCY[3] = {7008, 7010, 7014};
constexpr int IDC_DEVICE_NAME = 7015;
constexpr int IDC_PATHLOSS = 3001;
constexpr int IDC_EXTERNAL_SYNC = 3008;
constexpr int IDC_SHOW_DETAILS = 3006;
constexpr int IDC_BER_LIMIT = 3000;
constexpr int IDC_PACKETS = 3002;
constexpr int IDC_NUMBER_OF_BITS = 3004;
constexpr int IDC_IMAGE_FREQUENCY = 3007;
constexpr int IDC_DESCRIPTION = 9019;

}  // namespace highrateinterferer
