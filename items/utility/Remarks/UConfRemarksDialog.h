// The configuration dialog of the remark item: the Description and the mode.
#pragma once

#include "platform/dialog.h"

class UConfRemarksDialog : public platform::Dialog {
public:
    explicit UConfRemarksDialog(HINSTANCE module);
    CString m_strDescription;
    int m_nMode = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
