#include "kitbase/Refusal.h"

#include <utility>

#include "kitbase/StringIds.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace kitbase {

namespace {

// The host's hold of run-ending boxes on this thread, if any.
thread_local RunEndingBoxHold* t_hold = nullptr;

// An untested end as a refusal: the run goes on at the end item, and the rest of
// the step judges nothing. False when nothing is to be shown or counted: the
// item had refused in this step already, or it runs its closing step after
// something ended it early, whose cause is the one reported (the refusal
// only ends the closing).
bool EndRefused(SubModuleLink& link, const char* text) {
    if (link.m_bRefused) return false;
    link.m_bRefused = 1;
    link.m_nStepAction = STEP_GOTO_TEST_END;
    if (link.m_bClosingAfterFault) {
        link.m_bFinished = 1;
        return false;
    }
    EndUntested(link, text);
    return true;
}

}  // namespace

CString RunEndedUnrecordedText() { return platform::LoadString(TV_THIS_MODULE(), IDS_RUN_ENDED_UNRECORDED); }

RunEndingBoxHold::RunEndingBoxHold() : m_previous(t_hold) { t_hold = this; }

RunEndingBoxHold::~RunEndingBoxHold() { t_hold = m_previous; }

std::vector<RunEndingBoxHold::Box> RunEndingBoxHold::Take() { return std::exchange(m_boxes, {}); }

void ShowRunEndingBox(const SubModuleLink& link, const CString& text) {
    if (t_hold) {
        t_hold->m_boxes.push_back({text, link.m_bRefusalEndsRun != 0});
        return;
    }
    const CString shown = link.m_bRefusalEndsRun ? text + "\n" + RunEndedUnrecordedText() : text;
    platform::MessageBox(shown.str(), "Telvano", platform::MB_OK);
}

void RefuseRun(SubModuleLink& link, const char* text) {
    if (EndRefused(link, text)) ShowRunEndingBox(link, text ? text : "");
}

void RefuseDeclined(SubModuleLink& link) {
    const CString reason = platform::LoadString(TV_THIS_MODULE(), IDS_DECLINED);
    if (EndRefused(link, reason) && link.m_bRefusalEndsRun) ShowRunEndingBox(link, reason);
}

void EndUntested(SubModuleLink& link, const char* reason) {
    link.m_bFinished = 1;
    ++link.m_nFailedCount;
    link.m_strFailureNote = reason ? reason : "";
    link.m_bNoteOfFailedRow = 0;
}

void NoteFailure(SubModuleLink& link, const char* reason) {
    link.m_strFailureNote = reason ? reason : "";
    link.m_bNoteOfFailedRow = 1;
}

void RefuseMarkedRow(SubModuleLink& link, const char* text) {
    if (!EndRefused(link, text)) return;
    link.m_bNoteOfFailedRow = 1;
    ShowRunEndingBox(link, text ? text : "");
}

void RefuseUnusableReply(SubModuleLink& link) {
    RefuseRun(link, platform::LoadString(TV_THIS_MODULE(), IDS_UNUSABLE_REPLY));
}

void BeginStepWithoutRefusal(SubModuleLink& link) { link.m_bRefused = 0; }

void HoldRefusal(SubModuleLink& link) {
    if (!link.m_bRefused) return;
    link.m_bFinished = 1;
    link.m_nStepAction = STEP_GOTO_TEST_END;
}

}  // namespace kitbase
