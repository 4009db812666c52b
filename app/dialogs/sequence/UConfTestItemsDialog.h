// The sequence editor: the operator composes the application's sequence
// from the installed test items. Every change goes into a working copy (a
// name and a parameter block of its own for each item); only OK and the two
// save commands hand fresh copies back to the application, so the editor
// and the application never share a block. The Available list and the
// Selected list are drag lists (DragLists.h); the number and description
// columns follow the Selected list and keep no state of their own.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "app/dialogs/sequence/DragLists.h"
#include "app/dialogs/sequence/SequenceFileDialog.h"
#include "platform/dialog.h"
#include "platform/mfc.h"

class CTelvanoApp;
class TestItems;

class UConfTestItemsDialog : public platform::Dialog, public DragListParent {
public:
    explicit UConfTestItemsDialog(CTelvanoApp& app);
    ~UConfTestItemsDialog() override;

    // Set by the opener: the application's arrays.
    CStringArray* m_pTestItemNames = nullptr;
    CStringArray* m_pTestItemFilter = nullptr;
    CStringArray* m_pSequenceNames = nullptr;
    CPtrArray* m_pSequenceParams = nullptr;
    CString m_strSequenceFile;  // the sequence file box

    // The working copy: entry i of both arrays and row i of the Selected
    // list are one item; every block is the editor's own.
    CStringArray m_saWorkNames;
    CPtrArray m_paWorkParams;
    int m_nVisibleRows = 0;  // rows that fit in the Selected list
    COLORREF m_crModifiedBack = RGB(255, 255, 31);
    COLORREF m_crModifiedText = RGB(0, 0, 0);

    DragListSourceBox m_lbAvailable;
    DragListDestBox m_lbSelected;

    // Where the editor gets its parameter blocks (tests make it fail).
    std::function<void*(size_t)> m_allocate;

    void InsertNewItem(int availableRow, int position) override;
    void MoveItem(int from, int to) override;
    void ConfigureItem(int row);
    // The mouse wheel over the dialog: delta > 0 scrolls up a row.
    void OnMouseWheel(int delta);
    // The rows that fit in the Selected list, as the window measured them.
    void SetVisibleRows(int rows) { m_nVisibleRows = rows > 0 ? rows : 1; }
    // OK commits the working copy; the editor's end without OK leaves the
    // application as it was.
    void OnOK() override;
    void OnCancel() override;
    // The working copy differs from the application's sequence.
    bool HasEdits() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnDoubleClick(int id) override;
    void OnEditChange(int id) override;
    bool OnKeyDown(int key, UINT modifiers) override;

private:
    TestItems* ItemOf(const CString& name) const;
    // A fresh zeroed block of the item's size, or a copy of block; null
    // (after the message) when it cannot be had.
    void* NewBlock(TestItems* item);
    void* CopyBlock(const CString& name, const void* block);
    void AllocationFailed();
    void FillAvailable();
    void FillWorkingCopy();
    void FreeWorkingCopy();
    // The working copy into the application's arrays (fresh copies); false,
    // leaving them as they were, when the copies cannot be had.
    bool CommitWorkingCopy();
    void RefreshColumns();
    void Modified();
    // The file box's mark: the application's sequence was changed, or the
    // working copy of a named sequence is.
    bool ShowsModified() const;
    void RemoveSelected();
    void RemoveItem(int row);
    void RemoveAll();
    void Duplicate();
    void AppendCopies();
    void CommonSettings();
    void PreSelection();
    void LoadSequence();
    void InsertSequence();
    void SaveSequence();
    void SaveSelection();
    void CopyToClipboard();
    // The operator closes the editor (Escape, the close box).
    void CloseRequested();
    bool AskSequenceFile(seqfiles::SequenceFileUse use, std::string& path);
    int Ask(UINT textId, UINT style);

    CTelvanoApp& m_app;
    bool m_bEdited = false;      // the operator changed the working copy
    bool m_bClearedAll = false;  // "<<" emptied it: OK forgets the file's name
};
