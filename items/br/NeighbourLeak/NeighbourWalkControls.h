// The controls that the configuration dialogs of both adjacent channel power
// items have, with the same ids.
#pragma once

namespace neighbourleak {

constexpr int IDC_SCENARIO = 7001;
constexpr int IDC_HOPPING = 7002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_TX_FREQUENCY[3] = {7007, 7009, 7013};
constexpr int IDC_RX_FREQUENCY[3] = {7008, 7010, 7014};
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_LIMIT_2 = 7015;
constexpr int IDC_LIMIT_3 = 7016;
constexpr int IDC_LIMIT_EXCEPTIONS = 7018;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_GRAPHICS = 1003;
constexpr int IDC_ALL_CHANNELS = 1004;

}  // namespace neighbourleak
