#include "kitbase/SubModeStates.h"

#include "kitbase/ReplyWord.h"
#include "platform/clock.h"

namespace kitbase {
namespace {

struct LeaveWord {
    const char* state;
    const char* leave;
};
constexpr LeaveWord kLeaveWords[] = {
    {"TEST", "STES"}, {"SNIF", "SSN"}, {"PARK", "SPAR"}, {"AUD", "SAUD"},  {"HEAD", "SHE"},
    {"HFR", "SHFR"},  {"HAG", "SHAG"}, {"HFAG", "SHF"},  {"SINK", "SSIN"},
    // The A2DP sink reports itself as "A2DP" and is left like the sink it is.
    {"A2DP", "SSIN"},
};

}  // namespace

bool IsWithoutCall(const char* state) {
    return IsWholeWord(state, "SBY") || IsWholeWord(state, "INQ") || IsWholeWord(state, "PAG");
}

const char* LeaveCommandOf(const char* state) {
    if (!state) return "";
    for (const LeaveWord& w : kLeaveWords)
        if (IsWholeWord(state, w.state)) return w.leave;
    return "";
}

DWORD ElapsedSince(DWORD tick) { return platform::GetTickCount() - tick; }

}  // namespace kitbase
