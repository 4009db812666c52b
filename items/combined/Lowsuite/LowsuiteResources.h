// Ids of the low-energy test set's strings, dialogs and controls.
#pragma once

#include "platform/wintypes.h"

namespace lowsuite {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_TOO_FEW_VALUES = 5;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 9;
constexpr UINT IDS_FIRMWARE = 70;
// A block edited by other means whose settings cannot go to the tester or
// would index past the result slots: the run refuses it, naming the field.
constexpr UINT IDS_CHANNELS_REFUSED = 120;
constexpr UINT IDS_TX_CHANNEL_REFUSED = 121;
constexpr UINT IDS_PACKET_TYPE_REFUSED = 122;
constexpr UINT IDS_PAYLOAD_LENGTH_REFUSED = 123;
constexpr UINT IDS_SYNC_WORD_REFUSED = 124;

}  // namespace lowsuite
