// Ids of the gated adjacent channel power item's strings, dialog and controls.
#pragma once

#include "items/br/NeighbourLeak/NeighbourWalkControls.h"
#include "platform/wintypes.h"

namespace gatedneighbour {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 4;
constexpr UINT IDS_TX_TEST = 9;
constexpr UINT IDS_CHANNEL_ROW = 11;
constexpr UINT IDS_CHANNEL_HEADER = 12;
constexpr UINT IDS_NEIGHBOUR_ROW = 13;
constexpr UINT IDS_CENTRE_ROW = 15;
constexpr UINT IDS_EXCEPTION_ROW = 16;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER_SETTINGS = 24;
constexpr UINT IDS_HEADER_SWEEPS = 25;
constexpr UINT IDS_HOPPING_EUROPE = 26;
constexpr UINT IDS_HOPPING_SINGLE = 31;
constexpr UINT IDS_LOOPBACK = 41;
constexpr UINT IDS_CHART_CAPTION = 46;
constexpr UINT IDS_CHART_CHANNEL = 47;
constexpr UINT IDS_ACP = 56;
constexpr UINT IDS_SWEEP_CHANNELS_REFUSED = 57;
// The channel's header and chart caption when its reference power is "NAN".
constexpr UINT IDS_CHANNEL_HEADER_NAN = 58;
constexpr UINT IDS_CHART_CHANNEL_NAN = 59;
// The same when the run never measured it.
constexpr UINT IDS_CHANNEL_HEADER_UNMEASURED = 60;
constexpr UINT IDS_CHART_CHANNEL_UNMEASURED = 61;
// The report texts of the packet types, by packet index (3-DH5 before 3-DH3).
constexpr UINT IDS_PACKET[6] = {32, 33, 34, 35, 37, 36};

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_LIMIT_1 = 7017;
// The controls the adjacent channel power items' dialogs share.
using neighbourleak::IDC_ALL_CHANNELS;
using neighbourleak::IDC_BURSTS;
using neighbourleak::IDC_DESCRIPTION;
using neighbourleak::IDC_GRAPHICS;
using neighbourleak::IDC_HOPPING;
using neighbourleak::IDC_LIMIT_2;
using neighbourleak::IDC_LIMIT_3;
using neighbourleak::IDC_LIMIT_EXCEPTIONS;
using neighbourleak::IDC_PACKET_TYPE;
using neighbourleak::IDC_RX_FREQUENCY;
using neighbourleak::IDC_SCENARIO;
using neighbourleak::IDC_TX_FREQUENCY;
using neighbourleak::IDC_TX_LEVEL;

}  // namespace gatedneighbour
