// "Configure Password": the new password typed twice (masked) and whether
// protection is on.
#pragma once

#include "platform/dialog.h"

class UConfPasswordDialog : public platform::Dialog {
public:
    UConfPasswordDialog();

    CString m_strPassword;
    CString m_strRepetition;
    int m_bActivate = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
