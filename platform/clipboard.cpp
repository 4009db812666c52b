/*
 * Copies lines of text to whichever Clipboard is installed and tells the user which step failed.
 * CopyLinesToClipboard opens, empties, fills and closes it in that order, skipping the fill when
 * emptying fails. The installed pointer is shared and not owned here, so its object must outlive
 * its installation.
 */
#include "platform/clipboard.h"

#include <atomic>

#include "platform/runhost.h"
#include "platform/strtable.h"

namespace platform {
namespace {

std::atomic<Clipboard*> g_clipboard{nullptr};

void ShowFailure(UINT id, const char* english) {
    CString text = LoadString(AppInstance(), id);
    if (text.IsEmpty()) text = english;
    MessageBox(text.str(), "Telvano", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void SetClipboard(Clipboard* clipboard) { g_clipboard = clipboard; }
Clipboard* GetClipboard() { return g_clipboard; }

bool CopyLinesToClipboard(const std::vector<CString>& lines) {
    // Read once, so the whole copy stays on one clipboard even if another is installed meanwhile.
    Clipboard* clipboard = g_clipboard;
    if (!clipboard || !clipboard->Open()) {
        ShowFailure(IDS_CLIPBOARD_OPEN_FAILED, "Cannot open the clipboard !");
        return false;
    }
    // The clipboard is open from here on, so no path may return before the Close below.
    bool placed = false;
    if (!clipboard->Empty()) {
        ShowFailure(IDS_CLIPBOARD_EMPTY_FAILED, "Cannot empty the clipboard !");
    } else {
        std::string text;
        for (const CString& line : lines) {
            text += line.str();
            text += "\r\n";
        }
        placed = clipboard->SetText(text);
        if (!placed) ShowFailure(IDS_CLIPBOARD_SET_FAILED, "Unable to set clipboard data !");
    }
    clipboard->Close();
    return placed;
}

bool RecordingClipboard::Open() {
    if (m_bFailOpen || m_bOpen) return false;
    m_bOpen = true;
    return true;
}

bool RecordingClipboard::Empty() {
    if (!m_bOpen || m_bFailEmpty) return false;
    m_text.clear();
    return true;
}

bool RecordingClipboard::SetText(const std::string& text) {
    if (!m_bOpen || m_bFailSet) return false;
    m_text = text;
    return true;
}

void RecordingClipboard::Close() {
    m_bOpen = false;
    ++m_nCloses;
}

}  // namespace platform
