// What the configuration dialogs of the adjacent channel power items do
// alike: the settings of the channels, the packets and the limits, and the
// enabling rules. While "Measure all channels" is set the channels are those
// the channel walk needs and cannot be edited; the receive channels only
// matter in loopback.
#pragma once

#include "items/br/NeighbourLeak/NeighbourWalkControls.h"
#include "kitbase/ItemFrame.h"
#include "platform/dialog.h"

namespace neighbourleak {

class WalkDialog : public platform::Dialog {
public:
    using platform::Dialog::Dialog;

    int m_nScenario = 0;
    int m_nHoppingScheme = 0;
    int m_nPacketType = 0;
    UINT m_adwTxFrequency[3] = {};
    UINT m_adwRxFrequency[3] = {};
    double m_dTxLevel = 0.0;
    UINT m_dwBursts = 0;
    int m_bAllChannels = 0;
    int m_bGraphics = 0;
    double m_dLimit2 = 0.0;
    double m_dLimit3 = 0.0;
    int m_nLimitExceptions = 0;
    CString m_strDescription;

protected:
    // The settings both blocks name alike, into the members and back; the
    // item's default description is string defaultDescription of its table.
    template <class P>
    void FromWalkBlock(const P& p, UINT defaultDescription) {
        m_nScenario = p.nScenario;
        m_nHoppingScheme = p.nHoppingScheme;
        m_nPacketType = p.nPacketType;
        for (int c = 0; c < 3; ++c) {
            m_adwTxFrequency[c] = p.adwTxFrequency[c];
            m_adwRxFrequency[c] = p.adwRxFrequency[c];
        }
        m_dTxLevel = p.dTxLevel;
        m_dwBursts = p.dwBursts;
        m_bAllChannels = p.bAllChannels ? 1 : 0;
        m_nLimitExceptions = p.nLimitExceptions;
        m_strDescription = kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, defaultDescription);
    }
    template <class P>
    void ToWalkBlock(P& p) const {
        p.nScenario = m_nScenario;
        p.nHoppingScheme = m_nHoppingScheme;
        p.nPacketType = m_nPacketType;
        for (int c = 0; c < 3; ++c) {
            p.adwTxFrequency[c] = m_adwTxFrequency[c];
            p.adwRxFrequency[c] = m_adwRxFrequency[c];
        }
        p.dTxLevel = m_dTxLevel;
        p.dwBursts = m_dwBursts;
        p.bAllChannels = m_bAllChannels ? 1 : 0;
        p.nLimitExceptions = m_nLimitExceptions;
        // At most 39 characters: the field always keeps its terminator.
        kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    }

    // The exchange in the dialog's order, in two parts: from the scenario
    // to the bursts, and from the "+-2" limit to the description.
    void ExchangeSettings(platform::DataExchange& dx);
    void ExchangeLimits(platform::DataExchange& dx);

    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;

private:
    void OnAllChannels();
};

}  // namespace neighbourleak
