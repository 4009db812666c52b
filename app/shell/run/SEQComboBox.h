// The sequence combo box of the main toolbar: the operator picks the
// sequence to load from the sequence files of the sequence folder or from
// the short list of Shortcut.ini. Each line has an entry and a companion
// text; a press on the closed box fills it anew before it opens, so new
// files appear without a restart.
#pragma once

#include <wx/combobox.h>

#include "platform/mfc.h"

struct AppSettings;

class SEQComboBox : public wxComboBox {
public:
    SEQComboBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    CStringArray m_saEntries;      // the entry of every line
    CStringArray m_saCompanions;   // its companion text; as long as the entries

    // Replaces both lists and the lines (sorted; no line selected).
    void Fill(const CStringArray& entries, const CStringArray& companions);
    void SortEntries();
    // Chooses line n; wxNOT_FOUND chooses none and leaves the box blank
    // (the toolkit's box would go on showing the line chosen before).
    using wxComboBox::SetSelection;
    void SetSelection(int n) override;
    // Selects the first line with both texts equal, or none.
    void SelectEntry(const CString& entry, const CString& companion);
    // The entry of the selected line, or empty.
    void GetSelectedEntry(CString& entry) const;
    void GetLists(CStringArray& entries, CStringArray& companions) const;

    // Before the list opens: fills it anew and keeps the selection where it
    // was; with no line left, tells the operator and gives false (the list
    // is not to open).
    bool RefreshBeforeDropDown();

private:
    void OnSelChange(wxCommandEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnDropDown(wxCommandEvent& event);
    bool m_bRefreshed = false;   // this press has filled the list already
};

// The main frame's fill of the box from the sequence folder or Shortcut.ini.
void FillSequenceList(SEQComboBox& box, const AppSettings& settings);
