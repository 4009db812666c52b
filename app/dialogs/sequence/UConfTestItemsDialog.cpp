#include "app/dialogs/sequence/UConfTestItemsDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/sequence/EditorStrings.h"
#include "app/dialogs/sequence/FilterTestsDialog.h"
#include "app/dialogs/sequence/SequenceFileDialog.h"
#include "app/dialogs/sequence/UCommonSettingsDialog.h"
#include "app/engine/files/LastSequence.h"
#include "app/engine/files/SequenceFileText.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/TestItems.h"
#include "platform/clipboard.h"
#include "platform/dlgtemplate.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// The Selected list shows the number and description columns beside the
// names; the two column lists are kept for their texts only (the window
// gives them no list of their own).
constexpr short kListTop = 17;
constexpr short kListHeight = 180;
constexpr short kRowHeightUnits = 10;  // the height of a row in dialog units

// The editor fits a screen of 1024 x 768 in both languages: the buttons
// that work on the Selected list stand in rows below it, those that load
// and save sequences below the Available list.
const platform::DialogControl kConfTestItems[] = {
    // The Available list is wide enough for the longest item names; the
    // window widens it further should an installed item's name need more.
    {kNoControlId, ControlKind::Label, 7, 7, 100, 8, "Available", "Verfügbar", 0},
    // The headings stand over the columns the Selected list draws.
    {IDC_NUMBER_HEADING, ControlKind::Label, 225, 7, 36, 8, "Item", "Testpunkt", 0},
    {IDC_SELECTED_HEADING, ControlKind::Label, 265, 7, 68, 8, "Selected", "Ausgewählt", 0},
    {IDC_DESCRIPTION_HEADING, ControlKind::Label, 337, 7, 138, 8, "Description", "Beschreibung", 0},
    {IDC_AVAILABLE_ITEMS, ControlKind::ListBox, 7, kListTop, 180, kListHeight, "", nullptr, platform::DCS_CUSTOM},
    {IDC_ITEM_NUMBERS, ControlKind::ListBox, 225, kListTop, 20, kListHeight, "", nullptr,
     platform::DCS_MULTIPLESEL | platform::DCS_DISABLED | platform::DCS_HIDDEN | platform::DCS_CUSTOM},
    {IDC_SELECTED_ITEMS, ControlKind::ListBox, 225, kListTop, 250, kListHeight, "", nullptr,
     platform::DCS_MULTIPLESEL | platform::DCS_CUSTOM},
    {IDC_ITEM_DESCRIPTIONS, ControlKind::ListBox, 337, kListTop, 138, kListHeight, "", nullptr,
     platform::DCS_MULTIPLESEL | platform::DCS_DISABLED | platform::DCS_HIDDEN | platform::DCS_CUSTOM},
    {IDC_ADD_ITEM, ControlKind::PushButton, 192, 60, 28, 16, ">", nullptr, 0},
    {IDC_REMOVE_ITEMS, ControlKind::PushButton, 192, 82, 28, 16, "<", nullptr, 0},
    {IDC_REMOVE_ALL, ControlKind::PushButton, 192, 104, 28, 16, "<<", nullptr, 0},
    {IDC_SELECT_ALL, ControlKind::PushButton, 225, 203, 56, 14, "Select All", nullptr, 0},
    {IDC_DESELECT_ALL, ControlKind::PushButton, 285, 203, 56, 14, "Deselect All", nullptr, 0},
    {IDC_PROPERTIES, ControlKind::PushButton, 345, 203, 66, 14, "Properties ...", "Einstellungen", 0},
    {IDC_DUPLICATE_ITEM, ControlKind::PushButton, 225, 221, 90, 14, "Duplicate Test Item", "Testpunkt duplizieren", 0},
    {IDC_APPEND_COPIES, ControlKind::PushButton, 319, 221, 136, 14, "Append a copy of selected Test Item",
     "Kopie desTestpunkts anhängen", 0},
    {IDC_LOAD_SEQUENCE, ControlKind::PushButton, 7, 203, 86, 14, "Load Sequence ...", "Sequenz laden ...", 0},
    {IDC_INSERT_SEQUENCE, ControlKind::PushButton, 97, 203, 90, 14, "Insert Sequence ...", "Sequenz einfügen ...", 0},
    {IDC_SAVE_SEQUENCE, ControlKind::PushButton, 7, 221, 86, 14, "Save Sequence ...", "Sequenz speichern ...", 0},
    {IDC_SAVE_SELECTION, ControlKind::PushButton, 97, 221, 90, 14, "Save Selection ...", "Auswahl speichern ...", 0},
    {IDC_COPY_LIST, ControlKind::PushButton, 225, 239, 100, 14, "Copy List to Clipboard", "Liste => Zwischenablage", 0},
    {IDC_COMMON_SETTINGS, ControlKind::PushButton, 329, 239, 100, 14, "Common Settings ...",
     "Allgemeine Einstellungen", platform::DCS_HIDDEN},
    {IDC_SEQUENCE_FILE, ControlKind::Edit, 7, 259, 396, 12, "", nullptr, platform::DCS_READONLY},
    {IDC_EDITOR_OK, ControlKind::DefaultPushButton, 425, 258, 50, 14, "OK", "OK", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_TEST_ITEMS, "Configure Tests", "Testpunkte konfigurieren", 482, 279, TV_CONTROLS(kConfTestItems)},
};
TV_DIALOG_TEMPLATES(kDialogs);

