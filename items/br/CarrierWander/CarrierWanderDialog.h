// The carrier drift item's configuration dialog: the shared settings, the
// packet types to measure, the bursts and the limits.
#pragma once

#include "items/br/CarrierWander/ModDeviationDialog.h"

class CarrierWanderDialog : public ModDeviationDialog {
public:
    explicit CarrierWanderDialog(HINSTANCE module);

    int m_abPacketSelected[3] = {};   // DH1, DH3, DH5
    UINT m_dwBursts = 0;
    double m_adDriftLow[3] = {};      // by packet type, kHz
    double m_adDriftUpp[3] = {};
    double m_dRateLow = 0.0;          // kHz per 50 us
    double m_dRateUpp = 0.0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
