// "Remote Control Port (RS232)": the line parameters of the instrument's
// serial port. OK takes the choices into the members, Cancel keeps the
// earlier ones; the remote port dialog hands them on only with its own OK.
#pragma once

#include "platform/dialog.h"

class UConfRS232Dialog : public platform::Dialog {
public:
    UConfRS232Dialog();

    // Radio indexes, -1 none.
    int m_nBaudrate = -1;
    int m_nParity = -1;
    int m_nProtocol = -1;
    int m_nStopBits = -1;
    int m_nDataBits = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