CString Text(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

}  // namespace

UConfTestItemsDialog::UConfTestItemsDialog(CTelvanoApp& app)
    : platform::Dialog(platform::AppInstance(), IDD_CONF_TEST_ITEMS),
      m_lbAvailable(*this, IDC_AVAILABLE_ITEMS, *this),
      m_lbSelected(*this, IDC_SELECTED_ITEMS, *this),
      m_allocate([](size_t size) { return std::malloc(size); }),
      m_app(app) {
    m_pTestItemNames = &app.m_Registry.m_TestItemNames;
    m_pTestItemFilter = &app.m_TestItemFilter;
    m_pSequenceNames = &app.m_SequenceNames;
    m_pSequenceParams = &app.m_SequenceParams;
}

UConfTestItemsDialog::~UConfTestItemsDialog() { FreeWorkingCopy(); }

// ---- blocks ----

TestItems* UConfTestItemsDialog::ItemOf(const CString& name) const { return m_app.FindTestItem(name); }

void* UConfTestItemsDialog::NewBlock(TestItems* item) {
    const LONG size = item ? item->GetInitParamSize() : -1;
    void* block = size >= 0 ? m_allocate(size ? static_cast<size_t>(size) : 1) : nullptr;
    if (!block) {
        AllocationFailed();
        return nullptr;
    }
    std::memset(block, 0, static_cast<size_t>(size));
    return block;
}

void* UConfTestItemsDialog::CopyBlock(const CString& name, const void* block) {
    TestItems* item = ItemOf(name);
    void* copy = NewBlock(item);
    if (copy) std::memcpy(copy, block, static_cast<size_t>(item->GetInitParamSize()));
    return copy;
}

// The operation that needed the block is given up; everything else stays.
void UConfTestItemsDialog::AllocationFailed() {
    platform::MessageBox(Text(editorstr::IDS_ALLOCATION_FAILED).str(), "Telvano", platform::MB_OK);
}

int UConfTestItemsDialog::Ask(UINT textId, UINT style) {
    return platform::MessageBox(Text(textId).str(), "Telvano", style);
}

// ---- opening and closing ----

