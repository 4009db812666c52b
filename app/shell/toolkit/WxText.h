// The program's texts in the toolkit's string type.
#pragma once

#include <wx/string.h>

#include "platform/cstring.h"
#include "platform/strtable.h"

// UTF-8 as stored; a text that is not valid UTF-8 (an older file's Latin-1)
// is taken byte for byte rather than shown empty.
inline wxString ToWx(const CString& text) {
    wxString converted = wxString::FromUTF8(text.c_str());
    if (converted.empty() && !text.IsEmpty()) converted = wxString(text.c_str(), wxConvISO8859_1);
    return converted;
}

// A text of the window's own in the user-interface language.
inline wxString UiText(const char* english, const char* german) {
    return wxString::FromUTF8(platform::UiLanguage() == platform::Language::German ? german : english);
}
