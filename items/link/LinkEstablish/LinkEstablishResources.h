// Ids of the call setup item's strings.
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

}  // namespace linkestablish
