/*
 * Free functions give callers one process-wide way to reach the main window, forwarding each
 * request to the host installed by SetRunHost or falling back to a fixed result when there is
 * none. RecordingRunHost is a host that logs what it is asked and replies from queues filled
 * beforehand, oldest entry first. One mutex guards its logs and queues, so worker threads can call
 * it while a test reads the results. Code supplied by the test, a message handler or dialog
 * script, runs with that mutex released because it may call back into the host.
 */
#include "platform/runhost.h"

#include <atomic>
#include <cstdio>
#include <vector>

#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/strtable.h"

namespace platform {
namespace {

// Not owned: whoever installs a host keeps it alive until it is replaced and no call is still
// using it. Callers load the pointer once into a local, so the null check and the call see the
// same host even if another thread swaps it.
std::atomic<RunHost*> g_host{nullptr};

}  // namespace

int DefaultAnswer(UINT style) {
    std::vector<int> buttons;
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL: buttons = {IDOK, IDCANCEL}; break;
        case MB_YESNO: buttons = {IDYES, IDNO}; break;
        case MB_YESNOCANCEL: buttons = {IDYES, IDNO, IDCANCEL}; break;
        default: buttons = {IDOK}; break;
    }
    // A box without a second button keeps its first one.
    const size_t index = (style & MB_DEFMASK) == MB_DEFBUTTON2 && buttons.size() > 1 ? 1 : 0;
    // For example, MB_YESNO | MB_DEFBUTTON2 is 0x104: the type bits 0x4 give {IDYES, IDNO}, the
    // default bits 0x100 pick index 1, and the result is IDNO.
    return buttons[index];
}

void SetRunHost(RunHost* host) { g_host = host; }
RunHost* GetRunHost() { return g_host; }

LRESULT SendToMainWindow(UINT msg, WPARAM wParam, LPARAM lParam) {
    RunHost* host = g_host;
    return host ? host->Send(msg, wParam, lParam) : 0;
}

void PostToMainWindow(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (RunHost* host = g_host) host->Post(msg, wParam, lParam);
}

int MessageBox(const std::string& text, const std::string& caption, UINT style) {
    if (RunHost* host = g_host) return host->MessageBox(text, caption, style);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return DefaultAnswer(style);
}

int AppMessageBox(UINT id) { return MessageBox(AppString(id).str()); }

void RefreshMainWindow() {
    if (RunHost* host = g_host) host->Refresh();
}

int RunHost::RunDialog(Dialog&) { return IDCANCEL; }

int RunModalDialog(Dialog& dialog) {
    RunHost* host = g_host;
    return host ? host->RunDialog(dialog) : IDCANCEL;
}

void RunHost::OpenWithDefaultApplication(const std::string&) {}

void OpenWithDefaultApplication(const std::string& path) {
    if (RunHost* host = g_host) host->OpenWithDefaultApplication(path);
}

LRESULT RecordingRunHost::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Logged before the handler runs, so messages the handler itself sends come after this one
        // in the log.
        m_messages.push_back({msg, wParam, lParam, false});
    }
    return onSend ? onSend(msg, wParam, lParam) : 0;
}

void RecordingRunHost::Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back({msg, wParam, lParam, true});
}

int RecordingRunHost::MessageBox(const std::string& text, const std::string& caption, UINT style) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_boxes.push_back({text, caption, style});
    // A queued answer is returned as it stands, without a check that the box has such a button.
    if (m_answers.empty()) return DefaultAnswer(style);
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void RecordingRunHost::Refresh() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_refreshes;
}

int RecordingRunHost::RunDialog(Dialog& dialog) {
    DialogScript script;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_dialogScripts.empty()) {
            // Taken off the queue before the dialog runs, so a dialog opened from within this
            // script gets the next one.
            script = std::move(m_dialogScripts.front());
            m_dialogScripts.pop_front();
        }
    }
    std::string caption;
    // The script may show message boxes (a refused OK), so no lock is held
    // while it runs.
    int result = RunDialogHeadless(dialog, [&](Dialog& open) {
        // Read while the dialog is open and before the script can change it.
        caption = open.Controls().Caption().str();
        if (script) script(open);
    });
    std::lock_guard<std::mutex> lock(m_mutex);
    // Logged once the dialog has ended, so a nested dialog precedes the one that opened it.
    m_dialogs.push_back({dialog.TemplateId(), caption, result});
    return result;
}

void RecordingRunHost::OpenWithDefaultApplication(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openedFiles.push_back(path);
}

std::vector<std::string> RecordingRunHost::OpenedFiles() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openedFiles;
}

void RecordingRunHost::QueueDialog(DialogScript script) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dialogScripts.push_back(std::move(script));
}

std::vector<RecordingRunHost::DialogShown> RecordingRunHost::Dialogs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dialogs;
}

void RecordingRunHost::QueueAnswer(int answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.push_back(answer);
}

// Returns a copy made under the lock, which the caller can walk while other threads go on
// recording.
std::vector<RecordingRunHost::Message> RecordingRunHost::Messages() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

std::vector<RecordingRunHost::Box> RecordingRunHost::Boxes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_boxes;
}

int RecordingRunHost::Refreshes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refreshes;
}

// Also drops answers and scripts not yet used; onSend stays installed.
void RecordingRunHost::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
    m_boxes.clear();
    m_answers.clear();
    m_dialogScripts.clear();
    m_dialogs.clear();
    m_refreshes = 0;
    m_openedFiles.clear();
}

}  // namespace platform
