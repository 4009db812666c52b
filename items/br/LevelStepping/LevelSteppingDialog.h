// The configuration dialog of the power step item: the enhanced power
// control's mode, the action and the Description.
#pragma once

#include "platform/dialog.h"

class LevelSteppingDialog : public platform::Dialog {
public:
    explicit LevelSteppingDialog(HINSTANCE module);
    int m_nEpcMode = -1;          // index in the mode box; -1 for a typed text
    int m_nStepSelection = -1;    // index in the action radios
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
