// The configuration dialog of the end-of-sequence item. The closing time is
// edited in whole seconds, 1 to 60.
#pragma once

#include "platform/dialog.h"

class UConfWrapupDialog : public platform::Dialog {
public:
    explicit UConfWrapupDialog(HINSTANCE module);
    int m_bAutosave = 0;
    int m_bNanAsFailed = 0;
    int m_bAutoClose = 0;
    int m_nSeconds = 0;

    void OnPaint() override;
    void OnCommand(int id) override;
    void OnOK() override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