bool UConfTestItemsDialog::OnInitDialog() {
    m_lbAvailable.SetPartner(&m_lbSelected);
    if (m_nVisibleRows <= 0) m_nVisibleRows = kListHeight / kRowHeightUnits;  // the window may have measured them
    FillAvailable();
    FillWorkingCopy();
    // The keyboard starts in the Selected list: a Return must never reach
    // a button that changes the sequence.
    Controls().m_nFocus = IDC_SELECTED_ITEMS;
    return platform::Dialog::OnInitDialog();
}

void UConfTestItemsDialog::DoDataExchange(platform::DataExchange& dx) { dx.Text(IDC_SEQUENCE_FILE, m_strSequenceFile); }

// Installed names that no filter entry hides, in byte order.
void UConfTestItemsDialog::FillAvailable() {
    platform::DialogControls& c = Controls();
    c.ResetContent(IDC_AVAILABLE_ITEMS);
    if (m_pTestItemNames)
        for (int i = 0; i < m_pTestItemNames->GetSize(); ++i)
            if (!m_pTestItemFilter || !FilterHidesAny((*m_pTestItemNames)[i], *m_pTestItemFilter))
                c.InsertString(IDC_AVAILABLE_ITEMS, -1, (*m_pTestItemNames)[i]);
    m_lbAvailable.SortItems();
}

// The application's items, each with a fresh copy of its block.
void UConfTestItemsDialog::FillWorkingCopy() {
    FreeWorkingCopy();
    Controls().ResetContent(IDC_SELECTED_ITEMS);
    m_lbSelected.m_nAnchor = -1;
    for (int i = 0; i < m_pSequenceNames->GetSize() && i < m_pSequenceParams->GetSize(); ++i) {
        const CString& name = (*m_pSequenceNames)[i];
        void* copy = CopyBlock(name, (*m_pSequenceParams)[i]);
        if (!copy) break;
        m_saWorkNames.Add(name);
        m_paWorkParams.Add(copy);
        Controls().InsertString(IDC_SELECTED_ITEMS, -1, name);
    }
    RefreshColumns();
}

void UConfTestItemsDialog::FreeWorkingCopy() {
    for (void* block : m_paWorkParams) std::free(block);
    m_paWorkParams.RemoveAll();
    m_saWorkNames.RemoveAll();
}

bool UConfTestItemsDialog::CommitWorkingCopy() {
    CPtrArray copies;
    for (int i = 0; i < m_saWorkNames.GetSize(); ++i) {
        void* copy = CopyBlock(m_saWorkNames[i], m_paWorkParams[i]);
        if (!copy) {
            for (void* block : copies) std::free(block);
            return false;
        }
        copies.Add(copy);
    }
    m_app.FreeSequence();
    for (int i = 0; i < m_saWorkNames.GetSize(); ++i) {
        m_pSequenceNames->Add(m_saWorkNames[i]);
        m_pSequenceParams->Add(copies[i]);
    }
    // Only now is the application's sequence changed: the main window marks
    // it (and starts its yield anew), and an edited sequence may be saved
    // over the file it came from. An editing left with Escape leaves both.
    if (m_bEdited) {
        platform::SendToMainWindow(WM_TV_SEQUENCE_MODIFIED, 0, 0);
        m_app.SequenceChanged();
    }
    if (m_bClearedAll) {
        AppSettings& s = *m_app.m_pSettings;
        s.m_bLastSequenceDirty = 0;
        lastseq::Forget(s);
    }
    m_bEdited = false;
    m_bClearedAll = false;
    return true;
}

bool UConfTestItemsDialog::ShowsModified() const {
    if (m_bClearedAll) return false;
    const AppSettings& s = *m_app.m_pSettings;
    return s.m_bLastSequenceDirty == 1 || (m_bEdited && lastseq::Named(s));
}

void UConfTestItemsDialog::OnOK() {
    UpdateData(true);
    if (!CommitWorkingCopy()) return;
    EndDialog(IDOK);
    FreeWorkingCopy();
}

