// The low-energy C/I performance item's configuration dialog: the three
// channels with their image offsets, reference sensitivity, payload pattern
// and length, the generator's name, path loss and reference, packets, PER
// limit, the detail and early-exit boxes, description and the two boxes
// every low-energy dialog has.
#pragma once

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"

class LowInterfererDialog : public lowenergy::LowEnergyDialog {
public:
    explicit LowInterfererDialog(HINSTANCE module);

    void From(const LowInterfererParam& p);
    void To(LowInterfererParam& p) const;

    UINT m_adwChannel[lowinterferer::kChannels] = {};
    int m_anImage[lowinterferer::kChannels] = {};
    double m_dSensitivityLevel = 0.0;
    int m_nPayload = 0;
    UINT m_dwPayloadLength = 0;
    CString m_strDeviceName;
    double m_dPathLoss = 0.0;
    int m_bExternalSync = 0;
    UINT m_dwPackets = 0;
    int m_bShowDetails = 0;
    double m_dLimitPer = 0.0;
    int m_bEarlyExit = 0;
    CString m_strDescription;
    int m_bTcName = 0;
    int m_bSkipTest = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
