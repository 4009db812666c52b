// The small choice of a file of a folder: every file with the extension,
// upper-cased and sorted, the extension kept or not. OK without a choice
// counts as Cancel.
#pragma once

#include "platform/dialog.h"

class SelectFileDialog : public platform::Dialog {
public:
    SelectFileDialog();

    CString m_strFolder;
    CString m_strExtension;          // without the dot, e.g. "SEQ"
    int m_bKeepExtension = 1;        // 0: the names without it
    CString m_strChosen;             // after OK

    bool OnInitDialog() override;

protected:
    void OnCommand(int id) override;
};