void UConfTestItemsDialog::OnCancel() {
    EndDialog(IDCANCEL);
    FreeWorkingCopy();
}

bool UConfTestItemsDialog::HasEdits() const {
    if (m_saWorkNames.GetSize() != m_pSequenceNames->GetSize() ||
        m_paWorkParams.GetSize() != m_pSequenceParams->GetSize())
        return true;
    for (int i = 0; i < m_saWorkNames.GetSize(); ++i) {
        if (m_saWorkNames[i] != (*m_pSequenceNames)[i]) return true;
        TestItems* item = ItemOf(m_saWorkNames[i]);
        if (!item || std::memcmp(m_paWorkParams[i], (*m_pSequenceParams)[i],
                                 static_cast<size_t>(item->GetInitParamSize())) != 0)
            return true;
    }
    return false;
}

// Escape and the close box: the editor has no Cancel button that would say
// that its edits go, so it asks before they do; No, what a Return and an
// Escape give, keeps the editor open with them.
void UConfTestItemsDialog::CloseRequested() {
    if (HasEdits() &&
        Ask(editorstr::IDS_DROP_EDITS, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) != IDYES)
        return;
    OnCancel();
}

// ---- the lists ----

void UConfTestItemsDialog::RefreshColumns() {
    platform::DialogControls& c = Controls();
    c.ResetContent(IDC_ITEM_NUMBERS);
    c.ResetContent(IDC_ITEM_DESCRIPTIONS);
    for (int i = 0; i < c.GetCount(IDC_SELECTED_ITEMS); ++i) {
        const char* description = nullptr;
        if (i < m_saWorkNames.GetSize())
            if (TestItems* item = ItemOf(c.GetRowText(IDC_SELECTED_ITEMS, i)))
                description = item->GetDescription(m_paWorkParams[i]);
        c.InsertString(IDC_ITEM_DESCRIPTIONS, -1, description ? description : "");
        c.InsertString(IDC_ITEM_NUMBERS, -1, platform::FormatCString("%03i", i + 1).c_str());
    }
}

void UConfTestItemsDialog::Modified() {
    m_bEdited = true;
    Invalidate();
}

void UConfTestItemsDialog::InsertNewItem(int availableRow, int position) {
    if (availableRow < 0 || position < 0) return;
    platform::DialogControls& c = Controls();
    const CString name = c.GetRowText(IDC_AVAILABLE_ITEMS, availableRow);
    TestItems* item = ItemOf(name);
    if (!item) return;
    void* block = NewBlock(item);
    if (!block) return;
    const int row = c.InsertString(IDC_SELECTED_ITEMS, position, name);
    m_saWorkNames.InsertAt(std::min(row, m_saWorkNames.GetSize()), name);
    m_paWorkParams.InsertAt(std::min(row, m_paWorkParams.GetSize()), block);
    item->LoadDefaults(block);
    // A new row past the visible ones is scrolled up to the last visible line.
    if (position > m_nVisibleRows) c.SetTopIndex(IDC_SELECTED_ITEMS, position - m_nVisibleRows + 1);
    Modified();
    RefreshColumns();
}

void UConfTestItemsDialog::MoveItem(int from, int to) {
    platform::DialogControls& c = Controls();
    if (from < 0 || to < 0 || from == to || from >= m_saWorkNames.GetSize()) return;
    const CString name = m_saWorkNames[from];
    void* block = m_paWorkParams[from];
    c.DeleteString(IDC_SELECTED_ITEMS, from);
    m_saWorkNames.RemoveAt(from);
    m_paWorkParams.RemoveAt(from);
    const int at = std::min(to, m_saWorkNames.GetSize());
    c.InsertString(IDC_SELECTED_ITEMS, at, name);
    m_saWorkNames.InsertAt(at, name);
    m_paWorkParams.InsertAt(at, block);
    Modified();
    RefreshColumns();
}

