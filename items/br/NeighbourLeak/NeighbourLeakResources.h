// Ids of the adjacent channel power item's strings, dialog and controls.
#pragma once

#include "items/br/NeighbourLeak/NeighbourWalkControls.h"
#include "platform/wintypes.h"

namespace neighbourleak {

// Gives the string table, the dialog template and the report one shared set of numbers. Strings
// are looked up by id, so gaps do no harm, but two strings must not share a number.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 4;
constexpr UINT IDS_TX_TEST = 9;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_CHANNEL_ROW = 11;
constexpr UINT IDS_EXCEPTION_ROW = 12;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER_SETTINGS = 24;
constexpr UINT IDS_HEADER_SWEEPS = 25;
constexpr UINT IDS_HOPPING_EUROPE = 26;
constexpr UINT IDS_HOPPING_SINGLE = 31;
// The report adds packet type 0 to 2 to this base, so 33 and 34 are taken too.
constexpr UINT IDS_PACKET_TYPE_FIRST = 32;   // DH1, DH3, DH5
constexpr UINT IDS_LOOPBACK = 41;
constexpr UINT IDS_CHART_CAPTION = 46;
constexpr UINT IDS_CHART_CHANNEL = 47;
constexpr UINT IDS_ROW_CAPTION = 56;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_SWEEP_CHOICE = 7004;
// Single names for the template's rows, taken from the arrays that the dialog code loops over, so
// both use the same ids.
constexpr int IDC_TX_FREQUENCY_1 = IDC_TX_FREQUENCY[0];
constexpr int IDC_RX_FREQUENCY_1 = IDC_RX_FREQUENCY[0];
constexpr int IDC_TX_FREQUENCY_2 = IDC_TX_FREQUENCY[1];
constexpr int IDC_RX_FREQUENCY_2 = IDC_RX_FREQUENCY[1];
constexpr int IDC_TX_FREQUENCY_3 = IDC_TX_FREQUENCY[2];
constexpr int IDC_RX_FREQUENCY_3 = IDC_RX_FREQUENCY[2];
constexpr int IDC_SWEEP_TIME = 9044;
// The other controls: NeighbourWalkControls.h.

}  // namespace neighbourleak
