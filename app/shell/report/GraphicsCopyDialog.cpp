/*
 * Builds a small modal chooser sized to its texts and places it where the operator clicked. The
 * constructor turns the anchor into screen coordinates, lays out the buttons and only then calls
 * Place, which needs the fitted size. The caller reads the choice from m_nResult after the dialog
 * closes; it stays 0 when cancelled.
 */
#include "app/shell/report/GraphicsCopyDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/toolkit/WxText.h"

GraphicsCopyDialog::GraphicsCopyDialog(int x, int y, wxWindow* parent)
    : wxDialog(parent, IDD_GRAPHICS_COPY, "", wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE) {
    const wxPoint screen = parent ? parent->ClientToScreen(wxPoint(x, y)) : wxPoint(x, y);
    m_ptAnchor = {screen.x, screen.y};
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, UiText("Graphic export ...", "Grafik exportieren ...")), 0, wxALL, 6);
    auto* clipboard =
        new wxButton(this, IDC_COPY_CLIPBOARD, UiText("... copy to clipboard", "... in die Zwischenablage kopieren"));
    clipboard->SetDefault();
    sizer->Add(clipboard, 0, wxLEFT | wxRIGHT | wxEXPAND, 6);
    sizer->Add(new wxButton(this, IDC_COPY_FILE, UiText("... save as file", "... als Datei speichern")), 0,
               wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 6);
    sizer->Add(new wxButton(this, wxID_CANCEL, UiText("cancel", "Abbrechen")), 0, wxALL | wxEXPAND, 6);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_nResult = 1; EndModal(wxID_OK); }, IDC_COPY_CLIPBOARD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_nResult = 2; EndModal(wxID_OK); }, IDC_COPY_FILE);
    Place();
}

void GraphicsCopyDialog::Place() {
    // Once, before it shows: its top left corner at the point clicked, as a
    // pop-up menu opens, moved in as far as needed to stay on the screen.
    const wxSize size = GetSize();
    // A point on no display gives wxNOT_FOUND, and the first display is used then.
    const int display = wxDisplay::GetFromPoint(wxPoint(m_ptAnchor.x, m_ptAnchor.y));
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    // GetRight is the last pixel inside the area, hence the + 1: with pixels 0 to 1919 and a width
    // of 200, a click at 1800 moves to 1720. The outer max keeps the left edge visible if the
    // dialog is wider than the screen.
    const int x = std::max(screen.GetLeft(), std::min(m_ptAnchor.x, screen.GetRight() + 1 - size.x));
    const int y = std::max(screen.GetTop(), std::min(m_ptAnchor.y, screen.GetBottom() + 1 - size.y));
    SetSize(x, y, size.x, size.y);
}
