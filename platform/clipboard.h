// The clipboard: lists and texts copied for other programs. The program
// installs the window's clipboard; tests a RecordingClipboard. Without one
// installed the clipboard cannot be opened.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/wintypes.h"

namespace platform {

// The program's messages for a copy that failed (its string table).
constexpr UINT IDS_CLIPBOARD_OPEN_FAILED = 136;   // "Cannot open the clipboard !"
constexpr UINT IDS_CLIPBOARD_EMPTY_FAILED = 137;  // "Cannot empty the clipboard !"
constexpr UINT IDS_CLIPBOARD_SET_FAILED = 138;    // "Unable to set clipboard data !"

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool Open() = 0;
    // Takes everything off the clipboard (it is open).
    virtual bool Empty() = 0;
    // Places text on the clipboard as plain text (it is open).
    virtual bool SetText(const std::string& text) = 0;
    virtual void Close() = 0;
};

void SetClipboard(Clipboard* clipboard);
Clipboard* GetClipboard();

// Copies the lines as plain text, each ended by CR LF. A failure to open,
// empty or fill the clipboard is shown with the program's message for it;
// an opened clipboard is closed in every case. True when the text is there.
bool CopyLinesToClipboard(const std::vector<CString>& lines);

// For tests: keeps the text placed, and fails where a test asks it to.
class RecordingClipboard : public Clipboard {
public:
    bool Open() override;
    bool Empty() override;
    bool SetText(const std::string& text) override;
    void Close() override;

    bool m_bFailOpen = false;
    bool m_bFailEmpty = false;
    bool m_bFailSet = false;
    std::string m_text;   // what the clipboard holds
    bool m_bOpen = false;
    int m_nCloses = 0;
};

// Installs a clipboard for the lifetime of a scope (tests).
class ScopedClipboard {
public:
    explicit ScopedClipboard(Clipboard* clipboard) : m_previous(GetClipboard()) { SetClipboard(clipboard); }
    ~ScopedClipboard() { SetClipboard(m_previous); }
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;

private:
    Clipboard* m_previous;
};

}  // namespace platform
