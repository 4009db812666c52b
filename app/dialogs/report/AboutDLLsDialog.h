// "Installed TestItems": every installed test item with its version, sorted
// by name with the versions in one column, and a button that copies the
// list to the clipboard.
#pragma once

#include "platform/collections.h"
#include "platform/dialog.h"

class AboutDLLsDialog : public platform::Dialog {
public:
    AboutDLLsDialog();

    // Set by the opener: the item names and, at the same indexes, their versions.
    const CStringArray* m_pNames = nullptr;
    const CStringArray* m_pVersions = nullptr;

protected:
    bool OnInitDialog() override;
    void OnPaint() override;
    void OnCommand(int id) override;
};
