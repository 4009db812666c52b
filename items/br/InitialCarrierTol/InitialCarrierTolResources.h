// Ids of the initial carrier tolerance item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace initialcarriertol {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_TX_TEST = 9;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER_SETTINGS = 24;
constexpr UINT IDS_HEADER_PACKETS = 25;
constexpr UINT IDS_EUROPE_USA = 26;
constexpr UINT IDS_SINGLE_FREQUENCY = 31;
constexpr UINT IDS_PACKET_TYPE_FIRST = 32;   // DH1, DH3, DH5
constexpr UINT IDS_LOOPBACK = 41;
constexpr UINT IDS_TOLERANCE = 60;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PACKET_TYPE = 7003;

}  // namespace initialcarriertol
