// The run host of the program: the main window as the engine, Kitbase and
// the test items reach it. Every call from another thread is carried out on
// the user-interface thread; Send and the message boxes return only after
// the window has handled them, so the sequencer waits as it would for a
// sent window message.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/runhost.h"

// Each box, as it goes up, is named on the debug output (platform/debugout.h)
// in one line: this note, the caption, ": " and the text with its line
// ends written "\n". Where nobody watches the screen (the program run
// unattended, or by a test), it says what the program waits for.
inline constexpr char kBoxShownNote[] = "box shown: ";

class FrameRunHost : public platform::RunHost {
public:
    using Handler = std::function<LRESULT(UINT, WPARAM, LPARAM)>;
    using BoxPresenter = std::function<int(const std::string&, const std::string&, UINT)>;
    using FileOpener = std::function<void(const std::string&)>;

    // handler: the main window's message handler (user-interface thread);
    // refresh: redraws the report.
    FrameRunHost(Handler handler, std::function<void()> refresh);
    ~FrameRunHost() override;

    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Post(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int MessageBox(const std::string& text, const std::string& caption, UINT style) override;
    void Refresh() override;
    // Shows the dialog modally over the main window (app/shell/toolkit/WxDialogHost.h).
    int RunDialog(platform::Dialog& dialog) override;
    // Hands the file to the desktop's opener (xdg-open), which starts the
    // application the desktop has for its type; the program does not wait.
    void OpenWithDefaultApplication(const std::string& path) override;

    // How message boxes are shown; the default is the program's own modal
    // box (app/shell/toolkit/MessageBoxWindow.h).
    void SetBoxPresenter(BoxPresenter presenter) { m_presenter = std::move(presenter); }
    // How files are offered to the desktop; the window tests record them
    // instead of starting applications.
    void SetFileOpener(FileOpener opener) { m_opener = std::move(opener); }
    // No more calls reach the window: waiting callers get 0 (the window is
    // going away).
    void Shutdown();

private:
    // Runs job on the user-interface thread and waits for its result.
    LRESULT CallOnUiThread(std::function<LRESULT()> job);
    int ShowBox(const std::string& text, const std::string& caption, UINT style);

    struct Pending;
    Handler m_handler;
    std::function<void()> m_refresh;
    BoxPresenter m_presenter;
    FileOpener m_opener;
    std::mutex m_mutex;
    bool m_bClosed = false;
    std::map<unsigned, std::shared_ptr<Pending>> m_pending;
    unsigned m_nextId = 0;
};
