/*
 * Counts open modal dialogs through the toolkit's hook, so a held note outlasts nested questions
 * and is dropped when the last one closes.
 */
#include "app/shell/run/RunQuestions.h"

#include <utility>

RunQuestions::RunQuestions(std::function<void()> changed) : m_changed(std::move(changed)) { Register(); }

RunQuestions::~RunQuestions() { Unregister(); }

int RunQuestions::Enter(wxDialog*) {
    ++m_standing;
    if (m_changed) m_changed();
    // wxID_NONE lets the dialog open; another value would become its result unshown.
    return wxID_NONE;
}

void RunQuestions::Exit(wxDialog*) {
    if (m_standing > 0) --m_standing;
    // Answered: the run does what it was told.
    if (m_standing == 0) m_held = 0;
    if (m_changed) m_changed();
}
