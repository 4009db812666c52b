// Ids of the blocking test item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace jammerresilience {

// Constant ids join the string and dialog tables to the code that looks texts and controls up by
// number. String ids run without a gap from 1 to 38, while controls have numbers of their own that
// need to be unique within the dialog. Settings that exist once per range are arrays indexed 0 to
// 3, in step with aRange.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_HEADER_SETTINGS = 4;
constexpr UINT IDS_HEADER_GENERATOR = 5;
constexpr UINT IDS_HEADER_FIRST_RUN = 6;
constexpr UINT IDS_HEADER_RANGE = 7;
constexpr UINT IDS_HEADER_SECOND_RUN = 8;
constexpr UINT IDS_HEADER_THIRD_RUN = 9;
constexpr UINT IDS_INTERFERER = 10;
constexpr UINT IDS_INTERFERER_FREQUENCY = 11;
constexpr UINT IDS_SECOND_RUN_ENTRY = 12;
constexpr UINT IDS_THIRD_RUN_ENTRY = 13;
constexpr UINT IDS_PROGRESS_FIRST = 14;
constexpr UINT IDS_PROGRESS_SECOND = 15;
constexpr UINT IDS_PROGRESS_THIRD = 16;
constexpr UINT IDS_BER = 17;
constexpr UINT IDS_REFER_SECOND = 18;
constexpr UINT IDS_REFER_THIRD = 19;
constexpr UINT IDS_NONE_DETECTED = 20;
constexpr UINT IDS_ONE_DETECTED = 21;
constexpr UINT IDS_SOME_DETECTED = 22;
constexpr UINT IDS_TOO_MANY_DETECTED = 23;
constexpr UINT IDS_FREQUENCY = 24;
constexpr UINT IDS_FREQUENCIES = 25;
// A base to which the packet type's index is added, so 26 to 28 are taken: DH5 is 26 + 2. A fourth
// type would collide with IDS_PATTERN_FIRST unless the later ids move up.
constexpr UINT IDS_PACKET_FIRST = 26;    // DH1, DH3, DH5
// Takes 29 and 30 in the same way, which is why IDS_ON is 31.
constexpr UINT IDS_PATTERN_FIRST = 29;   // SPRS, DPRS
constexpr UINT IDS_ON = 31;
constexpr UINT IDS_OFF = 32;
constexpr UINT IDS_NO_RANGE = 33;
constexpr UINT IDS_FREQUENCY_BOUNDS = 34;
constexpr UINT IDS_START_ABOVE_STOP = 35;
constexpr UINT IDS_EXCEPTIONS_RANGE = 36;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 37;
constexpr UINT IDS_SECOND_RUN_LOST = 38;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_PATTERN_TYPE = 7006;
constexpr int IDC_LOOPBACK_DELAY = 1000;
constexpr int IDC_WHITENING = 1001;
constexpr int IDC_REF_SENSITIVITY = 7011;
constexpr int IDC_WANTED_LEVEL = 7014;
constexpr int IDC_TX_FREQUENCY = 7007;
constexpr int IDC_RX_FREQUENCY = 7008;
constexpr int IDC_PACKETS_1ST = 3001;
constexpr int IDC_BITS_1ST = 3000;
constexpr int IDC_PACKETS_2ND = 3003;
constexpr int IDC_BITS_2ND = 3002;
constexpr int IDC_BER_LIMIT = 3004;
constexpr int IDC_EXCEPTIONS_2ND = 3005;
constexpr int IDC_EXCEPTIONS_3RD = 3006;
constexpr int IDC_EARLY_EXIT = 1002;
constexpr int IDC_DEVICE_NAME = 7015;
constexpr int IDC_EXTERNAL_SYNC = 1003;
constexpr int IDC_LEVEL_3RD = 3007;
constexpr int IDC_DESCRIPTION = 9019;
// Per range 1 to 4: the check box, start, stop, the levels of the first and
// second runs and the path loss.
constexpr int IDC_RANGE[4] = {1004, 1005, 1006, 1007};
// The start and stop ids are unevenly spaced, so take them from the arrays and do not compute them
// from the first.
constexpr int IDC_START[4] = {7012, 7017, 7019, 7023};
constexpr int IDC_STOP[4] = {7013, 7018, 7021, 7024};
constexpr int IDC_LEVEL_1[4] = {3008, 3011, 3014, 3017};
constexpr int IDC_LEVEL_2[4] = {3009, 3012, 3015, 3018};
constexpr int IDC_PATHLOSS[4] = {3010, 3013, 3016, 3019};

}  // namespace jammerresilience
