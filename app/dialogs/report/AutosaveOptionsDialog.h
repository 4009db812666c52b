// "Additional Options" of the report settings: the prefixes and serial
// number form of autosaved report names, what a repeated test does to an
// existing report, and daily sub-folders. No Cancel button: Escape cancels.
// Its values reach the settings only when the report settings end with OK.
#pragma once

#include "platform/dialog.h"

class AutosaveOptionsDialog : public platform::Dialog {
public:
    AutosaveOptionsDialog();

    CString m_strPassedPrefix;   // at most 11 characters each
    CString m_strFailedPrefix;
    int m_nSerialNoFormat = 0;   // 0 including the divider, 1 only digits
    int m_nSuffixType = 0;       // 0 increment, 1 overwrite
    int m_bDailyFolders = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
