/*
 * Runs the touch-screen keypad that picks one entry of a list, by typed prefix or word by word in
 * three level lists. The template is built once at start-up. Keys, the entry list and the level
 * lists all end in the same three pieces of state: the selected row, m_strTyped and
 * m_nActiveLevel. After a change the selection is set first, then the level lists or the typed
 * text follow from it, and EnableKeys comes last because it reads the typed text. The matching
 * rules themselves are in the keypad namespace; this class only moves their results into controls.
 */
#include "app/dialogs/operator/ShortCutInputDialog.h"

#include <algorithm>
#include <string>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/operator/ShortcutKeypad.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::DialogControl;

constexpr UINT kFontFaceText = 103;  // the face of the program's big buttons

// The steps are two units larger than the key size (22 against 20, 18 against 16), which leaves
// the gaps between keys.
constexpr short kKeyWidth = 20, kKeyHeight = 16, kKeyStep = 22, kKeyRowStep = 18;
constexpr short kKeysLeft = 214, kKeysTop = 7;

// The keys' labels, kept alive for the template.
const char* const kKeyLabels[keypad::kKeyCount] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Space", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};

std::vector<DialogControl> MakeControls() {
    std::vector<DialogControl> controls = {
        {IDC_KEYPAD_ENTRIES, ControlKind::ListBox, 7, 7, 200, 120, "", nullptr, platform::DCS_TABSTOPS},
        {IDC_KEYPAD_LEVEL_TITLES[0], ControlKind::Label, 7, 132, 64, 8, "", nullptr, 0},
        {IDC_KEYPAD_LEVELS[0], ControlKind::DropDownList, 7, 142, 64, 100, "", nullptr, platform::DCS_SORT},
        {IDC_KEYPAD_LEVEL_TITLES[1], ControlKind::Label, 75, 132, 64, 8, "", nullptr, 0},
        {IDC_KEYPAD_LEVELS[1], ControlKind::DropDownList, 75, 142, 64, 100, "", nullptr, platform::DCS_SORT},
        {IDC_KEYPAD_LEVEL_TITLES[2], ControlKind::Label, 143, 132, 64, 8, "", nullptr, 0},
        {IDC_KEYPAD_LEVELS[2], ControlKind::DropDownList, 143, 142, 64, 100, "", nullptr, platform::DCS_SORT},
        {IDC_KEYPAD_PICTURE, ControlKind::Picture, 290, 85, 76, 70, "29001", nullptr, 0},
    };
    // Letters seven to a row, the blank behind Z; the digits below as on a
    // telephone, "*", "0" and "#" last.
    for (int i = 0; i < keypad::kKeyCount; ++i) {
        short x, y, cx = kKeyWidth;
        // Index 26 is the blank: 26 / 7 = 3 and 26 % 7 = 5, so it stands at x 324, y 61. Its width
        // of 42 also covers the unused seventh column.
        if (i < 27) {
            x = static_cast<short>(kKeysLeft + (i % 7) * kKeyStep);
            y = static_cast<short>(kKeysTop + (i / 7) * kKeyRowStep);
            if (i == 26) cx = kKeyWidth + kKeyStep;
        } else {
            const int digit = i - 27;
            x = static_cast<short>(kKeysLeft + (digit % 3) * kKeyStep);
            // The digits start 6 units below the four letter rows, at y 85. "0" has index 37, so
            // digit 10: column 1, row 3, at x 236, y 139.
            y = static_cast<short>(kKeysTop + 4 * kKeyRowStep + 6 + (digit / 3) * kKeyRowStep);
        }
        // Label and control are joined by index alone, so kKeyLabels and keypad::kKeys must keep
        // the same order.
        controls.push_back({keypad::kKeys[i].controlId, ControlKind::PushButton, x, y, cx, kKeyHeight, kKeyLabels[i],
                            nullptr, 0});
    }
    // OK right under the keys: no empty band above it.
    controls.push_back({IDC_KEYPAD_OK, ControlKind::DefaultPushButton, 316, 166, 50, 14, "OK", "OK", 0});
    return controls;
}

// Must stand before kDialogs, which stores this vector's data pointer and size; within one file,
// initialisation runs from top to bottom. keypad::kKeys lives in another file but holds constants
// only, so it is already filled when MakeControls reads it.
const std::vector<DialogControl> kKeypadControls = MakeControls();

