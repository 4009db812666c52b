// The main window as the engine, Kitbase and the test items see it: window
// messages sent (synchronously, handled on the user-interface thread) or
// posted to the main frame, operator message boxes that block the caller until
// answered, modal dialogs run on the user-interface thread, and a refresh of
// the report. The program installs the real host (the main frame); tests
// install a RecordingRunHost.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace platform {

class Dialog;

// Message box styles and results (the values of the system they come from).
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_TYPEMASK = 0xF;
// The button that Return presses: the first, or the second with this.
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFMASK = 0xF00;

class RunHost {
public:
    virtual ~RunHost() = default;
    // Returns after the main window has handled the message.
    virtual LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    virtual void Post(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    // Shows a modal message box; returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int MessageBox(const std::string& text, const std::string& caption, UINT style) = 0;
    // Invalidates the main window so the report is drawn again.
    virtual void Refresh() = 0;
    // Runs a modal dialog (platform/dialog.h) until it ends and returns its
    // result; a host without dialogs cancels it.
    virtual int RunDialog(Dialog& dialog);
    // Offers a file the program has just written to the desktop's default
    // application for its type (the operator sees the exported report at
    // once); a host without a desktop does nothing.
    virtual void OpenWithDefaultApplication(const std::string& path);
};

// The answer a box of the style gives when the operator presses Return.
int DefaultAnswer(UINT style);

// The installed host; with none installed, messages give 0, message boxes
// are written to standard error and answered with their default button.
void SetRunHost(RunHost* host);
RunHost* GetRunHost();

LRESULT SendToMainWindow(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
void PostToMainWindow(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
int MessageBox(const std::string& text, const std::string& caption = "Telvano", UINT style = MB_OK);
void RefreshMainWindow();
// Without a host the dialog is cancelled.
int RunModalDialog(Dialog& dialog);
// Without a host nothing is opened.
void OpenWithDefaultApplication(const std::string& path);

// A headless host for tests: records every call, answers messages through
// an optional handler and message boxes from a queue of scripted answers
// (then with the default button of the box); dialogs are built headless from
// their templates and worked by the next scripted operator (then cancelled).
class RecordingRunHost : public RunHost {
public:
    struct Message {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        bool posted;
    };
    struct Box {
        std::string text;
        std::string caption;
        UINT style;
    };

    struct DialogShown {
        UINT templateId;
        std::string caption;
        int result;
    };
    // What the operator does in an open dialog: sets controls and clicks
    // (dialog.OnCommand(IDOK), …). A dialog still open afterwards is cancelled.
    using DialogScript = std::function<void(Dialog&)>;

    std::function<LRESULT(UINT, WPARAM, LPARAM)> onSend;

    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Post(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int MessageBox(const std::string& text, const std::string& caption, UINT style) override;
    void Refresh() override;
    int RunDialog(Dialog& dialog) override;
    // Only records the file.
    void OpenWithDefaultApplication(const std::string& path) override;

    void QueueAnswer(int answer);
    void QueueDialog(DialogScript script);
    std::vector<DialogShown> Dialogs() const;
    std::vector<Message> Messages() const;
    std::vector<Box> Boxes() const;
    int Refreshes() const;
    std::vector<std::string> OpenedFiles() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
    std::vector<Box> m_boxes;
    std::deque<int> m_answers;
    std::deque<DialogScript> m_dialogScripts;
    std::vector<DialogShown> m_dialogs;
    int m_refreshes = 0;
    std::vector<std::string> m_openedFiles;
};

// Installs a host for the lifetime of a scope (tests).
class ScopedRunHost {
public:
    explicit ScopedRunHost(RunHost* host) : m_previous(GetRunHost()) { SetRunHost(host); }
    ~ScopedRunHost() { SetRunHost(m_previous); }
    ScopedRunHost(const ScopedRunHost&) = delete;
    ScopedRunHost& operator=(const ScopedRunHost&) = delete;

private:
    RunHost* m_previous;
};

}  // namespace platform
