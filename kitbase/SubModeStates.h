// What the items that move the tester's signalling between sub modes share:
// the states that mean the tester has no call, the command word that leaves
// each sub mode the tester may report, and the time a sub-mode change is
// watched for.
#pragma once

#include "platform/wintypes.h"

namespace kitbase {

// A sub-mode change the tester has not reported this long after its command
// has failed; until then its state is asked again at this interval.
constexpr DWORD kSubModeSupervisionMs = 6000;
constexpr DWORD kSubModePollMs = 250;

// The state the tester reports is read whole (ReplyWord.h).
// "SBY", "INQ" and "PAG": no call to switch the sub mode of.
bool IsWithoutCall(const char* state);

// The command word that leaves the sub mode the tester reports as `state`
// ("TEST" "STES", "SNIF" "SSN", "PARK" "SPAR", "AUD" "SAUD", "HEAD" "SHE",
// "HFR" "SHFR", "HAG" "SHAG", "HFAG" "SHF", "SINK" and "A2DP" "SSIN"); an empty text
// for any other state (a plain call, or a hold that ends by itself).
const char* LeaveCommandOf(const char* state);

// Milliseconds since `tick` (a GetTickCount value), right across a wrap of
// the tick counter.
DWORD ElapsedSince(DWORD tick);

}  // namespace kitbase