const platform::DialogTemplate kDialogs[] = {
    {IDD_SHORTCUT_KEYPAD, "Shortcut Selection", "Shortcut Auswahl", 373, 187, kKeypadControls.data(),
     kKeypadControls.size()},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

// The names are copied here, but companions is kept as a pointer and read again when the dialog
// starts and on OK, so the caller's array must outlive the dialog. Null entries give an empty
// list.
ShortCutInputDialog::ShortCutInputDialog(const CStringArray* entries, const CStringArray* companions, int selection)
    : platform::Dialog(platform::AppInstance(), IDD_SHORTCUT_KEYPAD),
      m_pEntries(entries),
      m_pCompanions(companions),
      m_nInitialSelection(selection) {
    for (int i = 0; m_pEntries && i < m_pEntries->GetSize(); ++i) m_names.push_back((*m_pEntries)[i]);
}

bool ShortCutInputDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    // The division is a whole-number one: 12 pixels become 9 points, 18 become 13 and 24 become
    // 18.
    platform::DialogControls& c = Controls();
    // The toolkit sizes fonts in points; at 96 pixels an inch a point is 4/3
    // of a pixel.
    c.SetFont(IDC_KEYPAD_ENTRIES, platform::ControlFont{m_nFontHeight * 3 / 4, true,
                                                        platform::LoadString(platform::AppInstance(), kFontFaceText)});
    // Names with a companion are padded with blanks to the widest name before the tab, so that the
    // companions line up whatever the length of the name.
    int widest = 0;
    for (const CString& name : m_names) widest = std::max(widest, c.TextWidth(name));
    for (int i = 0; i < static_cast<int>(m_names.size()); ++i) {
        CString row = m_names[i];
        const CString companion = m_pCompanions && i < m_pCompanions->GetSize() ? (*m_pCompanions)[i] : CString();
        if (!companion.IsEmpty()) {
            while (c.TextWidth(row) < widest) row += " ";
            row += "\t" + companion;
        }
        // The entry list is created without DCS_SORT, so row i stays m_names[i]; OnCommand and
        // UpdateSelection rely on that.
        c.AddString(IDC_KEYPAD_ENTRIES, row.c_str());
    }
    // Has to come before UpdateSelection, which reads the selected row back from the list.
    c.SetCurSel(IDC_KEYPAD_ENTRIES, m_nInitialSelection);
    if (!m_strCaption.IsEmpty()) c.SetCaption(m_strCaption.c_str());
    for (int level = 0; level < 3; ++level) c.SetText(IDC_KEYPAD_LEVEL_TITLES[level], m_strLevelTitle[level].c_str());

    UpdateSelection();
    EnableKeys();
    m_nActiveLevel = 1;
    c.m_nFocus = IDC_KEYPAD_ENTRIES;
    return true;
}

void ShortCutInputDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    for (int level = 0; level < 3; ++level) {
        // Levels count from 1, the control arrays from 0. Both colours are set for all three lists
        // on each paint, so the highlight leaves the old level when m_nActiveLevel moves on.
        const bool active = level + 1 == m_nActiveLevel;
        c.SetBackColour(IDC_KEYPAD_LEVELS[level], active ? std::optional<COLORREF>(kHighlight) : std::nullopt);
        c.SetTextColour(IDC_KEYPAD_LEVELS[level], active ? std::optional<COLORREF>(RGB(0, 0, 0)) : std::nullopt);
    }
}

void ShortCutInputDialog::OnCommand(int id) {
    // KeyCharacter gives 0 for an id that is no key, so other commands drop through to the tests
    // below.
    if (const char character = keypad::KeyCharacter(id)) {
        PressKey(character);
        return;
    }
    if (id == IDC_KEYPAD_OK) {
        // Without a chosen entry there is nothing to run: the keypad stays.
        const int row = Controls().GetCurSel(IDC_KEYPAD_ENTRIES);
        if (row < 0 || row >= static_cast<int>(m_names.size())) return;
        // Taken from m_names and not from the row's text, which may carry padding blanks and the
        // companion. The companion array may end before this row; the result is then empty.
        m_strResultName = m_names[row];
        m_strResultCompanion = m_pCompanions && row < m_pCompanions->GetSize() ? (*m_pCompanions)[row] : CString();
        EndDialog(IDOK);
        return;
    }
    Dialog::OnCommand(id);
}

void ShortCutInputDialog::OnSelChange(int id) {
    // Choosing a row starts over at level 1. The level is set before FallBack reads it, which
    // empties the typed text, and EnableKeys then offers the first characters of the rows again.
    if (id == IDC_KEYPAD_ENTRIES) {
        UpdateSelection();
        m_nActiveLevel = 1;
        FallBack();
        EnableKeys();
        return;
    }
    for (int level = 0; level < 3; ++level)
        if (id == IDC_KEYPAD_LEVELS[level]) ChooseLevelWord(level + 1);
}

// Ends a type-ahead once the time set by the last key has run out. The typed text is not simply
// cleared: at level 2 with "Cal" selected in the first list it returns to "Cal ", so typing goes
// on within that word.
void ShortCutInputDialog::OnTimer(UINT id) {
    if (id != kTypeAheadTimer) return;
    FallBack();
    KillTimer();
    EnableKeys();
}

