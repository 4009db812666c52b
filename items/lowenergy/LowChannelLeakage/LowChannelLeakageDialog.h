// The low-energy in-band emissions item's configuration dialog: the three
// channels (kept in the Reminder while full band is on, where the device
// type sets them), payload length, sweeps (rounded to a multiple of 5 when
// the field is left), graphics, limits, exceptions, description and the
// two boxes every low-energy dialog has.
#pragma once

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageBlocks.h"
#include "items/lowenergy/LeCommon/LowEnergyDialog.h"

class LowChannelLeakageDialog : public lowenergy::LowEnergyDialog {
public:
    explicit LowChannelLeakageDialog(HINSTANCE module);

    void From(const LowChannelLeakageParam& p);
    void To(LowChannelLeakageParam& p) const;

    UINT m_adwChannel[kLeakageChannels] = {};
    UINT m_dwPayloadLength = 0;
    UINT m_dwSweeps = 0;
    int m_bAllChannels = 0;
    int m_nDeviceType = 0;
    int m_bGraphicsSelected = 0;
    double m_dLimitChannels2 = 0.0;
    double m_dLimitChannels3 = 0.0;
    int m_nLimitExceptions = 0;
    CString m_strDescription;
    CString m_strReminder;
    int m_bTcName = 0;
    int m_bSkipTest = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnKillFocus(int id) override;

private:
    void AllChannelsClicked();
    void SetDeviceTypeChannels();
    void RoundSweeps();
};
