// "Auxiliary Port (RS232)": the auxiliary serial instrument's port, line,
// reply end and the options of opening and searching it. While the dialog
// is open a worker lists the system's serial ports under "Available";
// choosing one takes its number. The device the COM number opens shows in a
// box of its own, where one of the system's serial devices may be chosen
// for it. Closing the dialog stops the worker and waits for it.
#pragma once

#include <memory>

#include "app/dialogs/ports/ComDeviceChoice.h"
#include "app/dialogs/ports/TestCommThread.h"
#include "platform/dialog.h"

class UConfRS232AuxDialog : public platform::Dialog {
public:
    UConfRS232AuxDialog();
    ~UConfRS232AuxDialog() override;

    // Where the probe looks; without a port name source there is no probe.
    PortProbeSource m_probeSource;

    CString m_strName;
    int m_nTimeout = 0;
    int m_nBaudrate = -1;     // radio indexes, -1 none
    int m_nParity = -1;
    int m_nProtocol = -1;
    int m_nStopBits = -1;
    int m_nTermination = -1;
    int m_nDataBits = -1;
    int m_bEnable = 0;
    int m_nComPort = 0;       // 1 to 64
    int m_bSearch = 0;        // "Search automatically"
    int m_bDelayedBytes = 0;  // "Delayed Byte Transmission"
    int m_bOpenOnUse = 0;     // "Open with the first access only"
    int m_nByteDelay = 0;     // ms, 0 to 10
    int m_nSearchDelay = 0;   // s, 0 to 10
    // The device of each COM number, as it stands and as chosen here.
    ComDeviceChoice m_comDevices;

    // The probe is still walking the ports (tests wait for it).
    bool ProbeRunning() const { return m_pProbe && m_pProbe->IsRunning(); }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void StopProbe();

    std::unique_ptr<TestCommThread> m_pProbe;
    int m_nDeviceCom = 0;  // the COM number whose device the box shows
};
