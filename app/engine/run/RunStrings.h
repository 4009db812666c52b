// Ids of the program's string-table texts that the run shows.
#pragma once

#include "platform/wintypes.h"

namespace runstr {

constexpr UINT IDS_ALLOCATION_ERROR = 8;          // "Error while allocating memory!"
constexpr UINT IDS_TIMEOUT_MESTOR_RS232 = 15;
constexpr UINT IDS_TIMEOUT_MESTOR_GPIB = 16;
constexpr UINT IDS_TIMEOUT_AUX_RS232 = 17;
constexpr UINT IDS_TIMEOUT_AUX1_GPIB = 18;
constexpr UINT IDS_TIMEOUT_AUX2_GPIB = 19;
constexpr UINT IDS_SEQUENCE_EMPTY = 41;
constexpr UINT IDS_NO_INITIALISATION = 42;
constexpr UINT IDS_INIT_MARK = 43;                // "Initi": what an initialisation item's name contains
constexpr UINT IDS_LE_DEVICE_ERROR = 85;
constexpr UINT IDS_LE_PROMPT_TX = 86;
constexpr UINT IDS_LE_PROMPT_END = 96;
constexpr UINT IDS_LE_PROMPT_RX = 97;
constexpr UINT IDS_LE_PROGRAM_FAILED = 98;
constexpr UINT IDS_UNTITLED = 105;
// After the message of why the device was given up in the end item: that
// it was silent there too (a time-out only), and that the run was ended.
constexpr UINT IDS_DEVICE_SILENT_AT_END = 9922;
constexpr UINT IDS_RUN_ENDED_DUT_FAILED = 9925;
// The reasons of the failed line that a lost reply adds to its item's
// section: the device (%s), the port's time-out in seconds (%u) and the
// step's command (%s); the line's device, COM number and device path.
constexpr UINT IDS_NOTE_NO_REPLY = 9926;
constexpr UINT IDS_LINE_CLOSED = 9928;
// The write of a command (%s) to the tester (%s) that failed, with the
// device's address and the driver's reason (%s).
constexpr UINT IDS_NOTE_WRITE_FAILED = 9935;
// A walk that ran out: the seconds it was given (%u), what it waited for
// (%s, in the item's words), the device, its last answer and the command
// that answer was to (%s each); without an answer only the first two.
constexpr UINT IDS_NOTE_WALK_EXPIRED = 9927;
constexpr UINT IDS_NOTE_WALK_EXPIRED_BARE = 9923;
// A walk that reached a bound of the item's own: what it took (%s, in the
// item's words: "100 readings"), then as above.
constexpr UINT IDS_NOTE_WALK_SPENT = 9985;
constexpr UINT IDS_NOTE_WALK_SPENT_BARE = 9986;
// What a walk waited for when the item did not name it.
constexpr UINT IDS_WALK_AWAITED_ANSWER = 9924;
// After the message of a lost reply that paused the run: where it waits
// (item %i of %i, its name %s, step %i) and what the run commands do then.
constexpr UINT IDS_RUN_PAUSED_HOW = 9929;
// The same after a closed line, which stays closed for the rest of the run.
constexpr UINT IDS_RUN_PAUSED_LINE_CLOSED = 9936;
// The same before the closing step (%i) of an item whose walk ran out.
constexpr UINT IDS_RUN_PAUSED_BEFORE_CLOSING = 9988;
// The run stopped at its first failed result (the report setting).
constexpr UINT IDS_STOPPED_ON_FAILURE = 9934;

}  // namespace runstr
