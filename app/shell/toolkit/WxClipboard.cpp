/*
 * Puts text on the desktop's clipboard through wxTheClipboard, which takes data only between Open
 * and Close.
 */
#include "app/shell/toolkit/WxClipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

bool WxClipboard::Open() { return wxTheClipboard->Open(); }

bool WxClipboard::Empty() {
    wxTheClipboard->Clear();
    return true;
}

bool WxClipboard::SetText(const std::string& text) {
    wxString converted = wxString::FromUTF8(text.c_str());
    // FromUTF8 gives an empty string for invalid UTF-8; such text is read as Latin-1 instead.
    if (converted.empty() && !text.empty()) converted = wxString(text.c_str(), wxConvISO8859_1);
    return wxTheClipboard->SetData(new wxTextDataObject(converted));
}

void WxClipboard::Close() { wxTheClipboard->Close(); }
