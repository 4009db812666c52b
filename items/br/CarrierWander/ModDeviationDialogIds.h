// Control ids that the configuration dialogs of the carrier drift item and
// of its twin share.
#pragma once

namespace moddeviation {

constexpr int IDC_PICTURE = 9002;
constexpr int IDC_SCENARIO = 7001;
constexpr int IDC_HOPPING_SCHEME = 7002;
constexpr int IDC_TX_FREQUENCY_1 = 7007;
constexpr int IDC_RX_FREQUENCY_1 = 7008;
constexpr int IDC_TX_FREQUENCY_2 = 7009;
constexpr int IDC_RX_FREQUENCY_2 = 7010;
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_TX_FREQUENCY_3 = 7013;
constexpr int IDC_RX_FREQUENCY_3 = 7014;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_LIMIT_LOW = 9036;   // the first (or only) row of limits
constexpr int IDC_LIMIT_UPP = 9037;

constexpr int kTxFrequencyIds[] = {IDC_TX_FREQUENCY_1, IDC_TX_FREQUENCY_2, IDC_TX_FREQUENCY_3};
constexpr int kRxFrequencyIds[] = {IDC_RX_FREQUENCY_1, IDC_RX_FREQUENCY_2, IDC_RX_FREQUENCY_3};

}  // namespace moddeviation
