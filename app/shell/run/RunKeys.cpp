#include "app/shell/run/RunKeys.h"

#include <utility>

#include <wx/defs.h>

#include "app/engine/run/RunStatus.h"
#include "app/engine/run/RunStatusCell.h"
#include "app/shell/run/RunControl.h"
#include "app/shell/run/RunQuestions.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/toolkit/ShellStrings.h"

namespace {

struct RunKey {
    int keyCode;
    UINT command;
};

// With Ctrl, and nothing else held.
constexpr RunKey kRunKeys[] = {
    {WXK_F1, ID_RUN_START},
    {WXK_F2, ID_RUN_STOP},
    {WXK_F3, ID_RUN_PAUSE},
    {WXK_F4, ID_RUN_STEP},
};

}  // namespace

RunKeys::RunKeys(RunControl& control, RunQuestions& questions, const RunStatusCell& status,
                 std::function<void(UINT)> choose, std::function<void()> told)
    : m_control(control), m_questions(questions), m_status(status), m_choose(std::move(choose)),
      m_told(std::move(told)) {}

UINT RunKeys::CommandOf(int keyCode, int modifiers) {
    if (modifiers != wxMOD_CONTROL) return 0;
    for (const RunKey& key : kRunKeys)
        if (key.keyCode == keyCode) return key.command;
    return 0;
}

bool RunKeys::Press(int keyCode, int modifiers) {
    const UINT command = CommandOf(keyCode, modifiers);
    if (command == 0) return false;
    if (!m_questions.Standing()) {
        if (m_choose) m_choose(command);
        return true;
    }
    // Behind a question: Stop and Pause only, to a run under way (never to
    // a Start still asking what to run).
    if (!m_control.ReachesRun(command)) return true;
    UINT note = shellstr::IDS_KEY_STOPS_AFTER_QUESTION;
    if (command == ID_RUN_STOP) {
        m_control.OnRunStop();
    } else {
        // A Pause resumes a run that is paused, or asked to pause, already.
        const int before = m_status;
        m_control.OnRunPause();
        note = before == RUN_RUNNING ? shellstr::IDS_KEY_PAUSES_AFTER_QUESTION
                                     : shellstr::IDS_KEY_GOES_ON_AFTER_QUESTION;
    }
    m_questions.Hold(note);
    if (m_told) m_told();
    return true;
}
