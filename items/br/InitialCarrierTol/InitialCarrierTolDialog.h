// The initial carrier tolerance item's configuration dialog: the shared
// settings, the packet type, the bursts and the one pair of limits.
#pragma once

#include "items/br/CarrierWander/ModDeviationDialog.h"

class InitialCarrierTolDialog : public ModDeviationDialog {
public:
    explicit InitialCarrierTolDialog(HINSTANCE module);

    int m_nPacketType = 0;     // list index: DH1, DH3, DH5
    double m_dBursts = 0.0;    // a decimal number; the block keeps its whole part
    double m_dLimitLow = 0.0;  // kHz
    double m_dLimitUpp = 0.0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
