// The questions the window puts to the operator are modal: while one stands
// (an item's question or dialog, the box of a refusal or of a pause, the
// prompts of Start), the main window's toolbar and menus cannot be reached.
// So Stop and Pause are drawn disabled while one stands, and the run's keys
// for them (Ctrl+F2, Ctrl+F3) pressed in the question, or pressed just
// before it opened and heard by it, are given to the run control as the
// window would give them: the run takes the Stop or Pause at once and
// carries it out when the question is answered. A question that comes
// before a run is under way (Start's prompts) takes no such key: there is
// no run to stop.
#pragma once

#include <functional>

#include <wx/modalhook.h>

class RunControl;
class wxKeyEvent;

class RunQuestions : public wxModalDialogHook {
public:
    // changed: the window draws its commands afresh (a question came or went).
    RunQuestions(RunControl& control, std::function<void()> changed);
    ~RunQuestions() override;
    RunQuestions(const RunQuestions&) = delete;
    RunQuestions& operator=(const RunQuestions&) = delete;

    // A modal question or dialog stands over the window.
    bool Standing() const { return m_standing > 0; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    void OnKey(wxKeyEvent& event);

    RunControl& m_control;
    std::function<void()> m_changed;
    int m_standing = 0;
};
