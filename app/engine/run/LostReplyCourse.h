// What a run does with a step whose reply is lost: the device did not
// answer in time, the item's walk never got the answer it waits for, its
// serial line failed, or the read failed. The sequencer follows this rule,
// and so does every other runner of steps, so that what a test sees an item
// do on a lost reply is what the program does.
#pragma once

class SubModuleLink;

enum class AfterLostReply {
    // Without "Jump To Wrapup": the step is sent again on resuming, so
    // nothing is counted.
    Pause,
    // The run goes on at the end item.
    EndItem,
    // The reply was lost inside the end item: its device has gone for good.
    // The end item goes on without it: this step is judged with no reply,
    // and nothing more is sent to that channel.
    EndItemWithoutDevice,
};

struct LostReplyCourse {
    // The item counts one failed result, and its report gets a failed line
    // that says why: a DUT that was never measured must not pass, nor fail
    // without a word. The end item gets it only when the run came there
    // without a lost reply; otherwise the item that lost one holds the cause.
    bool itemFails = false;
    AfterLostReply next = AfterLostReply::Pause;
};

// jumpToWrapup: the run's setting; inEndItem: the step is one of an end
// item ("Test End", "Extended Test End"); lostBefore: the run came to the
// end item because an earlier reply was lost.
LostReplyCourse LostReplyCourseFor(bool jumpToWrapup, bool inEndItem, bool lostBefore);

// The link after a lost reply, made ready for what comes next: the failed
// result counted, the step's commands, LE request and walk given up (a walk
// starts afresh when its step is sent again); on the way to the end item
// also the replies, and the item left at its first step unfinished, so that
// the runner's jump starts the end item there. The runner makes the failure
// note before (the step's commands name what was lost) and jumps after.
void TakeLostReply(SubModuleLink& link, const LostReplyCourse& course);
