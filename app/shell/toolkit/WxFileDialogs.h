// The file, colour and folder dialogs of platform/filedialog.h as wxWidgets
// dialogs, for the program's window.
#pragma once

#include "platform/filedialog.h"

class wxWindow;

class WxFileDialogHost : public platform::FileDialogHost {
public:
    explicit WxFileDialogHost(wxWindow* parent) : m_parent(parent) {}
    bool Run(const platform::FileDialogRequest& request, std::string& path) override;
    bool ChooseColour(COLORREF& colour) override;
    bool ChooseFolder(const platform::FolderDialogRequest& request, std::string& folder) override;

private:
    wxWindow* m_parent;
};
