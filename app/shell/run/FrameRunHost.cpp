/*
 * Carries calls from other threads over to the user-interface thread through the toolkit's event
 * queue. Send, the message boxes and the dialogs go through CallOnUiThread, which registers a
 * Pending, queues the job and blocks until it is answered; Post and Refresh queue their work
 * without waiting. m_mutex guards the closed flag and the table of waiting calls, and is not held
 * while a handler, box or dialog runs. Shutdown closes the host and answers the waiting callers
 * with 0, and work still queued then finds this out and does nothing.
 */
#include "app/shell/run/FrameRunHost.h"

#include <filesystem>
#include <future>

#include <wx/app.h>
#include <wx/thread.h>

#include "app/shell/toolkit/MessageBoxWindow.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/toolkit/WxDialogHost.h"
#include "platform/debugout.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/strtable.h"

namespace {

wxString Own(UINT id) { return wxString::FromUTF8(platform::LoadString(platform::AppInstance(), id).c_str()); }

}  // namespace

// One waiting call, shared by the caller, the table and the queued job. done is read and set under
// m_mutex and keeps the promise from being fulfilled twice, which would throw.
struct FrameRunHost::Pending {
    std::promise<LRESULT> result;
    bool done = false;
};

FrameRunHost::FrameRunHost(Handler handler, std::function<void()> refresh)
    : m_handler(std::move(handler)), m_refresh(std::move(refresh)) {}

FrameRunHost::~FrameRunHost() { Shutdown(); }

// The flag and the answers are set under one lock, so no call can register itself in between and
// wait for an answer that does not come.
void FrameRunHost::Shutdown() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bClosed = true;
    for (auto& [id, pending] : m_pending) {
        if (!pending->done) {
            pending->done = true;
            pending->result.set_value(0);
        }
    }
    m_pending.clear();
}

LRESULT FrameRunHost::CallOnUiThread(std::function<LRESULT()> job) {
    // On the user-interface thread the job runs directly: waiting for a queued job would block the
    // thread that has to run it.
    if (wxIsMainThread()) return job();
    auto pending = std::make_shared<Pending>();
    std::future<LRESULT> future = pending->result.get_future();
    unsigned id;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Checked under the same lock that registers the call: either Shutdown finds the entry and
        // answers it, or the call is refused here with 0.
        if (m_bClosed || !wxTheApp) return 0;
        id = m_nextId++;
        m_pending[id] = pending;
    }
    wxTheApp->CallAfter([this, id, pending, job = std::move(job)] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (pending->done) return;  // the host was shut down meanwhile
        }
        // Runs without the lock, since a handler that calls Post or Refresh locks m_mutex again,
        // and a std::mutex cannot be locked twice by one thread.
        const LRESULT result = job();
        std::lock_guard<std::mutex> lock(m_mutex);
        // Shutdown may have answered the caller while the job ran; the late result is then
        // dropped.
        if (!pending->done) {
            pending->done = true;
            pending->result.set_value(result);
        }
        m_pending.erase(id);
    });
    return future.get();
}

LRESULT FrameRunHost::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    return CallOnUiThread([this, msg, wParam, lParam] { return m_handler(msg, wParam, lParam); });
}

// Even on the user-interface thread the handler runs later, from the event loop. The closed flag
// is read again at that time, because the host may be shut down while the message is queued.
void FrameRunHost::Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bClosed || !wxTheApp) return;
    }
    wxTheApp->CallAfter([this, msg, wParam, lParam] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bClosed) return;
        }
        m_handler(msg, wParam, lParam);
    });
}

int FrameRunHost::MessageBox(const std::string& text, const std::string& caption, UINT style) {
    return static_cast<int>(
        CallOnUiThread([this, text, caption, style] { return static_cast<LRESULT>(ShowBox(text, caption, style)); }));
}

int FrameRunHost::ShowBox(const std::string& text, const std::string& caption, UINT style) {
    std::string note = kBoxShownNote + caption + ": ";
    for (const char c : text) note += c == '\n' ? std::string("\\n") : std::string(1, c);
    // Written before the box or the presenter is called, as both may block until an answer comes.
    platform::OutputDebugString((note + "\n").c_str());
    if (m_presenter) return m_presenter(text, caption, style);
    wxString message = wxString::FromUTF8(text.c_str());
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8. Such text is read as
    // Latin-1 instead, where each byte is one character, so the box does not come up blank.
    if (message.empty() && !text.empty()) message = wxString(text.c_str(), wxConvISO8859_1);
    // The buttons speak the program's language, which need not be the
    // system's that the toolkit's own labels follow.
    const messagebox::Labels labels{Own(shellstr::IDS_BUTTON_YES), Own(shellstr::IDS_BUTTON_NO),
                                    Own(shellstr::IDS_BUTTON_CANCEL)};
    return messagebox::Show(wxdialoghost::InnermostWindow(wxTheApp ? wxTheApp->GetTopWindow() : nullptr), message,
                            wxString::FromUTF8(caption.c_str()), style, labels);
}

void FrameRunHost::Refresh() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bClosed || !wxTheApp) return;
    }
    // Here the redraw is done before the call returns; from another thread it is queued and the
    // caller goes on.
    if (wxIsMainThread()) {
        m_refresh();
        return;
    }
    wxTheApp->CallAfter([this] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bClosed) return;
        }
        m_refresh();
    });
}

int FrameRunHost::RunDialog(platform::Dialog& dialog) {
    return static_cast<int>(CallOnUiThread([&dialog] {
        return static_cast<LRESULT>(wxdialoghost::RunDialog(dialog, wxTheApp ? wxTheApp->GetTopWindow() : nullptr));
    }));
}

void FrameRunHost::OpenWithDefaultApplication(const std::string& path) {
    if (m_opener) {
        m_opener(path);
        return;
    }
    // An absolute path, so the opener never reads the name as an option;
    // no shell sees it. A desktop without an opener shows nothing: the file
    // is written all the same.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(platform::ResolvePath(path), error);
    // Without an absolute path nothing is started, and the caller is not told.
    if (error) return;
    platform::ProcessSpec request;
    request.argv = {"xdg-open", absolute.string()};
    platform::RunProcess(request);
}
