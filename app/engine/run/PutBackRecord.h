// The record of one DUT: each item that changed the tester or a generator,
// and whether that device confirmed that the item put back what it changed.
// Whatever ends the DUT (its end item, a Stop, a refusal or a lost reply
// with or without "Jump To Wrapup", a walk run out), its end names each item
// whose put-back is not confirmed, once, from here: no way an item or a run
// ends has a rule of its own for it. The sequencer keeps one per run (in the
// order around a step's end, StepEvaluation.h), and so does every other
// runner of steps, which tells it what the bus did.
//
// An item has changed a device once the device took a command of a step
// the item sent from the step in which it named its closing step
// (ItemFrameBase::ClosingStepFrom) on, short of its closing: a step whose
// first command the device did not take (held back by XOFF, refused on the
// bus) changed nothing. What the closing sends puts back; a device the
// item never changed is not held to it.
//
// The put-back on a device is confirmed when
// - the item's closing reached the device: a step of it to the device was
//   sent, or the closing ran to its end (or the item's own course ended it
//   without one); a closing cut short ahead of its steps to a device has
//   not put back there;
// - every command of the closing's steps to that device was taken;
// - the device answered a query written after the item's last command to
//   it: a query of the closing itself, the next item's first one, the
//   query that brings the line back in step after a lost reply, or the one
//   the runner asks at the DUT's end where nothing else did
//   (AwaitingAnswer). A device that fell silent as the put-back was written
//   confirms nothing.
// Demo mode reaches no device: the runner tells nothing of its bus there.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "kitbase/StepDevice.h"
#include "platform/cstring.h"

class SubModuleLink;

namespace stepend {

// A device an item changes: the tester, or a generator of an auxiliary
// GPIB port by the name the items give it.
struct PutBackDevice {
    // Where a step reaches it: the tester's channel, or the auxiliary GPIB
    // channel the item last wrote to it on.
    kitbase::StepDevice channel = kitbase::StepDevice::None;
    // "Mestor", or the generator's name (kitbase::StepDeviceName).
    CString name;
};

// An item whose put-back a device did not confirm.
struct PutBackUnconfirmed {
    int item = 0;
    PutBackDevice device;
    // What kept the put-back from the device, as the run told it (a
    // message of the run's: a write that failed, a line closed, silence);
    // empty where nothing did but the end of the run.
    CString cause;
};

// How the run leaves an item.
enum class ItemLeaving {
    // The item ended (its finished flag): in its closing, or in its own
    // course; refused: by a refusal in its last step.
    Ended,
    // The run left it unended: a lost reply sent the run on to the end item
    // from it, or it jumped away.
    Cut,
    // The DUT's end came while the item was under way (a Stop, a refusal or
    // a lost reply that ended or paused the run).
    RunEnded,
};

class PutBackRecord {
public:
    // ---- what the runner tells of the run ----

    // A step was prepared (the item's ExecuteTest called, its refusal held):
    // where the item stands with its closing, as the link says before the
    // step goes out. inEndItem: the step is an end item's, which names no
    // closing.
    void StepPrepared(const SubModuleLink& link, bool inEndItem);
    // The step's commands to its device went out: the first `taken` of them
    // were written (the device took them), the others not. Not called for a
    // step that never went out (a closed line, a device given up), nor for
    // one whose line sync failed before it.
    void Written(const SubModuleLink& link, kitbase::StepDevice device, int taken);
    // The device answered every query of the step; its answers confirm what
    // went before the step's last query (all of the step's writes when its
    // last command is one).
    void StepAnswered(const SubModuleLink& link, kitbase::StepDevice device);
    // The device answered a query that followed everything written to it
    // (the query that brings its line back in step, the query at the DUT's
    // end).
    void LineAnswered(const PutBackDevice& device);
    void LineAnswered(const SubModuleLink& link, kitbase::StepDevice device);
    // What kept the step, one of the item's closing, from its device: a
    // write that failed, a line closed, silence. Kept for an item that
    // changed that device.
    void NoteCause(const CString& cause);
    // The device did not answer the query at the DUT's end: why.
    void NoteUnanswered(const PutBackDevice& device, const CString& cause);
    // The run leaves the item of the last step prepared (once; later calls
    // for it change nothing). refused: the step in which it ended was
    // refused (a refusal ends an item, even one in its closing).
    void ItemLeft(ItemLeaving how, bool refused = false);

    // ---- what the record says ----

    // The item of the last step prepared has changed a device.
    bool ChangedByCurrentItem() const;
    // The devices whose put-back lacks only their answer, for the query at
    // the DUT's end: each once, in the order they were changed.
    std::vector<PutBackDevice> AwaitingAnswer() const;
    // The items whose put-back a device did not confirm, in the order they
    // changed it.
    std::vector<PutBackUnconfirmed> Unconfirmed() const;

private:
    // A device's writes counted in steps, and the last of those steps its
    // answers confirm.
    struct Line {
        PutBackDevice device;
        uint64_t written = 0;
        uint64_t answered = 0;
    };
    struct Entry {
        int item = 0;
        size_t line = 0;
        // The step, counted on the line, of the item's last command to it.
        uint64_t lastWrite = 0;
        // A step of the closing to the device was taken whole, and none of
        // it was not.
        bool closingWritten = false;
        bool closingFailed = false;
        CString cause;
    };
    // The last step prepared.
    struct Step {
        int item = -1;
        bool named = false;       // the item has named its closing step (or runs it)
        bool inClosing = false;   // the step is one of its closing
        bool meantLast = false;   // the item meant it as its last step
        kitbase::StepDevice device = kitbase::StepDevice::None;
        CString deviceName;
        bool written = true;      // its commands to a recorded device all went out
        bool left = true;         // the run has left its item
    };

    static bool Recorded(kitbase::StepDevice device);
    size_t LineOf(kitbase::StepDevice channel, const CString& name);
    const Line* FindLine(const PutBackDevice& device) const;
    Entry* FindEntry(int item, size_t line);
    bool ItemEnded(int item) const;
    // The entry's closing is done as far as the device is concerned, with
    // only its answer outstanding or given.
    bool PutBack(const Entry& entry) const;
    bool Answered(const Entry& entry) const;

    std::vector<Line> m_lines;
    std::vector<Entry> m_entries;
    // Whether each item that was left had its closing run to its end.
    std::map<int, bool> m_ended;
    Step m_step;
};

}  // namespace stepend
