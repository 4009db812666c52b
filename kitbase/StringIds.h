// Ids of the texts that Kitbase loads from the program's string table (the
// program's table and Kitbase's own carry them with the same texts).
#pragma once

#include "platform/wintypes.h"

namespace kitbase {

constexpr UINT IDS_NOT_PERFORMED = 27;
constexpr UINT IDS_PASSED = 28;
constexpr UINT IDS_FAILED = 29;
constexpr UINT IDS_INVALID = 30;
constexpr UINT IDS_ANNEX = 37;
constexpr UINT IDS_NAN = 55;

// Kitbase's own table only: the refusal of an item for a reply it cannot
// use, unless the item has a message of its own.
constexpr UINT IDS_UNUSABLE_REPLY = 1001;
// The report's reason when the operator answered No to an item's question
// and the item ended without testing the DUT.
constexpr UINT IDS_DECLINED = 1002;
// What a status poll waits for, as the message of one that ran out names it.
constexpr UINT IDS_WALK_READY = 1003;
// The refusal for a part the reply holds but the item cannot use: with the
// device, the part's number and count and the query; for a reply of one
// part; without the reply, when the part is not found in it. What was
// expected fills each of them.
constexpr UINT IDS_UNUSABLE_PART = 1004;
constexpr UINT IDS_UNUSABLE_ANSWER = 1005;
constexpr UINT IDS_UNUSABLE_PART_BARE = 1006;
constexpr UINT IDS_EXPECTED_NUMBER = 1007;
constexpr UINT IDS_EXPECTED_HEX = 1008;
// The last line of a box after which the run ends without recording its DUT.
constexpr UINT IDS_RUN_ENDED_UNRECORDED = 1009;

// Payload pattern names of the LE transmitter test (program's table only).
constexpr UINT IDS_PATTERN_11110000 = 87;
constexpr UINT IDS_PATTERN_10101010 = 88;
constexpr UINT IDS_PATTERN_PRBS15 = 89;
constexpr UINT IDS_PATTERN_ALL1 = 90;
constexpr UINT IDS_PATTERN_ALL0 = 91;
constexpr UINT IDS_PATTERN_00001111 = 92;
constexpr UINT IDS_PATTERN_01010101 = 93;
constexpr UINT IDS_PATTERN_UNKNOWN = 94;
constexpr UINT IDS_PATTERN_PRBS9 = 95;

}  // namespace kitbase
