/*
 * Keeps a dialog's controls as plain data, moves values between them and the dialog's members, and
 * turns operator input into handler calls. A template is expanded into controls, Attach binds them
 * and runs OnInitDialog, and Detach lets them go. Input functions such as Click or Select change
 * the control state first, then call the handler, then repaint if the handler asked. A save
 * through UpdateData stops at its first failed check, which leaves the dialog open. Controls()
 * throws outside Attach and Detach, and only the posted work and its listener are guarded against
 * other threads.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/numbers.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace platform {
namespace {

// The data exchange's messages speak the program's language.
const char* Said(const char* english, const char* german) {
    return UiLanguage() == Language::German ? german : english;
}

CString TooManyCharacters(int count) {
    CString message;
    message.Format(Said("Enter no more than %d characters.", "Geben Sie höchstens %d Zeichen ein."), count);
    return message;
}

bool IsRadio(const DialogControl& c) { return c.kind == ControlKind::RadioButton; }

// Texts that differ only in case count as equal, so a stable sort leaves them in template order.
bool SortsBefore(const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; }

bool SeveralSelected(const DialogControl& def) {
    return def.kind == ControlKind::ListBox && (def.style & (DCS_MULTIPLESEL | DCS_EXTENDEDSEL)) != 0;
}

// A row index shifted by an entry inserted (+1) or removed (-1) at row at.
void ShiftRow(int& index, int at, int by) {
    // -1 stands for no row and must stay -1.
    if (index < 0) return;
    // An entry inserted at the row itself pushes that row down: with an insertion at 2, index 2
    // becomes 3 and index 1 stays.
    if (by > 0 && index >= at) index += by;
    if (by < 0) {
        // With row 1 removed, index 1 becomes -1, index 3 becomes 2 and index 0 stays.
        if (index == at)
            index = -1;
        else if (index > at)
            index += by;
    }
}

}  // namespace

// ---- DialogControls ----

DialogControls::DialogControls(const DialogTemplate& dlgTemplate, Language lang)
    : m_template(dlgTemplate), m_language(lang) {
    m_controls.reserve(dlgTemplate.count);
    for (size_t i = 0; i < dlgTemplate.count; ++i) {
        const DialogControl& def = dlgTemplate.controls[i];
        Control c{};
        // Points into the template, which must therefore outlive these controls.
        c.def = &def;
        c.enabled = (def.style & DCS_DISABLED) == 0;
        // Edits start empty; every other control shows its template text.
        if (def.kind != ControlKind::Edit) c.text = TemplateText(def.english, def.german, lang);
        if (def.kind == ControlKind::DropDownList || def.kind == ControlKind::ComboBox ||
            def.kind == ControlKind::ListBox) {
            // One entry a line; the list starts with none chosen.
            for (int start = 0; start < c.text.GetLength();) {
                // "A\n\nB" gives the entries "A", "" and "B"; a line break at the very end adds no
                // empty entry.
                int end = c.text.Find('\n', start);
                if (end < 0) end = c.text.GetLength();
                c.entries.push_back(c.text.Mid(start, end - start));
                start = end + 1;
            }
            // The text only carried the entries; from here on it stands for the chosen or typed
            // one.
            c.text.Empty();
            if (def.style & DCS_SORT) std::stable_sort(c.entries.begin(), c.entries.end(), SortsBefore);
        }
        c.visible = (def.style & DCS_HIDDEN) == 0;
        // Done after the entries are complete, since there must be one flag for each of them.
        if (SeveralSelected(def)) c.rowSelected.assign(c.entries.size(), false);
        m_controls.push_back(c);
    }
}

CString DialogControls::Caption() const {
    // A caption that was set wins even when it is empty.
    if (m_caption) return *m_caption;
    return CString(TemplateText(m_template.englishCaption, m_template.germanCaption, m_language));
}

bool DialogControls::Has(int id) const {
    // kNoControlId never matches, even if a control of the template carries it; At treats it the
    // same way.
    if (id == kNoControlId) return false;
    for (const Control& c : m_controls)
        if (c.def->id == id) return true;
    return false;
}

DialogControls::Control& DialogControls::At(int id) {
    // Shares the const overload's search; dropping const is allowed because the controls
    // themselves are not const.
    return const_cast<Control&>(static_cast<const DialogControls*>(this)->At(id));
}

const DialogControls::Control& DialogControls::At(int id) const {
    if (id != kNoControlId)
        for (const Control& c : m_controls)
            if (c.def->id == id) return c;
    CString what;
    what.Format("dialog %u has no control %d", m_template.id, id);
    throw std::logic_error(what.str());
}

void DialogControls::SetCurSel(int id, int index) {
    Control& c = At(id);
    // An index outside the entries chooses none: with three entries, 3 and -1 both give -1.
    c.selection = index >= 0 && index < static_cast<int>(c.entries.size()) ? index : -1;
    // The text follows the choice, so choosing none also clears what was typed into a combo box.
    c.text = c.selection >= 0 ? c.entries[static_cast<size_t>(c.selection)] : CString();
}

int DialogControls::AddString(int id, const char* text) {
    Control& c = At(id);
    const CString entry(text);
    auto at = c.entries.end();
    // The binary search needs entries that are already in sorted order. A new text goes behind its
    // equals: "beta" added to "Alpha", "Beta", "gamma" lands at row 2.
    if (c.def->style & DCS_SORT) at = std::upper_bound(c.entries.begin(), c.entries.end(), entry, SortsBefore);
    return InsertString(id, static_cast<int>(at - c.entries.begin()), text);
}

void DialogControls::ResetContent(int id) {
    Control& c = At(id);
    c.entries.clear();
    c.rowSelected.clear();
    c.selection = -1;
    c.caret = c.anchor = -1;
    c.topRow = 0;
    // A combo box keeps the text in its edit field, though no entry is chosen any more.
    if (c.def->kind != ControlKind::ComboBox) c.text.Empty();
}

bool DialogControls::IsMultiSelect(int id) const { return SeveralSelected(*At(id).def); }

CString DialogControls::GetRowText(int id, int row) const {
    const Control& c = At(id);
    return row >= 0 && row < static_cast<int>(c.entries.size()) ? c.entries[static_cast<size_t>(row)] : CString();
}

int DialogControls::InsertString(int id, int row, const char* text) {
    Control& c = At(id);
    const int count = static_cast<int>(c.entries.size());
    const int index = row < 0 || row > count ? count : row;
    c.entries.insert(c.entries.begin() + index, CString(text));
    // The new row starts unselected, and its flag goes in at the same index so that flags and
    // entries stay in step.
    if (SeveralSelected(*c.def)) c.rowSelected.insert(c.rowSelected.begin() + index, false);
    // These indices follow their entries; topRow is left as it is, so the list stays at the same
    // row number.
    ShiftRow(c.selection, index, 1);
    ShiftRow(c.caret, index, 1);
    ShiftRow(c.anchor, index, 1);
    return index;
}

bool DialogControls::DeleteString(int id, int row) {
    Control& c = At(id);
    if (row < 0 || row >= static_cast<int>(c.entries.size())) return false;
    c.entries.erase(c.entries.begin() + row);
    if (SeveralSelected(*c.def)) c.rowSelected.erase(c.rowSelected.begin() + row);
    // Must be tested before the shift below. With row 1 removed and row 2 chosen, the selection
    // becomes 1, and a later test would clear the text of an entry that is still chosen.
    if (c.selection == row) c.text.Empty();
    ShiftRow(c.selection, row, -1);
    ShiftRow(c.caret, row, -1);
    ShiftRow(c.anchor, row, -1);
    const int count = static_cast<int>(c.entries.size());
    if (c.caret >= count) c.caret = count - 1;
    // Removing the last of three rows while topRow is 2 moves it to 1; an emptied list gets 0.
    if (c.topRow >= count) c.topRow = std::max(0, count - 1);
    return true;
}

bool DialogControls::GetSel(int id, int row) const {
    const Control& c = At(id);
    // Without the test for row >= 0, row -1 would count as selected whenever nothing is chosen.
    if (!SeveralSelected(*c.def)) return row >= 0 && row == c.selection;
    return row >= 0 && row < static_cast<int>(c.rowSelected.size()) && c.rowSelected[static_cast<size_t>(row)];
}

void DialogControls::SetSel(int id, int row, bool select) {
    Control& c = At(id);
    // With one selection, clearing a row that is not the chosen one changes nothing, while a
    // negative row clears whatever is chosen.
    if (!SeveralSelected(*c.def)) {
        if (select)
            SetCurSel(id, row);
        else if (row == c.selection || row < 0)
            SetCurSel(id, -1);
        return;
    }
    if (row < 0) {
        // Sets the flags of all rows at once; ClickRow uses this to drop the old selection.
        c.rowSelected.assign(c.entries.size(), select);
        return;
    }
    if (row < static_cast<int>(c.rowSelected.size())) c.rowSelected[static_cast<size_t>(row)] = select;
}

int DialogControls::GetSelCount(int id) const { return static_cast<int>(GetSelItems(id).size()); }

std::vector<int> DialogControls::GetSelItems(int id) const {
    const Control& c = At(id);
    std::vector<int> rows;
    if (!SeveralSelected(*c.def)) {
        if (c.selection >= 0) rows.push_back(c.selection);
        return rows;
    }
    for (size_t i = 0; i < c.rowSelected.size(); ++i)
        if (c.rowSelected[i]) rows.push_back(static_cast<int>(i));
    return rows;
}

void DialogControls::SetCaretIndex(int id, int row) {
    Control& c = At(id);
    c.caret = row >= 0 && row < static_cast<int>(c.entries.size()) ? row : -1;
}

void DialogControls::SetTopIndex(int id, int row) {
    Control& c = At(id);
    const int count = static_cast<int>(c.entries.size());
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp requires a range
    // that is not reversed.
    c.topRow = std::clamp(row, 0, std::max(0, count - 1));
}

void DialogControls::SetTypedText(int id, const char* text) {
    Control& c = At(id);
    c.text = text;
    if (c.def->kind != ControlKind::ComboBox) return;
    // The typed text stays even when it equals no entry and the selection remains -1. Of several
    // equal entries the first is chosen.
    c.selection = -1;
    for (size_t i = 0; i < c.entries.size() && c.selection < 0; ++i)
        if (c.entries[i] == c.text) c.selection = static_cast<int>(i);
}

// Walks the controls in template order from firstId, which must itself be a radio button, up to
// the next control of another kind or the next button that opens a group.
std::vector<int> DialogControls::RadioGroup(int firstId) const {
    std::vector<int> ids;
    bool inGroup = false;
    for (const Control& c : m_controls) {
        if (!inGroup) {
            if (c.def->id == firstId && IsRadio(*c.def)) {
                inGroup = true;
                ids.push_back(c.def->id);
            }
            continue;
        }
        // Tested only after the first button has been taken, so that button's own DCS_GROUP does
        // not end the group.
        if (!IsRadio(*c.def) || (c.def->style & DCS_GROUP)) break;
        ids.push_back(c.def->id);
    }
    if (ids.empty()) At(firstId);  // reports the missing control
    return ids;
}

// ---- DataExchange ----

void DataExchange::Check(int id, int& value) {
    if (StoppedByFailure()) return;
    // Both directions reduce the value to 0 or 1, so a member holding 5 checks the box and reads
    // back as 1.
    if (m_bSaveAndValidate)
        value = m_controls.GetCheck(id) ? 1 : 0;
    else
        m_controls.SetCheck(id, value ? 1 : 0);
}

void DataExchange::Radio(int firstId, int& index) {
    if (StoppedByFailure()) return;
    std::vector<int> ids = m_controls.RadioGroup(firstId);
    if (m_bSaveAndValidate) {
        // Stays -1 when no button of the group is checked.
        index = -1;
        for (size_t i = 0; i < ids.size(); ++i)
            if (m_controls.GetCheck(ids[i])) {
                index = static_cast<int>(i);
                break;
            }
    } else {
        // Sets each button, not just the chosen one, so the old choice is cleared. Index 1 of
        // three buttons gives 0, 1, 0, and -1 clears them all.
        for (size_t i = 0; i < ids.size(); ++i) m_controls.SetCheck(ids[i], static_cast<int>(i) == index ? 1 : 0);
    }
}

void DataExchange::Text(int id, CString& value) {
    if (StoppedByFailure()) return;
    if (m_bSaveAndValidate)
        value = m_controls.GetText(id);
    else
        m_controls.SetText(id, value);
}

void DataExchange::Text(int id, int& value) {
    if (StoppedByFailure()) return;
    if (!m_bSaveAndValidate) {
        CString text;
        text.Format("%d", value);
        m_controls.SetText(id, text);
        return;
    }
    CString text = m_controls.GetText(id);
    text.Trim();
    const char* p = text.c_str();
    // One sign is allowed but does not count as a digit: " +5 " passes, while "-" alone and an
    // empty text are refused.
    if (*p == '+' || *p == '-') ++p;
    bool digits = *p != '\0';
    for (; *p; ++p)
        if (*p < '0' || *p > '9') digits = false;
    if (!digits) {
        // Returns without touching value, so the member keeps what it had.
        Fail(id, Said("Please enter an integer.", "Bitte geben Sie eine ganze Zahl ein."));
        return;
    }
    value = ParseInt(text);
}

void DataExchange::Text(int id, UINT& value) {
    int signedValue = static_cast<int>(value);
    // The int overload does the reading and its own refusal; only a number that it accepted gets
    // the sign check below.
    Text(id, signedValue);
    if (m_bSaveAndValidate && !m_bFailed) {
        if (signedValue < 0)
            Fail(id, Said("Please enter a positive integer.", "Bitte geben Sie eine positive ganze Zahl ein."));
        else
            value = static_cast<UINT>(signedValue);
    }
}

void DataExchange::Text(int id, double& value) {
    if (StoppedByFailure()) return;
    if (!m_bSaveAndValidate) {
        // Fifteen significant digits show 0.1 as "0.1" and not with the tail of its binary form.
        m_controls.SetText(id, FormatCString("%.15g", value).c_str());
        return;
    }
    CString text = m_controls.GetText(id);
    text.Trim();
    const char* end = nullptr;
    const double read = ParseDouble(text.c_str(), &end);
    // The whole text must be the number.
    if (end == text.c_str() || *end != '\0') {
        // An empty text ends up here because nothing was read, and "1.5x" because the x is left
        // over.
        Fail(id, Said("Please enter a number.", "Bitte geben Sie eine Zahl ein."));
        return;
    }
    value = read;
}

void DataExchange::ListIndex(int id, int& index) {
    if (StoppedByFailure()) return;
    if (m_bSaveAndValidate)
        index = m_controls.GetCurSel(id);
    else
        m_controls.SetCurSel(id, index);
}

void DataExchange::MaxChars(int id, const CString& value, int count) {
    // Loads are not checked. After an earlier failure the value may not come from the control at
    // all, and a second message must not appear.
    if (!m_bSaveAndValidate || m_bFailed) return;
    if (value.GetLength() > count) {
        Fail(id, TooManyCharacters(count));
    }
}

void DataExchange::MaxStoredChars(int id, const CString& value, int count, size_t storedBytes) {
    if (!m_bSaveAndValidate || m_bFailed) return;
    // Characters, not bytes: a continuation byte of UTF-8 starts none.
    int characters = 0;
    // The top two bits tell the bytes apart: "ä" is C3 A4, where C3 masks to C0 and counts, and A4
    // masks to 80 and does not, giving one character.
    for (const char c : value.str()) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // Both limits are needed: ten "ä" are within a count of 10, but a field that stores them in 20
    // bytes cannot take them.
    if (characters > count || storedBytes > static_cast<size_t>(count)) {
        Fail(id, TooManyCharacters(count));
    }
}

void DataExchange::MinMax(int id, int value, int min, int max) {
    if (!m_bSaveAndValidate || m_bFailed) return;
    // Both bounds are allowed values: for 1 to 10, 1 and 10 pass while 0 and 11 are refused.
    if (value < min || value > max) {
        CString message;
        message.Format(Said("Please enter an integer between %d and %d.",
                            "Bitte geben Sie eine ganze Zahl zwischen %d und %d ein."),
                       min, max);
        Fail(id, message);
    }
}

void DataExchange::MinMax(int id, double value, double min, double max) {
    if (!m_bSaveAndValidate || m_bFailed) return;
    if (value < min || value > max) {
        CString message;
        message.Format(Said("Please enter a number between %.15g and %.15g.",
                            "Bitte geben Sie eine Zahl zwischen %.15g und %.15g ein."),
                       min, max);
        Fail(id, message);
    }
}

void DataExchange::Refuse(int id, const CString& message) {
    if (!m_bSaveAndValidate || m_bFailed) return;
    Fail(id, message);
}

void DataExchange::Fail(int id, const CString& message) {
    // Nothing sets this back, so a DataExchange serves a single exchange; UpdateData builds a new
    // one for each call.
    m_bFailed = true;
    MessageBox(message.str(), "Telvano", MB_OK | MB_ICONEXCLAMATION);
    // Sets the same two fields as GotoDlgCtrl, as the exchange knows the controls but not the
    // dialog.
    m_controls.m_nFocus = id;
    m_controls.m_bFocusTextSelected = true;
}

// ---- Dialog ----

Dialog::Dialog(HINSTANCE module, UINT templateId) : m_hModule(module), m_nTemplateId(templateId) {}

Dialog::~Dialog() = default;

int Dialog::DoModal() {
    m_bEnded = false;
    m_nResult = IDCANCEL;
    std::vector<std::function<void()>> restore;
    restore.reserve(m_kept.size());
    // Calling keep copies the member's present value, so the restore point is the start of this
    // opening, not the time of registration.
    for (const auto& keep : m_kept) restore.push_back(keep());
    int result = RunModalDialog(*this);
    // From here on Controls() throws instead of reaching controls whose window has closed.
    m_pControls = nullptr;
    // A result other than IDOK puts the members back, including a code of the dialog's own passed
    // to EndDialog.
    if (result != IDOK)
        for (const auto& back : restore) back();
    return result;
}

Language Dialog::TemplateLanguage() const {
    if (m_strLanguage.CompareNoCase("ger") == 0) return Language::German;
    if (m_strLanguage.CompareNoCase("eng") == 0) return Language::English;
    return UiLanguage();
}

void Dialog::Attach(DialogControls& controls) {
    {
        // Other threads may post at the same moment.
        std::lock_guard<std::mutex> lock(m_postMutex);
        m_posted.clear();  // meant for an earlier opening
    }
    m_pages.clear();
    // Set before OnInitDialog, whose UpdateData reaches the controls through this pointer.
    m_pControls = &controls;
    m_bEnded = false;
    m_nResult = IDCANCEL;
    m_nTimerId = m_nTimerElapse = 0;
    // Returning false only skips the first OnPaint; it does not end the dialog.
    if (!OnInitDialog()) return;
    OnPaint();
}

void Dialog::Detach() {
    // Comes before the clear, which destroys the controls that the pages still point to. Pages of
    // a page are detached the same way.
    for (ChildPage& page : m_pages) page.dialog->Detach();
    m_pages.clear();
    m_pControls = nullptr;
}

void Dialog::CreatePage(Dialog& page, int frameId) {
    DialogControls& controls = Controls();
    if (!(controls.At(frameId).def->style & DCS_PAGEFRAME)) {
        CString what;
        what.Format("control %d of dialog %u holds no pages", frameId, m_nTemplateId);
        throw std::logic_error(what.str());
    }
    const DialogTemplate* pageTemplate = FindDialogTemplate(page.Module(), page.TemplateId());
    if (!pageTemplate) {
        CString what;
        what.Format("no dialog template %u in the module", page.TemplateId());
        throw std::logic_error(what.str());
    }
    auto pageControls = std::make_unique<DialogControls>(*pageTemplate, controls.TemplateLanguage());
    // The page measures text like its parent, so widths computed in either agree.
    pageControls->m_textWidth = controls.m_textWidth;
    pageControls->m_nBaseUnitX = controls.m_nBaseUnitX;
    // The controls live behind a unique_ptr, so their address, which the page keeps, survives the
    // growth of m_pages.
    m_pages.push_back(ChildPage{&page, frameId, std::move(pageControls)});
    page.Attach(*m_pages.back().controls);
    // Told last, when the page has its controls and has run its OnInitDialog.
    if (m_pageListener) m_pageListener(page, frameId);
}

std::vector<Dialog*> Dialog::Pages() const {
    std::vector<Dialog*> pages;
    for (const ChildPage& page : m_pages) pages.push_back(page.dialog);
    return pages;
}

int Dialog::PageFrame(const Dialog& page) const {
    for (const ChildPage& p : m_pages)
        if (p.dialog == &page) return p.frameId;
    return 0;
}

DialogControls& Dialog::Controls() {
    if (!m_pControls) throw std::logic_error("dialog is not open");
    return *m_pControls;
}

void Dialog::Click(int id) {
    DialogControls::Control& control = Controls().At(id);
    if (!control.enabled) return;  // a disabled control takes no click
    if (control.def->kind == ControlKind::CheckBox) {
        control.check = control.check ? 0 : 1;
    } else if (control.def->kind == ControlKind::RadioButton) {
        // Clears the other buttons of the control's group.
        const std::vector<DialogControls::Control>& all = Controls().All();
        // Finds the position by the address of the definition, which is unique even if ids repeat.
        // It always ends, since control is an element of this vector.
        size_t at = 0;
        while (all[at].def != control.def) ++at;
        size_t first = at;
        // Goes back to the button that opens the group. For A with DCS_GROUP followed by B and C,
        // a click on C moves first from 2 to 0.
        while (first > 0 && !(all[first].def->style & DCS_GROUP) &&
               all[first - 1].def->kind == ControlKind::RadioButton)
            --first;
        for (int other : Controls().RadioGroup(all[first].def->id)) Controls().SetCheck(other, 0);
        // Must follow the clearing, which covers the clicked button too.
        control.check = 1;
    }
    OnCommand(id);
    RepaintWhenAsked();
}

void Dialog::Type(int id, const char* text) {
    if (!Controls().IsEnabled(id)) return;
    Controls().SetTypedText(id, text);
    EditChanged(id);
}

void Dialog::EditChanged(int id) {
    OnEditChange(id);
    RepaintWhenAsked();
}

void Dialog::Leave(int id) {
    OnKillFocus(id);
    RepaintWhenAsked();
}

void Dialog::DoubleClick(int id, int index) {
    if (!Controls().IsEnabled(id)) return;
    // In a list of several, the other selected rows stay selected. Neither kind of list gets an
    // OnSelChange here, only the double click.
    if (Controls().IsMultiSelect(id)) {
        Controls().SetSel(id, index, true);
        Controls().SetCaretIndex(id, index);
    } else {
        Controls().SetCurSel(id, index);
    }
    OnDoubleClick(id);
    RepaintWhenAsked();
}

void Dialog::ShowChanges() {
    if (m_changeListener) m_changeListener();
}

void Dialog::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(m_postMutex);
    m_posted.push_back(std::move(work));
    // Called with the mutex held, so once SetPostListener has returned, the old listener is no
    // longer running. The listener must not call Post, RunPosted or SetPostListener itself, as the
    // mutex is not recursive.
    if (m_postListener) m_postListener();
}

void Dialog::RunPosted() {
    std::deque<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(m_postMutex);
        // The work is taken out under the lock but run without it, so a step may post again; that
        // work waits for the next RunPosted.
        work.swap(m_posted);
    }
    for (std::function<void()>& step : work) {
        // Checked before each step, because an earlier one may have ended the dialog; the rest is
        // then dropped.
        if (!m_pControls || m_bEnded) return;  // nothing left to show it in
        step();
    }
    RepaintWhenAsked();
}

void Dialog::SetPostListener(std::function<void()> listener) {
    std::lock_guard<std::mutex> lock(m_postMutex);
    m_postListener = std::move(listener);
}

void Dialog::Select(int id, int index) {
    if (!Controls().IsEnabled(id)) return;
    // An index that names no entry chooses none, and the handler is still called.
    Controls().SetCurSel(id, index);
    OnSelChange(id);
    RepaintWhenAsked();
}

void Dialog::Command(int id) {
    OnCommand(id);
    RepaintWhenAsked();
}

void Dialog::ClickRow(int id, int row, UINT modifiers) {
    DialogControls& controls = Controls();
    if (!controls.IsEnabled(id) || row < 0 || row >= controls.GetCount(id)) return;
    DialogControls::Control& c = controls.At(id);
    if (!controls.IsMultiSelect(id)) {
        controls.SetCurSel(id, row);
    } else if (c.def->style & DCS_MULTIPLESEL) {
        controls.SetSel(id, row, !controls.GetSel(id, row));
        c.anchor = row;
    } else if (modifiers & KEY_SHIFT) {
        // Without an anchor the range is the clicked row alone. The anchor stays put on Shift
        // clicks: from anchor 2, a click on 5 selects 2 to 5, and a following one on 0 selects 0
        // to 2.
        if (c.anchor < 0) c.anchor = row;
        if (!(modifiers & KEY_CTRL)) controls.SetSel(id, -1, false);
        for (int r = std::min(c.anchor, row); r <= std::max(c.anchor, row); ++r) controls.SetSel(id, r, true);
    } else if (modifiers & KEY_CTRL) {
        controls.SetSel(id, row, !controls.GetSel(id, row));
        c.anchor = row;
    } else {
        controls.SetSel(id, -1, false);
        controls.SetSel(id, row, true);
        c.anchor = row;
    }
    controls.SetCaretIndex(id, row);
    OnSelChange(id);
    RepaintWhenAsked();
}

void Dialog::SelectionChanged(int id) {
    OnSelChange(id);
    RepaintWhenAsked();
}

bool Dialog::PressKey(int key, UINT modifiers) {
    const bool consumed = OnKeyDown(key, modifiers);
    RepaintWhenAsked();
    return consumed;
}

void Dialog::Act(const std::function<void()>& fn) {
    if (m_actRunner) {
        // The runner takes over the repaint as well; nothing follows it here.
        m_actRunner(fn);
        return;
    }
    fn();
    RepaintWhenAsked();
}

void Dialog::RepaintWhenAsked() {
    if (m_bRepaint && !m_bEnded) {
        // Cleared before OnPaint, so an Invalidate made while painting is kept for the next
        // repaint and not lost.
        m_bRepaint = false;
        OnPaint();
    }
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

// An override must pass IDOK and IDCANCEL on to this function, or call OnOK and OnCancel itself,
// for them to keep working.
void Dialog::OnCommand(int id) {
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void Dialog::OnSelChange(int) {}

void Dialog::OnDoubleClick(int) {}

void Dialog::OnEditChange(int) {}

void Dialog::OnKillFocus(int) {}

void Dialog::OnTimer(UINT) {}

bool Dialog::OnKeyDown(int, UINT) { return false; }

void Dialog::OnOK() {
    // A refused value leaves the dialog open with the focus on the control that failed.
    if (UpdateData(true)) EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(Controls(), saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

// Only marks the end: the calling handler runs on, and whoever runs the dialog sees it through
// IsEnded. A later call replaces the result.
void Dialog::EndDialog(int result) {
    m_bEnded = true;
    m_nResult = result;
}

void Dialog::SetTimer(UINT id, UINT elapse) {
    // There is one timer per dialog, so a second call replaces the first, whatever its id.
    m_nTimerId = id;
    m_nTimerElapse = elapse;
    ++m_nTimerStarts;
}

void Dialog::KillTimer() { m_nTimerId = m_nTimerElapse = 0; }

void Dialog::GotoDlgCtrl(int id) {
    Controls().m_nFocus = id;
    Controls().m_bFocusTextSelected = true;
}

int RunDialogHeadless(Dialog& dialog, const std::function<void(Dialog&)>& operatorActions) {
    const DialogTemplate* dlgTemplate = FindDialogTemplate(dialog.Module(), dialog.TemplateId());
    if (!dlgTemplate) {
        CString what;
        what.Format("no dialog template %u in the module", dialog.TemplateId());
        throw std::logic_error(what.str());
    }
    DialogControls controls(*dlgTemplate, dialog.TemplateLanguage());
    dialog.Attach(controls);
    // OnInitDialog may already have ended the dialog, in which case the operator never acts.
    if (operatorActions && !dialog.IsEnded()) operatorActions(dialog);
    // Fires once at most, even if OnTimer sets the timer again.
    if (!dialog.IsEnded() && dialog.TimerElapse() > 0) dialog.OnTimer(dialog.TimerId());
    if (!dialog.IsEnded()) dialog.OnCancel();
    int result = dialog.Result();
    // Needed before returning, as the dialog points to the local controls.
    dialog.Detach();
    return result;
}

HeadlessModeless::HeadlessModeless(Dialog& dialog) : m_dialog(dialog) {
    const DialogTemplate* dlgTemplate = FindDialogTemplate(dialog.Module(), dialog.TemplateId());
    if (!dlgTemplate) {
        CString what;
        what.Format("no dialog template %u in the module", dialog.TemplateId());
        throw std::logic_error(what.str());
    }
    m_controls = std::make_unique<DialogControls>(*dlgTemplate, dialog.TemplateLanguage());
    // Set before Attach, so changes shown during OnInitDialog are counted too.
    dialog.SetChangeListener([this] { ++m_changesShown; });
    dialog.Attach(*m_controls);
}

HeadlessModeless::~HeadlessModeless() {
    // The listener holds this object's address and must go with it. The controls are still alive
    // for Detach, as members are destroyed after this body.
    m_dialog.SetChangeListener(nullptr);
    m_dialog.Detach();
}

}  // namespace platform