void UConfTestItemsDialog::ConfigureItem(int row) {
    if (row < 0 || row >= m_saWorkNames.GetSize()) return;
    TestItems* item = ItemOf(m_saWorkNames[row]);
    if (!item) return;
    item->ConfigureTest(m_paWorkParams[row]);
    Modified();
    RefreshColumns();
}

void UConfTestItemsDialog::OnSelChange(int id) {
    platform::DialogControls& c = Controls();
    if (id == IDC_AVAILABLE_ITEMS) {
        if (c.GetSelCount(IDC_SELECTED_ITEMS) > 0) {
            c.SetSel(IDC_SELECTED_ITEMS, -1, false);
            m_lbSelected.m_nAnchor = -1;
        }
        Invalidate();
    } else if (id == IDC_SELECTED_ITEMS) {
        c.SetCurSel(IDC_AVAILABLE_ITEMS, -1);
        Invalidate();
    }
}

void UConfTestItemsDialog::OnDoubleClick(int id) {
    if (id == IDC_AVAILABLE_ITEMS)
        InsertNewItem(Controls().GetCurSel(IDC_AVAILABLE_ITEMS), Controls().GetCount(IDC_SELECTED_ITEMS));
    else if (id == IDC_SELECTED_ITEMS)
        ConfigureItem(Controls().GetCaretIndex(IDC_SELECTED_ITEMS));
}

// The box shows the file; the operator cannot change it.
void UConfTestItemsDialog::OnEditChange(int id) {
    if (id == IDC_SEQUENCE_FILE) Controls().SetText(IDC_SEQUENCE_FILE, m_strSequenceFile);
}

// ---- commands ----

void UConfTestItemsDialog::OnCommand(int id) {
    platform::DialogControls& c = Controls();
    switch (id) {
        case IDC_ADD_ITEM: InsertNewItem(c.GetCurSel(IDC_AVAILABLE_ITEMS), c.GetCount(IDC_SELECTED_ITEMS)); break;
        case IDC_PROPERTIES: ConfigureItem(c.GetCaretIndex(IDC_SELECTED_ITEMS)); break;
        case IDC_REMOVE_ITEMS: RemoveSelected(); break;
        case IDC_REMOVE_ALL: RemoveAll(); break;
        case IDC_DUPLICATE_ITEM: Duplicate(); break;
        case IDC_APPEND_COPIES: AppendCopies(); break;
        case IDC_COMMON_SETTINGS: CommonSettings(); break;
        case ID_PRESELECTION: PreSelection(); break;
        case IDC_LOAD_SEQUENCE: LoadSequence(); break;
        case IDC_INSERT_SEQUENCE: InsertSequence(); break;
        case IDC_SAVE_SEQUENCE: SaveSequence(); break;
        case IDC_SAVE_SELECTION: SaveSelection(); break;
        case IDC_COPY_LIST: CopyToClipboard(); break;
        case IDC_SELECT_ALL:
        case IDC_DESELECT_ALL:
            c.SetSel(IDC_SELECTED_ITEMS, -1, id == IDC_SELECT_ALL);
            OnSelChange(IDC_SELECTED_ITEMS);
            break;
        case IDC_EDITOR_OK: OnOK(); break;
        case IDCANCEL: CloseRequested(); break;
        default: platform::Dialog::OnCommand(id);
    }
}

void UConfTestItemsDialog::RemoveItem(int row) {
    Controls().DeleteString(IDC_SELECTED_ITEMS, row);
    std::free(m_paWorkParams[row]);
    m_paWorkParams.RemoveAt(row);
    m_saWorkNames.RemoveAt(row);
    Modified();
}

