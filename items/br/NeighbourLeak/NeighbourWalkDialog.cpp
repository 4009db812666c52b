#include "items/br/NeighbourLeak/NeighbourWalkDialog.h"

#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"

namespace neighbourleak {

namespace {
constexpr int kLoopbackIndex = 1;
}  // namespace

void WalkDialog::ExchangeSettings(platform::DataExchange& dx) {
    dx.ListIndex(IDC_SCENARIO, m_nScenario);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    for (int c = 0; c < 3; ++c) {
        dx.Text(IDC_TX_FREQUENCY[c], m_adwTxFrequency[c]);
        dx.Text(IDC_RX_FREQUENCY[c], m_adwRxFrequency[c]);
    }
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_BURSTS, m_dwBursts);
}

void WalkDialog::ExchangeLimits(platform::DataExchange& dx) {
    dx.Text(IDC_LIMIT_2, m_dLimit2);
    dx.Text(IDC_LIMIT_3, m_dLimit3);
    dx.Text(IDC_LIMIT_EXCEPTIONS, m_nLimitExceptions);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// The enabling rules follow the two controls they depend on as they stand,
// without the checks of the number fields, which OK applies.
void WalkDialog::OnPaint() {
    const bool walk = Controls().GetCheck(IDC_ALL_CHANNELS) != 0;
    const bool loopback = Controls().GetCurSel(IDC_SCENARIO) >= kLoopbackIndex;
    for (int c = 0; c < 3; ++c) {
        Controls().Enable(IDC_TX_FREQUENCY[c], !walk);
        Controls().Enable(IDC_RX_FREQUENCY[c], !walk && loopback);
    }
}

void WalkDialog::OnCommand(int id) {
    if (id == IDC_ALL_CHANNELS) OnAllChannels();
    Dialog::OnCommand(id);
}

void WalkDialog::OnSelChange(int id) {
    if (id == IDC_SCENARIO) Invalidate();
}

void WalkDialog::OnAllChannels() {
    if (!UpdateData(true)) {
        // A field the operator must correct first: the box stays as it was.
        Controls().SetCheck(IDC_ALL_CHANNELS, Controls().GetCheck(IDC_ALL_CHANNELS) ? 0 : 1);
        return;
    }
    if (m_bAllChannels) {
        // The walk needs the transmit channels it was laid out for.
        for (int c = 0; c < 3; ++c) {
            m_adwTxFrequency[c] = kDefaultTxChannels[c];
            m_adwRxFrequency[c] = kDefaultRxChannels[c];
        }
    }
    UpdateData(false);
    Invalidate();
}

}  // namespace neighbourleak
