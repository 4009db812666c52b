// Ids of the EDR receiver sensitivity item's strings, dialogs and controls.
#pragma once

#include "items/br/DirtyTransmitter/DirtyTransmitterDialogs.h"
#include "platform/wintypes.h"

namespace highratethreshold {

// These ids tie the rows of kStrings to the String calls, so each must be unique among the
// strings. They need not be consecutive, since the arrays below list their members one by one.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_OPTION_MISSING = 6;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HOPPING_EUROPE = 26;
constexpr UINT IDS_HOPPING_FRANCE = 28;
constexpr UINT IDS_HOPPING_SINGLE = 31;
constexpr UINT IDS_HEADER_LEVEL = 35;
constexpr UINT IDS_ON = 36;
constexpr UINT IDS_OFF = 37;
// Dirty-transmitter modes 0..3.
constexpr UINT IDS_DIRTY_TX_MODE[4] = {38, 39, 40, 41};
constexpr UINT IDS_TABLE_HEADER = 42;
constexpr UINT IDS_TABLE_SET = 43;
constexpr UINT IDS_HEADER_TEST = 44;
constexpr UINT IDS_SINGLE_VALUES = 45;
constexpr UINT IDS_SINGLE_HEADER = 46;
// Packet types 0..5.
constexpr UINT IDS_PACKET[6] = {47, 48, 49, 50, 51, 52};
constexpr UINT IDS_BER = 56;
constexpr UINT IDS_PER = 57;
constexpr UINT IDS_STATIC_PRBS = 58;
constexpr UINT IDS_HEADER_SETTINGS = 59;
constexpr UINT IDS_DYNAMIC_PRBS = 60;
// Measurement modes 0..2.
constexpr UINT IDS_MODE[3] = {61, 62, 63};
constexpr UINT IDS_DRIFT = 74;
constexpr UINT IDS_PAIR_TITLE = 92;
constexpr UINT IDS_PAIR_TITLE_EARLY_EXIT = 93;
constexpr UINT IDS_PACKET_TYPE_UNKNOWN = 94;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr UINT IDD_SINGLE_VALUES = 9001;
constexpr UINT IDD_USER_TABLE = 9002;

// Has the same number as IDD_USER_TABLE without a clash, because controls are looked up within
// their dialog.
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_HOPPING = 7002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_PATTERN = 7006;
constexpr int IDC_LOOPBACK_DELAY = 3003;
constexpr int IDC_WHITENING = 3005;
constexpr int IDC_TX_LEVEL = 7011;
// The index is the channel pair, here and in IDC_RX_FREQUENCY. The numbers are not evenly spaced,
// so take them from the array and never compute them from the first.
constexpr int IDC_TX_FREQUENCY[3] = {7007, 7009, 7013};
constexpr int IDC_RX_FREQUENCY[3] = {7008, 7010, 7014};
// The measurement modes' radio buttons, in mode order.
constexpr int IDC_MODE[3] = {1010, 1011, 1012};
constexpr int IDC_BER = 9005;
constexpr int IDC_PER = 9006;
constexpr int IDC_SENSITIVITY_EARLY_LIMIT = 3000;
constexpr int IDC_FLOOR_EARLY_LIMIT = 3006;
constexpr int IDC_SENSITIVITY_LIMIT = 3008;
constexpr int IDC_FLOOR_LIMIT = 3009;
constexpr int IDC_MAX_INPUT_LIMIT = 3010;
constexpr int IDC_EARLY_EXIT_PACKETS = 3002;
constexpr int IDC_EARLY_EXIT_BITS = 3004;
constexpr int IDC_PACKETS = 3018;
constexpr int IDC_BITS = 3015;
constexpr int IDC_EARLY_EXIT_TARGET = 3019;
constexpr int IDC_TOTAL_TARGET = 3020;
constexpr int IDC_DIRTY_TX = 7004;
// Lies close to IDOK (1) and IDCANCEL (2), which the same dialog uses; a renumbered button must
// avoid both.
constexpr int IDC_EDIT_TABLE = 3;
constexpr int IDC_EDIT_SINGLE = 5;
constexpr int IDC_DESCRIPTION = 9019;

// The impaired-transmitter editors.
constexpr int IDC_DT_PICTURE = 7005;
constexpr int IDC_DT_DRIFT = 10000;
// Equals IDC_RX_FREQUENCY[2]. The two are in different dialogs, so a lookup must go to the right
// window.
constexpr int IDC_DT_SYMBOL_ERROR = 7014;
constexpr int IDC_DT_FREQUENCY_OFFSET = 10005;
// The first set's id lies apart from the others, so index the array instead of counting up.
constexpr int IDC_DT_SET_FREQUENCY_OFFSET[3] = {10024, 10007, 10009};
constexpr int IDC_DT_SET_SYMBOL_ERROR[3] = {10026, 7015, 7016};

constexpr dirtytx::SingleValuesIds kSingleValuesIds = {IDD_SINGLE_VALUES, IDC_DT_DRIFT, IDC_DT_SYMBOL_ERROR, 0,
                                                       IDC_DT_FREQUENCY_OFFSET};
// The id arrays are passed as pointers, which carry no length, so the 3 must agree with the size
// of both.
constexpr dirtytx::UserTableIds kUserTableIds = {IDD_USER_TABLE, IDC_DT_DRIFT, 3, IDC_DT_SET_FREQUENCY_OFFSET, nullptr,
                                                 IDC_DT_SET_SYMBOL_ERROR};

}  // namespace highratethreshold