void UConfTestItemsDialog::RemoveSelected() {
    platform::DialogControls& c = Controls();
    const std::vector<int> rows = c.GetSelItems(IDC_SELECTED_ITEMS);
    if (rows.empty()) return;
    const int top = c.GetTopIndex(IDC_SELECTED_ITEMS);
    // No is what a Return gives, here and wherever Yes throws work away.
    if (rows.size() < 2 ||
        Ask(editorstr::IDS_REMOVE_MULTIPLE, platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2) ==
            IDYES)
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (*it < m_saWorkNames.GetSize()) RemoveItem(*it);
    const int f = rows.front();
    if (c.GetCount(IDC_SELECTED_ITEMS) > 0) {
        if (f - 1 <= 0) {
            c.SetSel(IDC_SELECTED_ITEMS, 0, true);
            c.SetTopIndex(IDC_SELECTED_ITEMS, 0);
        } else {
            c.SetSel(IDC_SELECTED_ITEMS, f - 1, true);
            c.SetTopIndex(IDC_SELECTED_ITEMS, top);
        }
    }
    RefreshColumns();
    c.m_nFocus = IDC_SELECTED_ITEMS;
    Invalidate();
}

void UConfTestItemsDialog::RemoveAll() {
    if (Ask(editorstr::IDS_REMOVE_ALL, platform::MB_YESNO | platform::MB_DEFBUTTON2) != IDYES) return;
    m_bEdited = true;
    m_bClearedAll = true;  // the file's name goes with OK
    FreeWorkingCopy();
    Controls().ResetContent(IDC_SELECTED_ITEMS);
    m_lbSelected.m_nAnchor = -1;
    m_strSequenceFile.Empty();
    Controls().SetText(IDC_SEQUENCE_FILE, m_strSequenceFile);
    RefreshColumns();
    Invalidate();
}

// A copy of the one selected item stands directly above it.
void UConfTestItemsDialog::Duplicate() {
    platform::DialogControls& c = Controls();
    const std::vector<int> rows = c.GetSelItems(IDC_SELECTED_ITEMS);
    if (rows.size() != 1) return;
    int row = c.GetCaretIndex(IDC_SELECTED_ITEMS);
    if (row < 0 || row >= m_saWorkNames.GetSize()) row = rows.front();
    const CString name = m_saWorkNames[row];
    void* copy = CopyBlock(name, m_paWorkParams[row]);
    if (!copy) return;
    c.InsertString(IDC_SELECTED_ITEMS, row, name);
    m_saWorkNames.InsertAt(row, name);
    m_paWorkParams.InsertAt(row, copy);
    m_bEdited = true;
    RefreshColumns();
    Invalidate();
}

void UConfTestItemsDialog::AppendCopies() {
    platform::DialogControls& c = Controls();
    for (int row : c.GetSelItems(IDC_SELECTED_ITEMS)) {
        if (row >= m_saWorkNames.GetSize()) continue;
        const CString name = m_saWorkNames[row];
        void* copy = CopyBlock(name, m_paWorkParams[row]);
        if (!copy) break;
        c.InsertString(IDC_SELECTED_ITEMS, -1, name);
        m_saWorkNames.Add(name);
        m_paWorkParams.Add(copy);
        m_bEdited = true;
    }
    RefreshColumns();
    Invalidate();
}

