// Ids of the low-energy report integrity item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace lowsoundness {

// A string id has to have its entry in kStrings.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_HEADER = 3;
constexpr UINT IDS_FIXED = 4;
constexpr UINT IDS_RANDOM = 5;
constexpr UINT IDS_CHANNEL_HEADER = 6;
constexpr UINT IDS_PER = 7;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 8;
constexpr UINT IDS_FIRMWARE = 18;

constexpr UINT IDD_CONFIGURATION = 6002;
// Control ids hold for this item's dialog only: 6010 is the lower PER limit here but the name box
// in lowoutputlevel, so an id must be taken from its own namespace.
constexpr int IDC_PAYLOAD_PATTERN = 6003;
constexpr int IDC_CHANNEL = 6004;
constexpr int IDC_PAYLOAD_LENGTH = 6005;
constexpr int IDC_LIMIT_PER_UPP = 6009;
constexpr int IDC_LIMIT_PER_LOW = 6010;
// OnSelChange compares against this id to notice a new choice between fixed and random.
constexpr int IDC_BURST_TYPE = 6011;
constexpr int IDC_TC_NAME = 6012;
constexpr int IDC_SKIP_TEST = 6013;
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_BURSTS = 9043;

}  // namespace lowsoundness
