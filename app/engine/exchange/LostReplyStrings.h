// Ids of the program's string-table texts that say how a step's reply was
// lost: the time-out messages of the channels and the reasons of the failed
// line a lost reply adds to its item's section.
#pragma once

#include "platform/wintypes.h"

namespace lossstr {

constexpr UINT IDS_TIMEOUT_MESTOR_RS232 = 15;
constexpr UINT IDS_TIMEOUT_MESTOR_GPIB = 16;
constexpr UINT IDS_TIMEOUT_AUX_RS232 = 17;
constexpr UINT IDS_TIMEOUT_AUX1_GPIB = 18;
constexpr UINT IDS_TIMEOUT_AUX2_GPIB = 19;
// The device (%s), the port's time-out in seconds (%u) and the step's
// command (%s); the line's device, COM number and device path.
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
// The device (%s) may still hold what the item (%s) changed on it: its
// put-back was not confirmed.
constexpr UINT IDS_NOTE_SETTINGS_LEFT = 9981;
// Why a write to the Mestor's serial line failed: the line's COM number
// (%u) and device path (%s), and the time-out in seconds (%u) in which it
// did not take the command.
constexpr UINT IDS_SERIAL_WRITE_NOT_TAKEN = 9937;
// What a walk waited for when the item did not name it.
constexpr UINT IDS_WALK_AWAITED_ANSWER = 9924;

}  // namespace lossstr
