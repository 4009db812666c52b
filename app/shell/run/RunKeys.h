// The run keys, Ctrl+F1 to Ctrl+F4: Start, Stop, Pause and Step of the
// Measurements menu, the same in every language. One rule says what a press
// does, wherever the keyboard focus is in the program's windows (the main
// window and its toolbar, the demo script list, the open list of the
// sequence box, a question):
// - while no question stands, the key is its menu entry: the command goes
//   to the main window as the menu sends it, and is carried out there as
//   the run's status allows;
// - while a question stands (modal: the window behind it cannot be
//   reached), Stop and Pause reach a run under way at once and are carried
//   out when the question is answered; the window says so meanwhile. Start
//   and Step do nothing there: no menu can be chosen behind a question.
#pragma once

#include <functional>

#include "platform/wintypes.h"

class RunControl;
class RunQuestions;
class RunStatusCell;

class RunKeys {
public:
    // choose hands a command to the main window as its menu does; told has
    // the window say at once what a key taken in a question does.
    RunKeys(RunControl& control, RunQuestions& questions, const RunStatusCell& status,
            std::function<void(UINT command)> choose, std::function<void()> told);

    // The command of a key (a toolkit key code, WXK_…, with the wxMOD_…
    // modifiers held), 0 when it is no run key.
    static UINT CommandOf(int keyCode, int modifiers);

    // A key pressed: true when it is a run key, which has then done what it
    // does where it was pressed (it is no other key there).
    bool Press(int keyCode, int modifiers);

private:
    RunControl& m_control;
    RunQuestions& m_questions;
    const RunStatusCell& m_status;
    std::function<void(UINT)> m_choose;
    std::function<void()> m_told;
};
