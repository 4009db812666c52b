#include "app/shell/run/FrameRunHost.h"

#include <filesystem>
#include <future>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/thread.h>

#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/toolkit/WxDialogHost.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/strtable.h"

namespace {

wxString Own(UINT id) { return wxString::FromUTF8(platform::LoadString(platform::AppInstance(), id).c_str()); }

}  // namespace

struct FrameRunHost::Pending {
    std::promise<LRESULT> result;
    bool done = false;
};

FrameRunHost::FrameRunHost(Handler handler, std::function<void()> refresh)
    : m_handler(std::move(handler)), m_refresh(std::move(refresh)) {}

FrameRunHost::~FrameRunHost() { Shutdown(); }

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
    if (wxIsMainThread()) return job();
    auto pending = std::make_shared<Pending>();
    std::future<LRESULT> future = pending->result.get_future();
    unsigned id;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bClosed || !wxTheApp) return 0;
        id = m_nextId++;
        m_pending[id] = pending;
    }
    wxTheApp->CallAfter([this, id, pending, job = std::move(job)] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (pending->done) return;  // the host was shut down meanwhile
        }
        const LRESULT result = job();
        std::lock_guard<std::mutex> lock(m_mutex);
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
    if (m_presenter) return m_presenter(text, caption, style);
    long wxStyle = wxCENTRE;
    switch (style & platform::MB_TYPEMASK) {
        case platform::MB_OKCANCEL: wxStyle |= wxOK | wxCANCEL; break;
        case platform::MB_YESNOCANCEL: wxStyle |= wxYES_NO | wxCANCEL; break;
        case platform::MB_YESNO: wxStyle |= wxYES_NO; break;
        default: wxStyle |= wxOK; break;
    }
    // The button that Return presses, where the question names the second.
    if ((style & platform::MB_DEFMASK) == platform::MB_DEFBUTTON2) {
        if ((style & platform::MB_TYPEMASK) == platform::MB_OKCANCEL) wxStyle |= wxCANCEL_DEFAULT;
        else if (wxStyle & wxYES_NO) wxStyle |= wxNO_DEFAULT;
    }
    switch (style & 0xF0) {
        case platform::MB_ICONERROR: wxStyle |= wxICON_ERROR; break;
        case platform::MB_ICONQUESTION: wxStyle |= wxICON_QUESTION; break;
        case platform::MB_ICONEXCLAMATION: wxStyle |= wxICON_EXCLAMATION; break;
        case platform::MB_ICONINFORMATION: wxStyle |= wxICON_INFORMATION; break;
        default: break;
    }
    wxString message = wxString::FromUTF8(text.c_str());
    if (message.empty() && !text.empty()) message = wxString(text.c_str(), wxConvISO8859_1);
    wxWindow* parent = wxdialoghost::InnermostWindow(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    if (wxdialoghost::StaysOnTop(parent)) wxStyle |= wxSTAY_ON_TOP;
    // The desktop's native box sets its text in from both sides as if an
    // icon stood before it, though it shows none; the toolkit's generic box
    // shows an icon where the style asks for one and starts the text at its
    // margin otherwise.
    wxGenericMessageDialog box(parent, message, wxString::FromUTF8(caption.c_str()), wxStyle);
    // The buttons speak the program's language, which need not be the
    // system's that the toolkit's own labels follow.
    const wxString yes = Own(shellstr::IDS_BUTTON_YES);
    const wxString no = Own(shellstr::IDS_BUTTON_NO);
    const wxString cancel = Own(shellstr::IDS_BUTTON_CANCEL);
    box.SetYesNoCancelLabels(yes, no, cancel);
    box.SetOKCancelLabels(wxID_OK, cancel);
    switch (box.ShowModal()) {
        case wxID_YES: return IDYES;
        case wxID_NO: return IDNO;
        case wxID_CANCEL: return IDCANCEL;
        default: return IDOK;
    }
}

void FrameRunHost::Refresh() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bClosed || !wxTheApp) return;
    }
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
    if (error) return;
    platform::ProcessSpec request;
    request.argv = {"xdg-open", absolute.string()};
    platform::RunProcess(request);
}
