// The configuration dialog: shows the stored "Free Resources" setting in a
// check box that stays disabled.
#pragma once

#include "platform/dialog.h"

class LinkTeardownDialog : public platform::Dialog {
public:
    explicit LinkTeardownDialog(HINSTANCE module);
    int m_bFreeResources = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
