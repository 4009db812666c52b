#include "items/br/NeighbourLeak/NeighbourLeakDialog.h"

#include "items/br/NeighbourLeak/NeighbourLeakResources.h"
#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"

using namespace neighbourleak;

namespace {
constexpr int kTxEdits[kTransmitChannels] = {IDC_TX_FREQUENCY_1, IDC_TX_FREQUENCY_2, IDC_TX_FREQUENCY_3};
constexpr int kRxEdits[kTransmitChannels] = {IDC_RX_FREQUENCY_1, IDC_RX_FREQUENCY_2, IDC_RX_FREQUENCY_3};
constexpr int kLoopback = 1;
}  // namespace

NeighbourLeakDialog::NeighbourLeakDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void NeighbourLeakDialog::From(const NeighbourLeakParam& p) {
    m_nScenario = p.nScenario;
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    for (int c = 0; c < kTransmitChannels; ++c) {
        m_adwTxFrequency[c] = p.adwTxFrequency[c];
        m_adwRxFrequency[c] = p.adwRxFrequency[c];
    }
    m_dTxLevel = p.dTxLevel;
    m_dwBursts = p.dwBursts;
    m_dwSweepTime = p.dwSweepTime;
    m_bAllChannels = p.bAllChannels ? 1 : 0;
    m_bGraphicsSelected = p.bGraphicsSelected ? 1 : 0;
    m_dLimitChannels2 = p.dLimitChannels2;
    m_dLimitChannels3 = p.dLimitChannels3;
    m_nLimitExceptions = p.nLimitExceptions;
    m_strDescription = kitbase::FieldText(p.szDescription, sizeof p.szDescription);
}

void NeighbourLeakDialog::To(NeighbourLeakParam& p) const {
    p.nScenario = m_nScenario;
    p.nHoppingScheme = m_nHoppingScheme;
    p.nPacketType = m_nPacketType;
    for (int c = 0; c < kTransmitChannels; ++c) {
        p.adwTxFrequency[c] = m_adwTxFrequency[c];
        p.adwRxFrequency[c] = m_adwRxFrequency[c];
    }
    p.dTxLevel = m_dTxLevel;
    p.dwBursts = m_dwBursts;
    p.dwSweepTime = m_dwSweepTime;
    p.bAllChannels = m_bAllChannels ? 1 : 0;
    p.bGraphicsSelected = m_bGraphicsSelected ? 1 : 0;
    p.dLimitChannels2 = m_dLimitChannels2;
    p.dLimitChannels3 = m_dLimitChannels3;
    p.nLimitExceptions = m_nLimitExceptions;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

void NeighbourLeakDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_SCENARIO, m_nScenario);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    for (int c = 0; c < kTransmitChannels; ++c) {
        dx.Text(kTxEdits[c], m_adwTxFrequency[c]);
        dx.Text(kRxEdits[c], m_adwRxFrequency[c]);
    }
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_SWEEP_TIME, m_dwSweepTime);
    dx.Check(IDC_ALL_CHANNELS, m_bAllChannels);
    dx.Check(IDC_GRAPHICS, m_bGraphicsSelected);
    dx.Text(IDC_LIMIT_2, m_dLimitChannels2);
    dx.Text(IDC_LIMIT_3, m_dLimitChannels3);
    dx.Text(IDC_LIMIT_EXCEPTIONS, m_nLimitExceptions);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    if (!dx.Failed()) ShowSweepTimeChoice();
}

void NeighbourLeakDialog::ShowSweepTimeChoice() {
    CString time;
    time.Format("%i", static_cast<int>(m_dwSweepTime));
    const std::vector<CString>& entries = Controls().Entries(IDC_SWEEP_CHOICE);
    int chosen = static_cast<int>(entries.size()) - 1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == time) chosen = static_cast<int>(i);
    Controls().SetCurSel(IDC_SWEEP_CHOICE, chosen);
}

// The enabling rules follow the two controls they depend on as they stand,
// without the checks of the number fields, which OK applies.
void NeighbourLeakDialog::OnPaint() {
    const bool walk = Controls().GetCheck(IDC_ALL_CHANNELS) != 0;
    const bool loopback = Controls().GetCurSel(IDC_SCENARIO) >= kLoopback;
    for (int c = 0; c < kTransmitChannels; ++c) {
        Controls().Enable(kTxEdits[c], !walk);
        Controls().Enable(kRxEdits[c], !walk && loopback);
    }
}

void NeighbourLeakDialog::OnCommand(int id) {
    if (id == IDC_ALL_CHANNELS) OnAllChannels();
    Dialog::OnCommand(id);
}

void NeighbourLeakDialog::OnSelChange(int id) {
    if (id == IDC_SWEEP_CHOICE) OnSweepTimeChosen();
    else if (id == IDC_SCENARIO) Invalidate();
}

void NeighbourLeakDialog::OnAllChannels() {
    if (!UpdateData(true)) {
        // A field the operator must correct first: the box stays as it was.
        Controls().SetCheck(IDC_ALL_CHANNELS, Controls().GetCheck(IDC_ALL_CHANNELS) ? 0 : 1);
        return;
    }
    if (m_bAllChannels) {
        // The walk needs the transmit channels it was laid out for.
        for (int c = 0; c < kTransmitChannels; ++c) {
            m_adwTxFrequency[c] = kDefaultTxChannels[c];
            m_adwRxFrequency[c] = kDefaultRxChannels[c];
        }
    }
    UpdateData(false);
    Invalidate();
}

void NeighbourLeakDialog::OnSweepTimeChosen() {
    const int chosen = Controls().GetCurSel(IDC_SWEEP_CHOICE);
    if (!UpdateData(true)) return;
    if (chosen >= 0) m_dwSweepTime = static_cast<UINT>(platform::ParseInt(Controls().Entries(IDC_SWEEP_CHOICE)[static_cast<size_t>(chosen)].c_str()));
    UpdateData(false);
}
