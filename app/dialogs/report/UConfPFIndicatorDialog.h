// "P/F Indicator Settings": which of the four pass and the four fail
// pictures (passed1.png ... failed4.png of the start-up folder) the report
// shows; each picture beside its radio button.
#pragma once

#include "platform/dialog.h"

class UConfPFIndicatorDialog : public platform::Dialog {
public:
    UConfPFIndicatorDialog();

    CString m_strAppDirectory;
    int m_nPassed = 0;   // picture index 0 .. 3, -1 none
    int m_nFailed = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
};
