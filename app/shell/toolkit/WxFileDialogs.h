// The file, colour and folder dialogs of platform/filedialog.h as wxWidgets
// dialogs, for the program's window.
#pragma once

#include "platform/filedialog.h"

#include <wx/string.h>

#include <string>

class wxWindow;

// A wildcard of wxWidgets ("Description|*.seq|…") whose patterns match their
// letters without regard to case, as the system's own dialogs do: the
// toolkit's file chooser compares names case-sensitively and would hide
// "Demo.SEQ" behind "*.seq". Each pattern with a letter is followed by its
// form with a class of both cases per letter ("*.seq;*.[sS][eE][qQ]"); the
// pattern itself stays first, as the toolkit takes the extension it adds
// to a typed name from the first one.
wxString CaseInsensitiveWildcard(const wxString& wildcard);

class WxFileDialogHost : public platform::FileDialogHost {
public:
    explicit WxFileDialogHost(wxWindow* parent) : m_parent(parent) {}
    bool Run(const platform::FileDialogRequest& request, std::string& path) override;
    bool ChooseColour(COLORREF& colour) override;
    bool ChooseFolder(const platform::FolderDialogRequest& request, std::string& folder) override;

private:
    wxWindow* m_parent;
};
