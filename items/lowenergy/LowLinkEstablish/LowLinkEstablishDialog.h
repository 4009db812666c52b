// The low-energy connection setup's configuration dialog: the attenuations,
// the level mode and the connection check. The maximum level can be edited
// only while the tester does not set it itself (no Autoranging).
#pragma once

#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishBlocks.h"
#include "items/lowenergy/LeCommon/LowEnergyDialog.h"

class LowLinkEstablishDialog : public lowenergy::LowEnergyDialog {
public:
    explicit LowLinkEstablishDialog(HINSTANCE module);

    void From(const LowLinkEstablishParam& p);
    void To(LowLinkEstablishParam& p) const;

    int m_bConnectionCheck = 0;
    double m_dInputAttenuation = 0.0;
    double m_dOutputAttenuation = 0.0;
    int m_bAutoRanging = 0;
    double m_dMaxLevel = 0.0;
    int m_bTcName = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
};
