// "Configuration Mestor LE EUT (Com 1)": the serial line of the DUT that
// the Mestor drives in LE control mode 1, each setting a list index, and
// whether the DUT's controller is reset. English only.
#pragma once

#include "platform/dialog.h"

class UConfBTLEMestorDialog : public platform::Dialog {
public:
    UConfBTLEMestorDialog();

    int m_nProtocol = -1;   // 0 HCI, 1 2-wire
    int m_nBaudRate = -1;   // 110 to 115200
    int m_nBits = -1;       // 7, 8
    int m_nStopBits = -1;   // 1, 2
    int m_nParity = -1;     // none, even, odd
    int m_nFlowControl = -1;
    int m_bResetEut = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
