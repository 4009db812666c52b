#include "app/shell/run/RunQuestions.h"

#include <wx/dialog.h>
#include <wx/event.h>

#include "app/shell/run/RunControl.h"
#include "app/shell/toolkit/ResourceIds.h"

RunQuestions::RunQuestions(RunControl& control, std::function<void()> changed)
    : m_control(control), m_changed(std::move(changed)) {
    Register();
}

RunQuestions::~RunQuestions() { Unregister(); }

int RunQuestions::Enter(wxDialog* dialog) {
    ++m_standing;
    // Before the dialog's own handlers: the last bound is the first asked.
    if (dialog) dialog->Bind(wxEVT_CHAR_HOOK, &RunQuestions::OnKey, this);
    if (m_changed) m_changed();
    return wxID_NONE;
}

void RunQuestions::Exit(wxDialog* dialog) {
    if (dialog) dialog->Unbind(wxEVT_CHAR_HOOK, &RunQuestions::OnKey, this);
    if (m_standing > 0) --m_standing;
    if (m_changed) m_changed();
}

void RunQuestions::OnKey(wxKeyEvent& event) {
    // The keys of the Measurements menu, Ctrl and nothing else held.
    UINT command = 0;
    if (event.GetModifiers() == wxMOD_CONTROL) {
        if (event.GetKeyCode() == WXK_F2) command = ID_RUN_STOP;
        if (event.GetKeyCode() == WXK_F3) command = ID_RUN_PAUSE;
    }
    if (command == 0 || !m_control.ReachesRun(command)) {
        event.Skip();
        return;
    }
    if (command == ID_RUN_STOP)
        m_control.OnRunStop();
    else
        m_control.OnRunPause();
}
