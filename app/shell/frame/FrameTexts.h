// Texts of the main frame, shared by its files: the program's strings in
// the user-interface language and the menus' own texts.
#pragma once

#include <cstring>

#include <wx/string.h>

#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "platform/strtable.h"

namespace frametexts {

inline wxString FromApp(UINT id) {
    const CString text = platform::LoadString(platform::AppInstance(), id);
    wxString s = wxString::FromUTF8(text.c_str());
    if (s.empty() && !text.IsEmpty()) s = wxString(text.c_str(), wxConvISO8859_1);
    return s;
}

// Menu texts in the user-interface language. A command has the same keys in
// every language: they follow the English text's tab, in the toolkit's own
// names, and are appended to the German text (which names no keys).
inline wxString T(const char* english, const char* german) {
    if (platform::UiLanguage() != platform::Language::German) return wxString::FromUTF8(english);
    const char* keys = std::strchr(english, '\t');
    return wxString::FromUTF8(german) + (keys ? wxString::FromUTF8(keys) : wxString());
}

// The program's text of a command: its status-bar prompt, a line break and
// the tool tip of its button (empty when the program has no such text).
inline wxString CommandText(int command) {
    if (command >= ID_REPORT_HISTORY1 && command < ID_REPORT_HISTORY1 + 20) {
        const int n = command - ID_REPORT_HISTORY1 + 1;
        return wxString::Format(FromApp(shellstr::IDS_HISTORY_PROMPT), n, n);
    }
    return FromApp(static_cast<UINT>(command));
}

// The status-bar prompt of a command: its text up to the line break.
inline wxString Prompt(int command) { return CommandText(command).BeforeFirst('\n'); }

}  // namespace frametexts
