#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourDialog.h"

#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"
#include "kitbase/ItemFrame.h"

using namespace gatedneighbour;

namespace {

constexpr int kLoopbackIndex = 1;

}  // namespace

HighrateGatedNeighbourDialog::HighrateGatedNeighbourDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void HighrateGatedNeighbourDialog::From(const HighrateGatedNeighbourParam& p) {
    m_nScenario = p.nScenario;
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    for (int c = 0; c < kMeasuredChannels; ++c) {
        m_adwTxFrequency[c] = p.adwTxFrequency[c];
        m_adwRxFrequency[c] = p.adwRxFrequency[c];
    }
    m_dTxLevel = p.dTxLevel;
    m_dwBursts = p.dwBursts;
    m_bAllChannels = p.bAllChannels ? 1 : 0;
    m_bGraphics = p.bGraphics ? 1 : 0;
    m_dLimit1 = p.dLimit1;
    m_dLimit2 = p.dLimit2;
    m_dLimit3 = p.dLimit3;
    m_nLimitExceptions = p.nLimitExceptions;
    m_strDescription = kitbase::FieldText(p.szDescription, sizeof p.szDescription);
}

void HighrateGatedNeighbourDialog::To(HighrateGatedNeighbourParam& p) const {
    p.nScenario = m_nScenario;
    p.nHoppingScheme = m_nHoppingScheme;
    p.nPacketType = m_nPacketType;
    for (int c = 0; c < kMeasuredChannels; ++c) {
        p.adwTxFrequency[c] = m_adwTxFrequency[c];
        p.adwRxFrequency[c] = m_adwRxFrequency[c];
    }
    p.dTxLevel = m_dTxLevel;
    p.dwBursts = m_dwBursts;
    p.bAllChannels = m_bAllChannels ? 1 : 0;
    p.bGraphics = m_bGraphics ? 1 : 0;
    p.dLimit1 = m_dLimit1;
    p.dLimit2 = m_dLimit2;
    p.dLimit3 = m_dLimit3;
    p.nLimitExceptions = m_nLimitExceptions;
    // At most 39 characters: the field always keeps its terminator.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

void HighrateGatedNeighbourDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_SCENARIO, m_nScenario);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    for (int c = 0; c < kMeasuredChannels; ++c) {
        dx.Text(IDC_TX_FREQUENCY[c], m_adwTxFrequency[c]);
        dx.Text(IDC_RX_FREQUENCY[c], m_adwRxFrequency[c]);
    }
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Check(IDC_ALL_CHANNELS, m_bAllChannels);
    dx.Check(IDC_GRAPHICS, m_bGraphics);
    dx.Text(IDC_LIMIT_1, m_dLimit1);
    dx.Text(IDC_LIMIT_2, m_dLimit2);
    dx.Text(IDC_LIMIT_3, m_dLimit3);
    dx.Text(IDC_LIMIT_EXCEPTIONS, m_nLimitExceptions);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// The enabling rules follow the two controls they depend on as they stand,
// without the checks of the number fields, which OK applies.
void HighrateGatedNeighbourDialog::OnPaint() {
    const bool sweep = Controls().GetCheck(IDC_ALL_CHANNELS) != 0;
    const bool loopback = Controls().GetCurSel(IDC_SCENARIO) >= kLoopbackIndex;
    for (int c = 0; c < kMeasuredChannels; ++c) {
        Controls().Enable(IDC_TX_FREQUENCY[c], !sweep);
        Controls().Enable(IDC_RX_FREQUENCY[c], !sweep && loopback);
    }
}

void HighrateGatedNeighbourDialog::OnCommand(int id) {
    if (id == IDC_ALL_CHANNELS) OnAllChannels();
    Dialog::OnCommand(id);
}

void HighrateGatedNeighbourDialog::OnSelChange(int id) {
    if (id == IDC_SCENARIO) Invalidate();
}

void HighrateGatedNeighbourDialog::OnAllChannels() {
    if (!UpdateData(true)) {
        // A field the operator must correct first: the box stays as it was.
        Controls().SetCheck(IDC_ALL_CHANNELS, Controls().GetCheck(IDC_ALL_CHANNELS) ? 0 : 1);
        return;
    }
    if (m_bAllChannels) {
        // The sweep needs the transmit channels it was laid out for.
        for (int c = 0; c < kMeasuredChannels; ++c) {
            m_adwTxFrequency[c] = neighbourleak::kDefaultTxChannels[c];
            m_adwRxFrequency[c] = neighbourleak::kDefaultRxChannels[c];
        }
    }
    UpdateData(false);
    Invalidate();
}
