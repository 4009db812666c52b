// Ids of the low-energy receiver sensitivity item's strings, dialogs and
// controls.
#pragma once

#include "platform/wintypes.h"

namespace lowthreshold {

// Keys of the entries in kStrings; an id and its entry have to be added or removed together. The
// numbers 14 to 17 are not assigned here.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_HEADER = 3;
constexpr UINT IDS_DIRTY_OFF = 4;
constexpr UINT IDS_DIRTY_SINGLE = 5;
constexpr UINT IDS_DIRTY_TABLE = 6;
constexpr UINT IDS_CHANNEL_HEADER = 7;
constexpr UINT IDS_CORRECT_PACKETS = 8;
constexpr UINT IDS_PER = 9;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 10;
constexpr UINT IDS_ATTENUATION_QUESTION = 11;
constexpr UINT IDS_LEVEL_BELOW = 12;
constexpr UINT IDS_ATTENUATION_HINT = 13;
constexpr UINT IDS_FIRMWARE = 18;

constexpr UINT IDD_CONFIGURATION = 6001;
constexpr UINT IDD_SINGLE_VALUES = 9001;
// Control ids are int, dialog ids UINT. Within one dialog each control id must be unique.
constexpr int IDC_SINGLE_VALUES = 6000;
constexpr int IDC_PAYLOAD_PATTERN = 6003;
// The code reaches the channel edits through the kChannelEdits array and does no arithmetic on
// these ids, so they need not stay consecutive.
constexpr int IDC_CHANNEL_1 = 6004;
constexpr int IDC_CHANNEL_2 = 6005;
constexpr int IDC_CHANNEL_3 = 6006;
constexpr int IDC_LIMIT_PER = 6008;
constexpr int IDC_TC_NAME = 6010;
constexpr int IDC_ATTENUATION_HINT = 6012;
constexpr int IDC_SKIP_TEST = 6013;
constexpr int IDC_DIRTY_TRANS = 7004;
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_PAYLOAD_LENGTH = 7012;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_BURSTS = 9043;

}  // namespace lowthreshold
