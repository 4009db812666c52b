// The pre-selection filter: the installed test items are "Active" unless a
// filter entry hides them ("Inactive"); names move between the two lists,
// and the category buttons select whole groups of test items at once. OK
// replaces the filter list only when it changed.
#pragma once

#include "platform/dialog.h"
#include "platform/mfc.h"

class FilterTestsDialog : public platform::Dialog {
public:
    FilterTestsDialog();

    CStringArray* m_pTestItemNames = nullptr;   // the installed test items
    CStringArray* m_pTestItemFilter = nullptr;  // the filter list that OK replaces
    CStringArray m_saInactive;                  // working copy of the filter list
    int m_bAddons = 0;
    int m_bAudio = 0;
    int m_bAux = 0;
    int m_bBluetooth = 0;

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    void Refill();
    void MoveOut();
    void MoveBack();
    void ReleaseCategories();
    void SelectCategories();
};

// A name that a filter entry hides: equal to it, or the entry followed by
// exactly one blank (byte comparison).
bool FilterHides(const CString& name, const CString& entry);
bool FilterHidesAny(const CString& name, const CStringArray& filter);
