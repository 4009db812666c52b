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
    // The item goes on at its closing step, which puts the tester and the
    // generators back (its walk ran out to it, or it had named it before the
    // reply was lost); once the item has ended, the run goes on at the end
    // item.
    ClosingStep,
    // Without "Jump To Wrapup", after a walk that met a bound of the item's
    // own (sent again, it would only meet it again): the run pauses before
    // the item's closing step, and resuming goes on with it.
    PauseBeforeClosingStep,
};

// What the item made of a walk that ran out.
enum class WalkEnd {
    // No walk ran out (a reply was lost), or the item names no closing step.
    None,
    // The item goes on at its closing step; the walk, bounded by time, can
    // be tried afresh.
    ClosingStep,
    // The same after a walk bounded by the item itself (its table full),
    // which cannot.
    ClosingStepOnly,
};

// Where the item stands with its closing step (the link's m_nClosingStep,
// kitbase::ItemFrameBase::ClosingStepFrom).
enum class ItemClosing {
    // It has named none (or it is an end item).
    None,
    // It has named one and not reached it: what ends it early goes on there.
    Named,
    // It runs its closing step in its own course: what ends it now ends it.
    Closing,
    // It runs its closing step because something ended it early: what ends
    // it now ends the closing, and the first cause stays the one counted.
    ClosingAfterFault,
};

struct LostReplyCourse {
    // The item counts one failed result, and its report gets a failed line
    // that says why: a DUT that was never measured must not pass, nor fail
    // without a word. The end item gets it only when the run came there
    // without a lost reply; otherwise the item that lost one holds the cause.
    bool itemFails = false;
    AfterLostReply next = AfterLostReply::Pause;
};

// How the sending of a step was refused (its device could not be reached):
// before anything went out (no port of the device's name, its port
// switched off or not opening), or at a write that failed, which the
// device may have taken in part.
enum class SendRefusal { None, Unreachable, WriteFailed };

// jumpToWrapup: the run's setting; inEndItem: the step is one of an end
// item ("Test End", "Extended Test End"); lostBefore: the run came to the
// end item because an earlier reply was lost; walk: what the item made of
// the walk that ran out; closing: where the item stands with its closing
// step. A walk in the end item takes the course of any reply lost there.
// With "Jump To Wrapup", an item that has named its closing step goes on
// there after any lost reply or walk that ran out, and one in its closing
// goes on at the end item; without it the closing step changes nothing.
LostReplyCourse LostReplyCourseFor(bool jumpToWrapup, bool inEndItem, bool lostBefore, WalkEnd walk = WalkEnd::None,
                                   ItemClosing closing = ItemClosing::None);

// The link after a lost reply, made ready for what comes next: the failed
// result counted, the step's commands, LE request and walk given up (a walk
// starts afresh when its step is sent again); on the way to the end item
// also the replies, and the item left at its first step unfinished, so that
// the runner's jump starts the end item there. On the way to the item's
// closing step the step ends as any other does. The runner makes the
// failure note before (the step's commands name what was lost) and jumps
// after.
void TakeLostReply(SubModuleLink& link, const LostReplyCourse& course);
