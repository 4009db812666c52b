// Ids of the carrier frequency stability and modulation accuracy item's
// strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace carrieraccuracy {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_OPTION_MISSING = 6;
constexpr UINT IDS_TX_TEST = 9;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER_SETTINGS = 24;
constexpr UINT IDS_HEADER_BURSTS = 25;
constexpr UINT IDS_HOPPING_EUROPE = 26;
constexpr UINT IDS_HOPPING_SINGLE = 31;
constexpr UINT IDS_LOOPBACK = 41;
constexpr UINT IDS_DEVM_99_CAPTION = 57;
constexpr UINT IDS_OMEGA_I = 60;
constexpr UINT IDS_OMEGA_O = 61;
constexpr UINT IDS_OMEGA_IO = 62;
constexpr UINT IDS_DEVM_RMS = 63;
constexpr UINT IDS_DEVM_PEAK = 64;
constexpr UINT IDS_DEVM_99 = 65;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_SCENARIO = 7001;
constexpr int IDC_HOPPING = 7002;
// Packet-type check boxes and their length edits, by packet index.
constexpr int IDC_SELECTED[6] = {4003, 4002, 4000, 4005, 4004, 4001};
// These ids follow no formula: index 0 is 7012, but index 1 jumps to 7017. Each entry must keep
// the index of its check box in IDC_SELECTED, so 4003 goes with 7012 and 4001 with 7021.
constexpr int IDC_LENGTH[6] = {7012, 7017, 7018, 7019, 7020, 7021};
// One entry per measured channel, paired by index with IDC_RX_FREQUENCY, whose id is one higher.
// The third id cannot be computed from the first two: 7007 + 2 * 2 gives 7011, which is
// IDC_TX_LEVEL.
constexpr int IDC_TX_FREQUENCY[3] = {7007, 7009, 7013};
constexpr int IDC_RX_FREQUENCY[3] = {7008, 7010, 7014};
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_OMEGA_I_LOW = 9036;
constexpr int IDC_OMEGA_I_HIGH = 9037;
constexpr int IDC_OMEGA_IO_LOW = 9038;
constexpr int IDC_OMEGA_IO_HIGH = 9039;
constexpr int IDC_OMEGA_O_LOW = 9042;
constexpr int IDC_OMEGA_O_HIGH = 9044;
constexpr int IDC_DQPSK_RMS = 9046;
constexpr int IDC_DQPSK_PEAK = 9047;
constexpr int IDC_DQPSK_99_DEVM = 9048;
constexpr int IDC_DQPSK_99_THRESHOLD = 9049;
constexpr int IDC_8DPSK_RMS = 9052;
constexpr int IDC_8DPSK_PEAK = 9053;
// The 8DPSK ids have no fixed distance from the DQPSK ones: RMS and peak are 6 higher, this one
// only 2 (9048 to 9050), the threshold 5.
constexpr int IDC_8DPSK_99_DEVM = 9050;
constexpr int IDC_8DPSK_99_THRESHOLD = 9054;
constexpr int IDC_DESCRIPTION = 9019;

}  // namespace carrieraccuracy
