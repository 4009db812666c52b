// The order around a step's end, from its reply (or the loss of it) to the
// step's end: the item's evaluation (its demo values in demo mode), its
// refusal held, its failure note taken, a walk that ran out (on to the
// item's closing step, or the step's reply lost), the stop at the first
// failed result, the course of a lost reply (the end item judged again
// without the device it lost), and the step's end (StepEnd.h). With "Jump
// To Wrapup", whatever ends an item early that has named its closing step
// (a refusal, a lost reply, a walk that ran out, the stop at the first
// failed result, a Stop) goes on at that step first. It keeps the DUT's
// record of what each item changed and whether the device confirmed it put
// back (PutBackRecord.h), as items are left. The sequencer carries out every
// step through it, and so does every other runner of steps, so that the
// order a test sees is the program's.
#pragma once

#include "app/engine/exchange/LostReplyCourse.h"
#include "app/engine/run/PutBackRecord.h"
#include "app/engine/run/StepEnd.h"
#include "kitbase/ClosingAfterFault.h"

class SubModuleLink;

namespace stepend {

// What the evaluation asks of the runner of the steps.
class StepRunner {
public:
    virtual RunItems& Items() = 0;
    // The current item's EvaluateResult, or its DemoResult in demo mode.
    virtual void CallItem() = 0;
    // The current item's blocks, as CallItem gives them the item.
    virtual kitbase::ItemBlocks Blocks() = 0;
    // After a call of the item: its failure note (a refusal's message, why
    // a counted result failed) goes to the item's report.
    virtual void TakeFailureNote() = 0;
    // The step's reply is lost, or the item's walk ran out (walkRanOut); the
    // course says what follows. Called while the step's lists still name
    // what was lost, before the link is made ready for what follows: the
    // runner writes the item's failed line when the course fails the item,
    // and keeps what it tells the operator.
    virtual void ReplyLost(const LostReplyCourse& course, bool walkRanOut) = 0;
    // The end item goes on without the device of the step's channel.
    virtual void GiveUpDevice() = 0;

protected:
    ~StepRunner() = default;
};

// The run's settings that the course depends on.
struct StepRules {
    bool jumpToWrapup = true;
    bool stopOnFailure = false;   // "Stop tests, if one test item fails"
};

// What follows an evaluation.
enum class Evaluated {
    Judged,      // the step was judged: its end follows (EndStep)
    SentAgain,   // the reply was lost and the run pauses: resuming sends the step again
    AtEndItem,   // the reply was lost: the run goes on at the end item
};

struct Evaluation {
    Evaluated next = Evaluated::Judged;
    // The stop-on-failure rule ends the run after the step.
    bool stops = false;
};

// What the run does after a step's end.
enum class StepOutcome {
    GoesOn,
    // Step action "to Test End" without "Jump To Wrapup", or the item that
    // closed before a stop (CloseBeforeStop) has ended.
    Stop,
    Pause,             // step action pause
    PauseBeforeClose,  // the item's walk ran out: the run pauses before its closing step
};

// One per run: it keeps what the course of a lost reply needs to know of
// the steps before.
class StepEvaluation {
public:
    explicit StepEvaluation(SubModuleLink& link) : m_link(link) {}

    // A step of the current item has been prepared, before it goes out.
    void StepPrepared(StepRunner& runner);
    // The step's reply is there, or none was awaited. refusal: the item was
    // refused while the step was sent, and nothing is evaluated.
    Evaluation AfterReply(StepRunner& runner, const StepRules& rules, SendRefusal refusal = SendRefusal::None);
    // The step's reply was lost in the exchange: it is not evaluated, unless
    // the end item goes on without the device.
    Evaluation AfterLostReply(StepRunner& runner, const StepRules& rules);
    // The end of a judged step, after the end-of-sequence output the item
    // may have asked for.
    StepOutcome EndStep(StepRunner& runner, const StepRules& rules);

    // The run came to the end item because a reply was lost.
    bool ReplyLostBefore() const { return m_replyLost; }

    // A stop, with "Jump To Wrapup", between two steps: the current item
    // that has named its closing step and not ended goes on at it (or on
    // with its closing, when it is in it), with the step under way given up,
    // and true says so: the run goes on until the item has ended
    // (EndStep's Stop, or ClosedBeforeStop), and ends then. False (the run
    // ends now) for any other item, and once a stop has closed an item.
    bool CloseBeforeStop(StepRunner& runner);
    // The item that closed before a stop has ended.
    bool ClosedBeforeStop() const { return m_stopAfter == kClosedForStop; }

    // The DUT ends (the run ends): the item under way, if any, is left as
    // it stands.
    void EndOfDut() { m_putBack.ItemLeft(ItemLeaving::RunEnded); }
    // The DUT's record of what the items changed and what was put back.
    PutBackRecord& PutBack() { return m_putBack; }
    const PutBackRecord& PutBack() const { return m_putBack; }

private:
    // The item's evaluation; in a closing after a fault it judges and
    // counts nothing (kitbase/ClosingAfterFault.h).
    void CallItem(StepRunner& runner);
    bool InEndItem(StepRunner& runner) const;
    // Where the current item stands with its closing step.
    ItemClosing ClosingOf(StepRunner& runner) const;
    // The step now evaluated is the closing step the item named: from here
    // on the item is in its closing.
    void NoteClosingReached();
    // The item goes on at its closing step after something ended it early
    // (afterLoss: a lost reply or a walk that ran out); once it has ended,
    // the run goes on at the end item.
    void GoOnAtClosingStep(bool afterLoss);
    // The current item has ended, or the run has left it for the end item.
    void ItemLeft();
    // The course of a lost reply, from the failed line to the jump; true
    // when the end item goes on and judges the step without its device.
    bool LoseReply(StepRunner& runner, const LostReplyCourse& course, bool walkRanOut, Evaluation& result);

    SubModuleLink& m_link;
    PutBackRecord m_putBack;
    bool m_replyLost = false;
    // The item that runs its closing step after something ended it early,
    // on the way to the end item: once it has ended, the run goes on there.
    int m_endItemAfter = -1;
    // It was a lost reply (or a walk that ran out) that ended it.
    bool m_closingAfterLoss = false;
    // The item that has reached its closing step in its own course.
    int m_closingItem = -1;
    // The item that closes before a stop, until it has ended
    // (kClosedForStop); kNoStop while no stop has closed an item.
    static constexpr int kNoStop = -1;
    static constexpr int kClosedForStop = -2;
    int m_stopAfter = kNoStop;
    // Without "Jump To Wrapup": the run pauses before the closing step of
    // the item whose walk ran out.
    bool m_pauseBeforeClose = false;
};

}  // namespace stepend