// The character is appended and the first row beginning with the whole text is selected: "C", then
// "A", looks for "CA". No match gives -1 and clears the selection. An enabled key leads to a
// match, since EnableKeys works from the same rows and text.
void ShortCutInputDialog::PressKey(char character) {
    m_strTyped += CString(std::string(1, character));
    SetTimer(kTypeAheadTimer, kTypeAheadMs);
    Controls().SetCurSel(IDC_KEYPAD_ENTRIES, keypad::FirstMatch(Rows(), m_strTyped));
    UpdateSelection();
    EnableKeys();
}

void ShortCutInputDialog::UpdateSelection() {
    platform::DialogControls& c = Controls();
    // In mode 1 the result name follows the selected row and is empty without one. In other modes
    // it stays as it was, and the level lists are filled from that value.
    if (m_nSequenceListMode == 1) {
        const int row = c.GetCurSel(IDC_KEYPAD_ENTRIES);
        m_strResultName = row >= 0 && row < static_cast<int>(m_names.size()) ? m_names[row] : CString();
        c.Show(IDC_KEYPAD_PICTURE, false);
    } else {
        c.Show(IDC_KEYPAD_PICTURE, true);
    }
    FillLevels(m_strResultName);
}

void ShortCutInputDialog::FillLevels(const CString& name) {
    platform::DialogControls& c = Controls();
    const keypad::LevelLists lists = keypad::FillLevels(m_names, name);
    const keypad::LevelWords chosen = keypad::SplitLevels(name);
    for (int level = 0; level < 3; ++level) {
        c.ResetContent(IDC_KEYPAD_LEVELS[level]);
        for (const CString& word : lists[level]) c.AddString(IDC_KEYPAD_LEVELS[level], word.c_str());
    }
    // The level lists sort their words, so the index is looked up in the control's own entries
    // after filling, not in the order they were added. An empty or unknown word selects nothing.
    auto select = [&c](int id, const CString& word) {
        const auto& words = c.Entries(id);
        const auto at = std::find(words.begin(), words.end(), word);
        c.SetCurSel(id, word.IsEmpty() || at == words.end() ? -1 : static_cast<int>(at - words.begin()));
    };
    // Only the first two words are selected; the third list is left for the operator to choose
    // from.
    select(IDC_KEYPAD_LEVELS[0], chosen.first);
    select(IDC_KEYPAD_LEVELS[1], chosen.second);
}

void ShortCutInputDialog::ChooseLevelWord(int level) {
    platform::DialogControls& c = Controls();
    // All three words are read before FillLevels empties and refills the lists they come from.
    // With "Cal" selected, picking "Tx" at level 2 fills the third list for "Cal Tx" and selects
    // the first row beginning with it; picking "Fast" there then looks for "Cal Tx Fast".
    const CString first = LevelWord(1);
    const CString second = LevelWord(2);
    const CString third = LevelWord(3);
    if (level == 1) {
        FillLevels(first);
    } else if (level == 2) {
        FillLevels(first + " " + second);
        c.SetCurSel(IDC_KEYPAD_ENTRIES, keypad::FirstMatch(Rows(), first + " " + second));
    } else {
        c.SetCurSel(IDC_KEYPAD_ENTRIES, keypad::FirstMatch(Rows(), first + " " + second + " " + third));
    }
    c.Show(IDC_KEYPAD_PICTURE, false);
    // FallBack depends on the new level and EnableKeys on the text FallBack leaves, so these steps
    // keep their order.
    m_nActiveLevel = level;
    FallBack();
    EnableKeys();
    Invalidate();
}

void ShortCutInputDialog::FallBack() { m_strTyped = keypad::TypedFallback(m_nActiveLevel, LevelWord(1), LevelWord(2)); }

void ShortCutInputDialog::EnableKeys() {
    platform::DialogControls& c = Controls();
    // With the rows "CAL TX" and "CAL RX" and "CAL " typed, only T and R stay enabled.
    const std::vector<int> enabled = keypad::EnabledKeys(Rows(), m_strTyped);
    for (const keypad::Key& key : keypad::kKeys)
        c.Enable(key.controlId, std::find(enabled.begin(), enabled.end(), key.controlId) != enabled.end());
    Invalidate();
}

// level runs from 1 to 3. The result is empty while nothing is selected, which TypedFallback takes
// as the place to stop.
CString ShortCutInputDialog::LevelWord(int level) {
    const platform::DialogControls& c = Controls();
    const int id = IDC_KEYPAD_LEVELS[level - 1];
    const int selected = c.GetCurSel(id);
    return selected >= 0 ? c.Entries(id)[selected] : CString();
}

// These are the displayed texts, padding and companion included. Prefix matching still works on
// them because each begins with its name.
std::vector<CString> ShortCutInputDialog::Rows() { return Controls().Entries(IDC_KEYPAD_ENTRIES); }
