/*
 * Keeps two parallel lists behind the box, where line n shows entry n and companion n, so a line
 * number serves directly as an index into both. Opening the list first asks the main window for a
 * refill, and choosing a line sends its two texts there to be loaded. Both exchanges rely on the
 * message being handled before the send returns.
 */
#include "app/shell/run/SEQComboBox.h"

#include <wx/dcclient.h>

#include "app/shell/run/SequenceList.h"
#include "platform/messages.h"
#include "platform/runhost.h"

namespace {

constexpr char kNoSequences[] =
    "Sorry no SEQ files found.\nPlease check 'Options->Directories....' to set a path.\n"
    "Or put some SEQ files into your Telvano directory.";

// FromUTF8 gives an empty string for bytes that are not valid UTF-8. Such text is read as Latin-1
// instead, so a lone byte 0xE4 shows as "ä" rather than a blank line.
wxString Wx(const CString& text) {
    wxString s = wxString::FromUTF8(text.c_str());
    return s.empty() && !text.IsEmpty() ? wxString(text.c_str(), wxConvISO8859_1) : s;
}

}  // namespace

SEQComboBox::SEQComboBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxComboBox(parent, id, "", pos, size, 0, nullptr, wxCB_DROPDOWN | wxCB_READONLY) {
    Bind(wxEVT_COMBOBOX, &SEQComboBox::OnSelChange, this);
    Bind(wxEVT_LEFT_DOWN, &SEQComboBox::OnLButtonDown, this);
    Bind(wxEVT_COMBOBOX_DROPDOWN, &SEQComboBox::OnDropDown, this);
}

void SEQComboBox::Fill(const CStringArray& entries, const CStringArray& companions) {
    m_saEntries.Copy(entries);
    m_saCompanions.Copy(companions);
    seqlist::PadLists(m_saEntries, m_saCompanions);
    // Sorting has to come before the lines are appended, or line numbers and list indexes would
    // part.
    SortEntries();
    Clear();

    wxClientDC dc(this);
    dc.SetFont(GetFont());
    int widest = 0;
    for (int i = 0; i < m_saCompanions.GetSize(); ++i)
        if (!m_saCompanions[i].IsEmpty()) widest = std::max(widest, dc.GetTextExtent(Wx(m_saCompanions[i])).x);
    const int blank = dc.GetTextExtent(" ").x;
    const int client = GetClientSize().x;
    for (int i = 0; i < m_saEntries.GetSize(); ++i) {
        // Measured with one blank behind it, as LineText expects. With client 200, widest 60,
        // entry 40 and blank 4, (200 - 60 - 40) / 4 = 25, less 2, gives 23 blanks of padding.
        const int entryWidth = dc.GetTextExtent(Wx(m_saEntries[i] + " ")).x;
        Append(Wx(seqlist::LineText(m_saEntries[i], m_saCompanions[i], client, widest, blank, entryWidth)));
    }
}

void SEQComboBox::SortEntries() { seqlist::SortEntries(m_saEntries, m_saCompanions); }

void SEQComboBox::SetSelection(int n) {
    wxComboBox::SetSelection(n);
    // ChangeValue, unlike SetValue, sends no text event.
    if (n == wxNOT_FOUND && !GetValue().empty()) ChangeValue(wxEmptyString);
}

void SEQComboBox::SelectEntry(const CString& entry, const CString& companion) {
    SetSelection(seqlist::FindEntry(m_saEntries, m_saCompanions, entry, companion));
}

void SEQComboBox::GetSelectedEntry(CString& entry) const {
    const int line = GetSelection();
    entry = line >= 0 && line < m_saEntries.GetSize() ? m_saEntries[line] : CString();
}

void SEQComboBox::GetLists(CStringArray& entries, CStringArray& companions) const {
    entries.RemoveAll();
    companions.RemoveAll();
    entries.Copy(m_saEntries);
    companions.Copy(m_saCompanions);
}

bool SEQComboBox::RefreshBeforeDropDown() {
    const int before = GetSelection();
    // Taken before the refill, which clears the lines.
    const CString line = before >= 0 ? CString(GetString(before).utf8_string()) : CString();
    platform::SendToMainWindow(WM_TV_REFRESH_SEQUENCE_LIST);
    if (m_saEntries.GetSize() == 0) {
        platform::MessageBox(kNoSequences, "Telvano", platform::MB_OK);
        return false;
    }
    // The old line's shown text is compared with the entry now at its index. If a new file sorts
    // in ahead of it, the index holds another entry and nothing is selected again here.
    const int kept = seqlist::KeptSelection(before, line, m_saEntries);
    if (kept >= 0) SelectEntry(m_saEntries[kept], m_saCompanions[kept]);
    return true;
}

void SEQComboBox::OnSelChange(wxCommandEvent&) {
    const int line = GetSelection();
    if (line < 0 || line >= m_saEntries.GetSize()) return;
    // Copies, because the message carries their addresses and a refill during the load would
    // replace the list elements.
    const CString entry = m_saEntries[line];
    const CString companion = m_saCompanions[line];
    platform::SendToMainWindow(WM_TV_LOAD_SHORTCUT_SEQUENCE, reinterpret_cast<WPARAM>(&entry),
                               reinterpret_cast<LPARAM>(&companion));
}

void SEQComboBox::OnLButtonDown(wxMouseEvent& event) {
    m_bRefreshed = true;
    // Without Skip the press goes no further, so an empty list does not open.
    if (RefreshBeforeDropDown()) event.Skip();
}

void SEQComboBox::OnDropDown(wxCommandEvent& event) {
    // Where the toolkit opens the list without a mouse press reaching the
    // box, the refill happens here.
    const bool refreshed = m_bRefreshed;
    m_bRefreshed = false;
    // The list is already opening here, so an empty one has to be dismissed.
    if (!refreshed && !RefreshBeforeDropDown()) Dismiss();
    event.Skip();
}

void FillSequenceList(SEQComboBox& box, const AppSettings& settings) {
    CStringArray entries;
    CStringArray companions;
    seqlist::ReadEntries(settings, entries, companions);
    box.Fill(entries, companions);
}
