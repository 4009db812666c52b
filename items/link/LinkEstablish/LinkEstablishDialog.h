// The call setup item's configuration dialog and the DUT characteristics
// it opens. The characteristics dialog lives as long as the configuration
// dialog: what the operator accepts there reaches the block only with the
// configuration dialog's OK.
#pragma once

#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "platform/dialog.h"

// Has no Cancel button; Escape and the close box leave its values as they were.
class BTCallSlaveDialog : public platform::Dialog {
public:
    explicit BTCallSlaveDialog(HINSTANCE module);

    UINT m_dwRxSettlingTime = 0;
    int m_nTestCtrlOnPacketChange = 0;
    int m_nSeqnBehaviour = 0;
    int m_nOverridePowerControl = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

class LinkEstablishDialog : public platform::Dialog {
public:
    explicit LinkEstablishDialog(HINSTANCE module);

    // Every setting of the block into the members (and the sub-dialog's),
    // and back after OK; the run state stays as it is.
    void From(const LinkEstablishParam& p);
    void To(LinkEstablishParam& p) const;

    int m_nCountry = 0;
    UINT m_dwPagingTimeout = 0;
    int m_nRepetitionMode = 0;
    CString m_strDeviceToPage;
    CString m_strMestorAddress;
    double m_dAttenuationIn = 0.0;
    double m_dTxLevel = 0.0;
    UINT m_dwSupervisionTimeout = 0;
    int m_nConnectionMode = 0;
    double m_dMaximumLevel = 0.0;
    double m_dAttenuationOut = 0.0;
    CString m_strPinCode;
    int m_bAutoRanging = 0;
    int m_bHciAcceptConnection = 0;
    int m_bHciActive = 0;
    int m_bHciEnableTestmode = 0;
    int m_bHciReset = 0;
    int m_bHciScanEnable = 0;
    int m_nAddressSource = 0;

    BTCallSlaveDialog m_slave;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    // What the run would refuse before sending anything: its message, and
    // false.
    bool RunWouldAccept();
};
