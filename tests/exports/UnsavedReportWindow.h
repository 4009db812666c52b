// What the window tests of a report its run could not save share: the
// fault that keeps the report file from being written, and the text of
// the program's boxes as the operator reads it.
#pragma once

#include <filesystem>
#include <string>

#include <wx/dialog.h>
#include <wx/stattext.h>

// A folder stands where the report file goes: its text export is written,
// the report is not (as on a disk that fills up between the two).
inline void FolderInThePlaceOfTheReport(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "AUTOSAVE" / "P_00000001.MRP");
}

// The text a dialog shows, as the operator reads it: its texts one after
// the other, a line broken for the box's width read as the blank it was.
inline void CollectText(wxWindow& window, std::string& text) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            std::string shown = label->GetLabel().utf8_string();
            for (char& c : shown)
                if (c == '\n') c = ' ';
            text += shown + "\n";
        } else {
            CollectText(*child, text);
        }
    }
}

inline std::string BoxText(wxDialog& box) {
    std::string text;
    CollectText(box, text);
    return text;
}
