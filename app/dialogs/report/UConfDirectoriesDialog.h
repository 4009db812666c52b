// "Directories...": the folder of the standard sequences, typed or chosen;
// a folder below the start-up folder is kept relative to it, and one longer
// than the settings keep is refused.
#pragma once

#include "platform/dialog.h"

class UConfDirectoriesDialog : public platform::Dialog {
public:
    UConfDirectoriesDialog();

    CString m_strAppDirectory;
    CString m_strSequenceDirectory;   // empty: the start-up folder

    static constexpr const char* kFolderTitle = "Pick a folder, any folder:";

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnCommand(int id) override;
    void OnOK() override;
};
