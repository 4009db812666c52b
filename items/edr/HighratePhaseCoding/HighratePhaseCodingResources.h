// Ids of the differential phase encoding item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace phasecoding {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
// Each item numbers its strings for itself: this message is 6 here but 4 in levelratio, so ids
// can't be carried over between items.
constexpr UINT IDS_OPTION_MISSING = 6;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER_SETTINGS = 24;
constexpr UINT IDS_HEADER_BURSTS = 25;
constexpr UINT IDS_HOPPING_EUROPE = 26;
constexpr UINT IDS_HOPPING_SINGLE = 31;
// Shown together with the packet type's name, so the text itself names none.
constexpr UINT IDS_SHARE = 60;
constexpr UINT IDS_BER = 61;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
// The control ids tie the template's entries to DoDataExchange and must stay distinct within the
// dialog.
constexpr int IDC_HOPPING = 7002;
// Packet-type check boxes by packet index.
constexpr int IDC_SELECTED[6] = {4003, 4002, 4000, 4005, 4004, 4001};
constexpr int IDC_TX_FREQUENCY = 7007;
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_SHARE_SHOWN = 4007;
constexpr int IDC_BER_SHOWN = 4006;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_SHARE_LIMIT = 9036;
constexpr int IDC_DESCRIPTION = 9019;

}  // namespace phasecoding
