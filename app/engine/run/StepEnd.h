// The end of a step: what the finished flag, the step action and the jump
// target make of the step just evaluated, the stop-on-failure rule, the
// jump to the end item and the searches behind jumps. The sequencer carries
// out every step's end through these, and so does every other runner of
// steps, so that the course a test sees an item take is the program's.
// They work on the link and on the run's items: their names and
// measurement blocks.
#pragma once

#include "platform/cstring.h"

class SubModuleLink;

namespace stepend {

// The items of a run, as the end of a step sees them.
class RunItems {
public:
    virtual int Count() const = 0;
    virtual CString Name(int item) const = 0;
    // A jump back goes over the item again: its results are cleared (the
    // measurement block zeroed, the failed line it had gone with it).
    virtual void ClearResults(int item) = 0;

protected:
    ~RunItems() = default;
};

// What the run does after a step.
enum class AfterStep {
    GoesOn,
    Stop,    // step action "to Test End" without "Jump To Wrapup"
    Pause,   // step action pause
};

// An end item: "Test End" or "Extended Test End".
bool IsEndItemName(const CString& name);

// Each search first refreshes the link's item count.
// The first item at or after start with that name; the item count when
// none has it.
int FindItemForward(SubModuleLink& link, const RunItems& items, const CString& name, int start);
// 1 when the first end item at or after start is "Test End", 2 when it is
// "Extended Test End", 0 when none follows.
int FindEndItem(SubModuleLink& link, const RunItems& items, int start);
// The nearest item from start down to the second one with that name, else
// the first item (the initialisation, whatever its name); the results of
// the items from there up to start (excluded) are cleared.
int FindItemBackward(SubModuleLink& link, RunItems& items, const CString& name, int start);

// Before the item's call for a step (its ExecuteTest): the step begins
// without a refusal (kitbase::BeginStepWithoutRefusal), a refusal's box says
// whether it ends the run (without "Jump To Wrapup"), and an item that
// begins (its first step) has named no closing step yet.
void BeginItemStep(SubModuleLink& link, bool jumpToWrapup);

// Continues at the first end item at or after the current item (past the
// last item when none follows). A jump that lands on another item starts
// it afresh: at its first step, without the replies of the item it came
// from.
void JumpToEndItem(SubModuleLink& link, const RunItems& items);

// The stop-on-failure rule ("Stop tests, if one test item fails"), after
// an evaluation: once the run has counted a failed result, with "Jump To
// Wrapup" the item ends and the run goes on at the end item (an end item
// itself is not redirected); without it the run stops after the step. True
// when the run stops.
bool StopOnFailure(SubModuleLink& link, const RunItems& items, bool jumpToWrapup);

// The bookkeeping at the end of an evaluated step: the command lists
// emptied (and the replies once the item is done), the next step or item,
// a jump, and what step actions "to Test End" and pause make of the run.
AfterStep FinishStep(SubModuleLink& link, RunItems& items, bool jumpToWrapup);

}  // namespace stepend
