/*
 * Builds a two-column grid of version labels that start out empty, and fills them from the public
 * strings when wxWidgets initialises the dialog. A caller therefore sets the strings and
 * m_nLanguage after construction and before showing the box. The language row is built hidden; a
 * double click on the icon shows or hides it, and a choice made there is only written to
 * m_nLanguage, since nothing here applies it.
 */
#include "app/shell/frame/AboutDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/shell/toolkit/BuiltinPictures.h"
#include "app/engine/files/PictureFile.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

wxString Wx(const CString& text) { return wxString::FromUTF8(text.c_str()); }

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, IDD_ABOUTBOX, "About Telvano", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    const bool german = platform::UiLanguage() == platform::Language::German;
    auto* grid = new wxFlexGridSizer(2, 4, 12);
    auto label = [&](int id, const char* text) {
        auto* t = new wxStaticText(this, id, text);
        return t;
    };
    auto* icon = new wxStaticBitmap(this, IDC_ABOUT_ICON, builtin::ProgramIcon());
    auto* mainCaption = label(IDC_CAPTION_MAIN, "Main Program:");
    auto* dllCaption = label(IDC_CAPTION_DLLS, "special DLL's:");
    // Captions underlined and heavy; the picture library's text underlined.
    // Heavy is the heaviest weight the toolkit's style sheets take: a
    // heavier one is refused with a theme parsing error.
    wxFont heavy = mainCaption->GetFont();
    // GetFont returns a copy, so these changes show only once SetFont hands the font back to both
    // captions.
    heavy.SetUnderlined(true);
    heavy.SetWeight(wxFONTWEIGHT_HEAVY);
    mainCaption->SetFont(heavy);
    dllCaption->SetFont(heavy);
    m_bFontsSet = 1;

    // The sizer fills row by row, two cells to a row, so the order of the Add calls is the layout.
    // Each spacer takes an empty left cell; without it the labels after it would slip into the
    // wrong column.
    grid->Add(icon);
    grid->Add(mainCaption);
    grid->AddSpacer(1);
    grid->Add(label(IDC_VERSION_PROGRAM, ""));
    grid->AddSpacer(1);
    grid->Add(dllCaption);
    const std::pair<int, const char*> dlls[] = {{IDC_VERSION_SHEETPORT, "Sheetport"}, {IDC_VERSION_PROSEPORT, "Proseport"},
                                                {IDC_VERSION_FLATPORT, "Flatport"},   {IDC_VERSION_TAGPORT, "Tagport"},
                                                {IDC_VERSION_WEBPORT, "Webport"}};
    // The right label carries the id by which TransferDataToWindow finds it, so a library added
    // here needs its own set call there.
    for (const auto& [id, name] : dlls) {
        grid->Add(new wxStaticText(this, wxID_ANY, name));
        grid->Add(label(id, ""));
    }
    grid->Add(new wxStaticText(this, wxID_ANY, "FreeImage"));
    auto* imageLib = label(IDC_VERSION_IMAGELIB, "");
    wxFont underlined = imageLib->GetFont();
    underlined.SetUnderlined(true);
    imageLib->SetFont(underlined);
    imageLib->SetCursor(wxCursor(wxCURSOR_HAND));
    grid->Add(imageLib);

    m_pLanguageLabel = new wxStaticText(this, IDC_LANGUAGE_LABEL, german ? "Sprache:" : "language:");
    wxArrayString languages;
    // The position in the list is the number kept in m_nLanguage, 0 to 2, so both lists must keep
    // the same order.
    if (german) {
        languages.Add("0: System");
        languages.Add("1: englisch");
        languages.Add("2: deutsch");
    } else {
        languages.Add("0: System");
        languages.Add("1: english");
        languages.Add("2: german");
    }
    m_pLanguage = new wxChoice(this, IDC_LANGUAGE_COMBO, wxDefaultPosition, wxDefaultSize, languages);
    grid->Add(m_pLanguageLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pLanguage);
    // Hidden before SetSizerAndFit, so the first size leaves no room for this row.
    m_pLanguageLabel->Hide();
    m_pLanguage->Hide();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxALL | wxEXPAND, 12);
    sizer->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(sizer);

    m_pLanguage->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { m_nLanguage = e.GetSelection(); });
    icon->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { ToggleLanguage(); });
    imageLib->Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {
        platform::MessageBox(picturefile::LibraryNotice(), "FreeImage", platform::MB_OK);
    });
}

bool CAboutDlg::TransferDataToWindow() {
    auto set = [this](int id, const CString& text) {
        if (auto* w = dynamic_cast<wxStaticText*>(FindWindow(id))) w->SetLabel(Wx(text));
    };
    set(IDC_VERSION_PROGRAM, m_strProgram);
    set(IDC_VERSION_SHEETPORT, m_strSheetport);
    set(IDC_VERSION_PROSEPORT, m_strProseport);
    set(IDC_VERSION_FLATPORT, m_strFlatport);
    set(IDC_VERSION_TAGPORT, m_strTagport);
    set(IDC_VERSION_WEBPORT, m_strWebport);
    set(IDC_VERSION_IMAGELIB, m_strImageLibrary);
    // The default -1, or a number above 2, shows no selection; m_nLanguage keeps that value until
    // the operator chooses an entry.
    m_pLanguage->SetSelection(m_nLanguage >= 0 && m_nLanguage <= 2 ? m_nLanguage : wxNOT_FOUND);
    // The constructor fitted the box around empty labels, so it has to grow to the texts now set.
    Fit();
    return true;
}

void CAboutDlg::ToggleLanguage() {
    const bool show = !m_pLanguage->IsShown();
    m_pLanguage->Show(show);
    m_pLanguageLabel->Show(show);
    // Sizers leave out hidden windows, so the row's cells are placed anew before the box grows or
    // shrinks to them.
    Layout();
    Fit();
}
