// The questions the window puts to the operator are modal: while one stands
// (an item's question or dialog, the box of a refusal or of a pause, the
// prompts of Start), the main window's toolbar and menus cannot be reached.
// So Stop and Pause are drawn disabled while one stands; their keys still
// reach a run under way (RunKeys.h), which carries them out once the
// question is answered, and what the run will do then is held here for the
// window to say while the questions stand.
#pragma once

#include <functional>

#include <wx/modalhook.h>

#include "platform/wintypes.h"

class RunQuestions : public wxModalDialogHook {
public:
    // changed: the window draws its commands afresh (a question came or went).
    explicit RunQuestions(std::function<void()> changed);
    ~RunQuestions() override;
    RunQuestions(const RunQuestions&) = delete;
    RunQuestions& operator=(const RunQuestions&) = delete;

    // A modal question or dialog stands over the window.
    bool Standing() const { return m_standing > 0; }

    // What the run does once the questions standing are answered, as a key
    // taken in them set it (a string id): the window says it until then.
    // 0 when no key was taken, and once none stands.
    void Hold(UINT note) { m_held = Standing() ? note : 0; }
    UINT Held() const { return m_held; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::function<void()> m_changed;
    int m_standing = 0;
    UINT m_held = 0;
};
