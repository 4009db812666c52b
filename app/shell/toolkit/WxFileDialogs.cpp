#include "app/shell/toolkit/WxFileDialogs.h"

#include "app/shell/toolkit/WxDialogHost.h"
#include "platform/paths.h"

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

wxString CaseInsensitiveWildcard(const wxString& wildcard) {
    wxArrayString parts = wxSplit(wildcard, '|', '\0');
    for (size_t i = 1; i < parts.size(); i += 2) {
        wxString patterns;
        for (const wxString& pattern : wxSplit(parts[i], ';', '\0')) {
            if (!patterns.empty()) patterns += ';';
            patterns += pattern;
            wxString anyCase;
            bool letters = false;
            for (const wxUniChar c : pattern) {
                const wxString lower = wxString(c).Lower(), upper = wxString(c).Upper();
                letters |= lower != upper;
                anyCase += lower != upper ? "[" + lower + upper + "]" : wxString(c);
            }
            // A pattern with classes of its own is left as it is.
            if (letters && pattern.Find('[') == wxNOT_FOUND) patterns += ';' + anyCase;
        }
        parts[i] = patterns;
    }
    return wxJoin(parts, '|', '\0');
}

namespace {

// "Description|pattern|…||" as a wildcard of wxWidgets; a pair without a
// pattern takes the initial name's.
wxString Wildcard(const platform::FileDialogRequest& request) {
    wxString filter = wxString::FromUTF8(request.filter.c_str());
    while (filter.EndsWith("|")) filter.RemoveLast();
    wxArrayString parts = wxSplit(filter, '|', '\0');
    const wxString fallback = request.fileName.empty() ? wxString("*") : wxString::FromUTF8(request.fileName.c_str());
    wxString wildcard;
    for (size_t i = 0; i < parts.size(); i += 2) {
        const wxString pattern = i + 1 < parts.size() && !parts[i + 1].empty() ? parts[i + 1] : fallback;
        if (!wildcard.empty()) wildcard += '|';
        wildcard += parts[i] + '|' + pattern;
    }
    return CaseInsensitiveWildcard(wildcard.empty() ? fallback + '|' + fallback : wildcard);
}

}  // namespace

bool WxFileDialogHost::Run(const platform::FileDialogRequest& request, std::string& path) {
    // The toolkit's own question would come before the default extension is
    // added and look for the name only in the case it was typed in, and it
    // offers Replace to a Return: platform::AskFileName asks instead, once
    // the name is whole.
    long style = request.save ? wxFD_SAVE : wxFD_OPEN;
    if (!request.save && (request.flags & platform::OFN_FILEMUSTEXIST)) style |= wxFD_FILE_MUST_EXIST;
    // Never wxFD_CHANGE_DIR, whatever the request says: the working directory
    // is the start-up folder, which every relative path, the settings and a
    // restart go by.
    // An initial name with a folder of its own opens the dialog in that
    // folder, with the name alone in its name field.
    const platform::FolderAndName offered = platform::SplitPath(request.fileName);
    const std::string& name = offered.name;
    const std::string& nameFolder = offered.folder;
    const wxString initial = name.find_first_of("*?") == std::string::npos ? wxString::FromUTF8(name.c_str()) : wxString();
    // A folder stored the way the settings keep folders.
    const std::string& opensIn = nameFolder.empty() ? request.initialFolder : nameFolder;
    const wxString folder = opensIn.empty() ? wxString() : wxString::FromUTF8(platform::ResolvePath(opensIn).c_str());
    const wxString title = request.title.empty() ? wxString(wxFileSelectorPromptStr) : wxString::FromUTF8(request.title.c_str());
    wxFileDialog dialog(wxdialoghost::InnermostWindow(m_parent), title, folder, initial, Wildcard(request), style);
    if (dialog.ShowModal() != wxID_OK) return false;
    path = dialog.GetPath().utf8_string();
    return true;
}

bool WxFileDialogHost::ChooseColour(COLORREF& colour) {
    wxColourData data;
    data.SetColour(wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    wxColourDialog dialog(wxdialoghost::InnermostWindow(m_parent), &data);
    if (dialog.ShowModal() != wxID_OK) return false;
    const wxColour chosen = dialog.GetColourData().GetColour();
    colour = RGB(chosen.Red(), chosen.Green(), chosen.Blue());
    return true;
}

bool WxFileDialogHost::ChooseFolder(const platform::FolderDialogRequest& request, std::string& folder) {
    wxDirDialog dialog(wxdialoghost::InnermostWindow(m_parent), wxString::FromUTF8(request.title.c_str()),
                       wxString::FromUTF8(request.initialFolder.c_str()), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return false;
    folder = dialog.GetPath().utf8_string();
    return true;
}
