// A refusal during a run: the item cannot do its test (link lost, a state or
// option the tester lacks, a reply it cannot use, a stored block it cannot
// run). Its message is shown, the item ends and the run goes on to Test End
// (or stops). The refusal counts as one failed result: a DUT whose test was
// not performed never passes. The message is left in the link for the host,
// which writes it into the item's section of the report.
#pragma once

#include <vector>

#include "kitbase/SubModuleLink.h"

namespace kitbase {

// Ends the item's course as a refusal and shows text in a box that blocks
// until it is closed; when the refusal ends the run (the link's
// m_bRefusalEndsRun), the box also says that the DUT was not recorded. Once
// per step: a second refusal in the step shows and counts nothing. In a
// closing step run after something ended the item early (the link's
// m_bClosingAfterFault), a refusal ends the closing: the item is finished
// and the run goes on at the end item, with no box, no count and no note
// (the first cause stays the one reported). RefuseUnusableReply and
// RefuseDeclined follow the same rule.
void RefuseRun(SubModuleLink& link, const char* text);
// The same with Kitbase's message for a reply the item cannot use ("The
// number of return values was unexpected low !").
void RefuseUnusableReply(SubModuleLink& link);
// A refusal the operator chose by answering No to the item's question: the
// same course and count; the report says why. A box follows only when the
// refusal ends the run, to say that the DUT was not recorded.
void RefuseDeclined(SubModuleLink& link);
// "The run was ended and the DUT not recorded.": the last line of every box
// after which the run ends without recording its DUT.
CString RunEndedUnrecordedText();
// The box of an item that sends the run on to Test End: text, in a box that
// blocks until it is closed; when that ends the run (the link's
// m_bRefusalEndsRun), the box also says that the DUT was not recorded.
// While the host holds these boxes on the calling thread (RunEndingBoxHold)
// it is kept for the host instead.
void ShowRunEndingBox(const SubModuleLink& link, const CString& text);

// The host's hold of the boxes that end an item's course (ShowRunEndingBox,
// and so every refusal's): while one lives on a thread, such a box shown on
// that thread is not shown but kept, for the host to show when it chooses
// (one box of a DUT's end that says, after the refusal, what the tester may
// still hold). A hold made while another lives keeps the boxes until it
// goes.
class RunEndingBoxHold {
public:
    struct Box {
        CString text;   // the item's message alone
        bool endsRun;   // the box would say that the DUT was not recorded
    };
    RunEndingBoxHold();
    ~RunEndingBoxHold();
    RunEndingBoxHold(const RunEndingBoxHold&) = delete;
    RunEndingBoxHold& operator=(const RunEndingBoxHold&) = delete;
    // The boxes kept since the last call, in the order they came.
    std::vector<Box> Take();

private:
    friend void ShowRunEndingBox(const SubModuleLink& link, const CString& text);
    std::vector<Box> m_boxes;
    RunEndingBoxHold* m_previous;
};
// The item ends untested for a reason its own box has shown already: one
// failed result and the reason kept for the report, no further box; the run
// goes on with the next item.
void EndUntested(SubModuleLink& link, const char* reason);

// A failed result the item has counted whose own report line cannot say why
// (a verdict without a value): the reason ends the item's section, right
// under that line, which holds the failure: no second failed line. Counts
// nothing and changes nothing of the run's course.
//
// The report tells such a reason from a failed line of its own by the row
// it stands under: the item's section must end with that row, drawn as a
// verdict alone (ShowResult with three bools).
void NoteFailure(SubModuleLink& link, const char* reason);
// A refusal of an item that has marked a row of its own report failed for
// it (a call that never came up): the course, box and count of RefuseRun,
// and the message stands under that row as its reason, not as a second
// failed line for the one failure (the row as NoteFailure's).
void RefuseMarkedRow(SubModuleLink& link, const char* text);

// The host's part, around every call into an item. A step begins without a
// refusal; after the item's call a refusal made in the step stands, whatever
// the item set after it (a later step, a repeat).
void BeginStepWithoutRefusal(SubModuleLink& link);
void HoldRefusal(SubModuleLink& link);

}  // namespace kitbase
