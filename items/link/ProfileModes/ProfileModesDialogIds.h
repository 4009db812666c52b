// Templates and control ids of the sub mode item's configuration dialog
// and of its pages, one page for each group of sub modes.
#pragma once

#include "platform/wintypes.h"

namespace profilemodes {

constexpr UINT IDD_PROFILE_MODES = 9000;
constexpr UINT IDD_PAGE_HANDSFREE = 9004;
constexpr UINT IDD_PAGE_HEADSET = 9005;
constexpr UINT IDD_PAGE_A2DP = 9006;
constexpr UINT IDD_PAGE_AUDIO = 9007;
constexpr UINT IDD_PAGE_TEST = 9008;
constexpr UINT IDD_PAGE_SNIFF = 9009;
constexpr UINT IDD_PAGE_PARK = 9010;
constexpr UINT IDD_PAGE_HOLD = 9011;

// The dialog.
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_SUB_MODE = 7001;
constexpr int IDC_PAGE_HOLDER = 9003;
constexpr int IDC_DESCRIPTION = 9050;
constexpr int IDC_PROF_END_LABEL = 4005;
constexpr int IDC_PROF_END_DELAY = 4006;

// Handsfree page.
constexpr int IDC_HA_CONNECTOR = 9110;
constexpr int IDC_HA_BIT_STREAM = 9111;
constexpr int IDC_HA_PACKET = 9112;
constexpr int IDC_HA_CALL_ACTIVE = 9113;
constexpr int IDC_HA_ECHO = 9114;
constexpr int IDC_HA_ECHO_LABEL = 9117;
// Headset page.
constexpr int IDC_HE_CALL_ACTIVE = 9105;
constexpr int IDC_HE_CONNECTOR = 9106;
constexpr int IDC_HE_PACKET = 9108;
constexpr int IDC_HE_BIT_STREAM = 9109;
constexpr int IDC_HE_ECHO = 9115;
constexpr int IDC_HE_ECHO_LABEL = 9116;
// A2DP page.
constexpr int IDC_A2_CONNECTOR = 9123;
constexpr int IDC_A2_CHANNEL_MODE = 9124;
constexpr int IDC_A2_BLOCK_LENGTH = 9125;
constexpr int IDC_A2_SUB_BANDS = 9126;
constexpr int IDC_A2_ALLOCATION = 9127;
constexpr int IDC_A2_MAX_BITPOOL = 9128;
constexpr int IDC_A2_MIN_BITPOOL = 9129;
constexpr int IDC_A2_BITPOOL_LABEL = 9121;
constexpr int IDC_A2_BITRATE = 9130;
// Audio page.
constexpr int IDC_AU_CONNECTOR = 9118;
constexpr int IDC_AU_BIT_STREAM = 9119;
constexpr int IDC_AU_ECHO = 9120;
constexpr int IDC_AU_ECHO_LABEL = 9121;
constexpr int IDC_AU_PACKET = 9122;
constexpr int IDC_AU_AIR_CODING = 9123;
// Sniff, park and hold pages.
constexpr int IDC_BEACON_INTERVAL = 9100;
constexpr int IDC_SNIFF_INTERVAL = 9101;
constexpr int IDC_SNIFF_ATTEMPT = 9102;
constexpr int IDC_SNIFF_TIMEOUT = 9103;
constexpr int IDC_HOLD_SLOTS = 7007;
constexpr int IDC_HOLD_SECONDS = 7009;

}  // namespace profilemodes