void UConfTestItemsDialog::CommonSettings() {
    platform::DialogControls& c = Controls();
    const std::vector<int> rows = c.GetSelItems(IDC_SELECTED_ITEMS);
    if (rows.empty()) {
        Ask(editorstr::IDS_SELECT_ITEMS_FIRST, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    } else {
        CommonSettingsRecord record{0.0, 0.0, 1, COMMON_APPLY_ATTENUATION, 1};
        UCommonSettingsDialog dialog;
        dialog.FromRecord(record);
        if (dialog.DoModal() == IDOK) {
            dialog.ToRecord(record);
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                if (*it < m_saWorkNames.GetSize())
                    if (TestItems* item = ItemOf(m_saWorkNames[*it])) item->CommonSettings(m_paWorkParams[*it], &record);
        }
    }
    Modified();
    RefreshColumns();
}

void UConfTestItemsDialog::PreSelection() {
    FilterTestsDialog dialog;
    dialog.m_pTestItemNames = m_pTestItemNames;
    dialog.m_pTestItemFilter = m_pTestItemFilter;
    if (dialog.DoModal() != IDOK) return;
    FillAvailable();
    Invalidate();
}

// ---- files ----

bool UConfTestItemsDialog::AskSequenceFile(seqfiles::SequenceFileUse use, std::string& path) {
    return seqfiles::AskSequenceFile(*m_app.m_pSettings, use, m_strSequenceFile, path);
}

void UConfTestItemsDialog::LoadSequence() {
    if (ShowsModified() &&
        Ask(editorstr::IDS_PROCEED_UNSAVED, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
            IDYES)
        return;
    std::string path;
    if (!AskSequenceFile(seqfiles::SequenceFileUse::Load, path)) return;
    // The main window records the file loaded as the last sequence, its
    // folder with it. A file that gave no sequence leaves the rows and the
    // file's name as the operator had them.
    if (!m_app.LoadSequence(path.c_str(), 0)) return;
    // The working copy is the file now: what was edited before is gone.
    m_bEdited = false;
    m_bClearedAll = false;
    FillWorkingCopy();
    m_strSequenceFile = SequenceFileText(*m_app.m_pSettings);
    Controls().SetText(IDC_SEQUENCE_FILE, m_strSequenceFile);
    Invalidate();
}

// The file's items after the last selected row; the application's sequence
// stays as it is until OK.
void UConfTestItemsDialog::InsertSequence() {
    platform::DialogControls& c = Controls();
    const std::vector<int> rows = c.GetSelItems(IDC_SELECTED_ITEMS);
    if (rows.empty()) return;
    std::string path;
    if (!AskSequenceFile(seqfiles::SequenceFileUse::Insert, path)) return;
    CStringArray names;
    CPtrArray params;
    m_app.ReadSequenceList(path.c_str(), names, params);
    m_strSequenceFile.Empty();
    c.SetText(IDC_SEQUENCE_FILE, m_strSequenceFile);
    int at = std::min(rows.back() + 1, m_saWorkNames.GetSize());
    for (int i = 0; i < names.GetSize(); ++i, ++at) {
        c.InsertString(IDC_SELECTED_ITEMS, at, names[i]);
        m_saWorkNames.InsertAt(at, names[i]);
        m_paWorkParams.InsertAt(at, params[i]);  // read for this list alone: the editor's own
    }
    // The last sequence's folder stays the one of the file it names.
    if (names.GetSize() > 0) Modified();
    RefreshColumns();
    Invalidate();
}

void UConfTestItemsDialog::SaveSequence() {
    UpdateData(true);
    std::string path;
    // The dialog offers the file the sequence was loaded from.
    if (!AskSequenceFile(seqfiles::SequenceFileUse::Save, path)) return;
    if (!CommitWorkingCopy()) return;
    // A file written is recorded by the main window as the last sequence,
    // with its folder; one that was not leaves the sequence changed and the
    // settings naming the file it came from.
    m_app.SaveSequence(path.c_str(), nullptr);
    m_strSequenceFile = SequenceFileText(*m_app.m_pSettings);
    Controls().SetText(IDC_SEQUENCE_FILE, m_strSequenceFile);
    Invalidate();
}

// Only the selected items go into the file; the sequence the program loads
// next time stays the one it had.
void UConfTestItemsDialog::SaveSelection() {
    const std::vector<int> rows = Controls().GetSelItems(IDC_SELECTED_ITEMS);
    if (rows.empty()) return;
    std::string path;
    if (!AskSequenceFile(seqfiles::SequenceFileUse::SaveSelection, path)) return;
    if (!CommitWorkingCopy()) return;
    m_app.SaveSequenceSelection(path.c_str(), rows);
}

void UConfTestItemsDialog::CopyToClipboard() {
    platform::DialogControls& c = Controls();
    const int count = c.GetCount(IDC_SELECTED_ITEMS);
    if (count == 0) return;
    std::vector<CString> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(c.GetRowText(IDC_ITEM_NUMBERS, i) + "\t" + c.GetRowText(IDC_SELECTED_ITEMS, i) + "\t" +
                        c.GetRowText(IDC_ITEM_DESCRIPTIONS, i));
    platform::CopyLinesToClipboard(lines);
}

// ---- painting and keys ----

void UConfTestItemsDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const int selected = c.GetSelCount(IDC_SELECTED_ITEMS);
    for (int id : {IDC_PROPERTIES, IDC_APPEND_COPIES, IDC_REMOVE_ITEMS, IDC_INSERT_SEQUENCE, IDC_SAVE_SELECTION})
        c.Enable(id, selected > 0);
    c.Enable(IDC_DUPLICATE_ITEM, selected == 1);
    c.Enable(IDC_ADD_ITEM, c.GetCurSel(IDC_AVAILABLE_ITEMS) >= 0);
    // The file box turns yellow while the sequence is modified.
    if (ShowsModified()) {
        c.SetBackColour(IDC_SEQUENCE_FILE, m_crModifiedBack);
        c.SetTextColour(IDC_SEQUENCE_FILE, m_crModifiedText);
    } else {
        c.SetBackColour(IDC_SEQUENCE_FILE, std::nullopt);
        c.SetTextColour(IDC_SEQUENCE_FILE, std::nullopt);
    }
}

void UConfTestItemsDialog::OnMouseWheel(int delta) {
    platform::DialogControls& c = Controls();
    if (c.GetSelCount(IDC_SELECTED_ITEMS) == 0) return;
    c.SetTopIndex(IDC_SELECTED_ITEMS, c.GetTopIndex(IDC_SELECTED_ITEMS) + (delta > 0 ? -1 : 1));
}

// Keys for the Selected list while it has a selection: Delete removes the
// selected items, Up and Down move a one-row selection, Page Up and Page
// Down scroll from the first selected row. The keys reach the list as well.
bool UConfTestItemsDialog::OnKeyDown(int key, UINT) {
    platform::DialogControls& c = Controls();
    const std::vector<int> rows = c.GetSelItems(IDC_SELECTED_ITEMS);
    if (rows.empty()) return false;
    const int f = rows.front();
    const int n = static_cast<int>(rows.size());
    const int count = c.GetCount(IDC_SELECTED_ITEMS);
    int top = c.GetTopIndex(IDC_SELECTED_ITEMS);
    switch (key) {
        case platform::VK_DELETE: RemoveSelected(); return true;
        case platform::VK_PRIOR: top = f - m_nVisibleRows; break;
        case platform::VK_NEXT: top = f + m_nVisibleRows; break;
        case platform::VK_UP:
            if (f == 0) return false;
            for (int row = f; row <= f + n && row < count; ++row) c.SetSel(IDC_SELECTED_ITEMS, row, false);
            c.SetSel(IDC_SELECTED_ITEMS, f - 1, true);
            c.SetCaretIndex(IDC_SELECTED_ITEMS, f - 1);
            if (top > f - 1) top = f - 1;
            break;
        case platform::VK_DOWN:
            if (f + n >= count) return false;
            for (int row = f; row <= f + n && row < count; ++row) c.SetSel(IDC_SELECTED_ITEMS, row, false);
            c.SetSel(IDC_SELECTED_ITEMS, f + n, true);
            c.SetCaretIndex(IDC_SELECTED_ITEMS, f + n);
            if (f + n >= top + m_nVisibleRows) top = f + n - m_nVisibleRows + 1;
            break;
        default: return false;
    }
    c.SetTopIndex(IDC_SELECTED_ITEMS, top);
    OnSelChange(IDC_SELECTED_ITEMS);
    return true;
}
