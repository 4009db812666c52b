// Ids of the call setup item's strings and of its dialogs and their controls.
#pragma once

#include "platform/wintypes.h"

namespace linkestablish {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_HEADER_MANUAL_LEVEL = 2;
constexpr UINT IDS_HEADER_AUTO_RANGING = 3;
constexpr UINT IDS_HEADER_PAGING = 6;
constexpr UINT IDS_HEADER_MESTOR_ADDRESS = 7;
constexpr UINT IDS_HOPPING_EUROPE_USA = 8;
constexpr UINT IDS_HOPPING_FRANCE = 9;
constexpr UINT IDS_CONNECTION_LABEL = 36;
constexpr UINT IDS_STATE_REFUSED = 37;
constexpr UINT IDS_NO_SIGNALLING = 38;
constexpr UINT IDS_AFTER_LOW_ENERGY = 49;
constexpr UINT IDS_DEVICE_INFORMATION = 39;
constexpr UINT IDS_REPETITION_R0 = 40;        // R1 and R2 follow
constexpr UINT IDS_SOURCE_INQUIRE = 43;
constexpr UINT IDS_SOURCE_DEFAULT = 44;
constexpr UINT IDS_SOURCE_SCANNER = 45;
constexpr UINT IDS_SOURCE_HCI = 46;
constexpr UINT IDS_INQUIRY_FAILED = 47;
constexpr UINT IDS_NO_TEST_MODE = 48;
constexpr UINT IDS_LMP_VERSION_FIRST = 50;    // versions 0 to 8
constexpr int kLastLmpVersion = 8;
constexpr UINT IDS_UNASSIGNED = 99;
constexpr UINT IDS_COMPANY_FIRST = 100;       // company identifiers 0 to 664
constexpr int kLastCompanyId = 664;
// Refusals of texts that would reach the tester's commands unchecked.
constexpr UINT IDS_BAD_PAGING_ADDRESS = 800;
constexpr UINT IDS_BAD_MESTOR_ADDRESS = 801;
constexpr UINT IDS_BAD_PIN_CODE = 802;
constexpr UINT IDS_HCI_SOURCE_WITHOUT_HCI = 803;
// What the walks wait for, as the message of one that ran out names it.
constexpr UINT IDS_WALK_HCI_ADDRESS = 900;
constexpr UINT IDS_WALK_INQUIRY_STARTED = 901;
constexpr UINT IDS_WALK_INQUIRY_OVER = 902;
constexpr UINT IDS_WALK_CONNECTION_REQUEST = 903;
// The reason of the failed connection line: no connection in the page
// time-out (%.0f ms), the tester's last state (%s).
constexpr UINT IDS_NOT_CONNECTED = 904;

// The configuration dialog and the DUT characteristics it opens.
constexpr UINT IDD_CONFIGURATION = 7011;
constexpr UINT IDD_DUT_CHARACTERISTICS = 7012;
constexpr int IDC_PICTURE = 7005;

constexpr int IDC_HOP_SCHEME = 7000;
constexpr int IDC_TX_LEVEL = 7014;
constexpr int IDC_PAGE_TIMEOUT = 7016;
constexpr int IDC_SUPERVISION_TIMEOUT = 7015;
constexpr int IDC_REPETITION_MODE = 7012;
constexpr int IDC_MESTOR_ADDRESS = 7017;
constexpr int IDC_ATTENUATION_IN = 7009;
constexpr int IDC_ATTENUATION_OUT = 7013;
constexpr int IDC_AUTO_RANGING = 1014;
constexpr int IDC_MAXIMUM_LEVEL = 7011;
constexpr int IDC_CONNECT_TESTMODE = 1011;     // radio group: "Connect" follows
constexpr int IDC_CONNECT_NORMAL = 1012;
constexpr int IDC_DUT_CHARACTERISTICS = 48;
constexpr int IDC_SOURCE_INQUIRE = 1016;       // radio group: Fixed, Scanner, HCI follow
constexpr int IDC_SOURCE_FIXED = 1017;
constexpr int IDC_SOURCE_SCANNER = 1018;
constexpr int IDC_SOURCE_HCI = 1019;
constexpr int IDC_DEVICE_TO_PAGE = 7010;
constexpr int IDC_PIN_CODE = 7018;
constexpr int IDC_HCI_ENABLE = 1020;
constexpr int IDC_HCI_RESET = 1021;
constexpr int IDC_HCI_SCAN_ENABLE = 1022;
constexpr int IDC_HCI_TESTMODE = 1023;
constexpr int IDC_HCI_ACCEPT = 1024;

// Controls of the DUT characteristics.
constexpr int IDC_SEQN_BEHAVIOUR = 1012;
constexpr int IDC_TEST_CTRL = 1013;
constexpr int IDC_OVERRIDE_POWER_CONTROL = 1014;
constexpr int IDC_RX_SETTLING = 1011;

}  // namespace linkestablish
