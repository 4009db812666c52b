// One auxiliary GPIB port (1 to 10, shown in the caption): its device's
// name, addresses, end-of-string and end-of-transfer settings and time-out,
// each a plain number, and whether the port is used.
#pragma once

#include "platform/dialog.h"

class UConfGPIBAux1Dialog : public platform::Dialog {
public:
    explicit UConfGPIBAux1Dialog(int port);

    const int m_nPort;
    int m_bEnable = 0;
    CString m_strName;
    int m_nEosChar = 0;
    int m_nEotMode = 0;
    int m_nPrimaryAddress = 0;
    int m_nSecondaryAddress = 0;  // in its bus form, 96 for 0x60
    int m_nTimeout = 0;           // seconds

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
};
