/*
 * Moves the settings from the block to the members, between members and controls, and after OK
 * back to the block. The sweep time has two controls, a text field and a list, but one member,
 * m_dwSweepTime; the list is set from it after each successful exchange.
 */
#include "items/br/NeighbourLeak/NeighbourLeakDialog.h"

#include "items/br/NeighbourLeak/NeighbourLeakResources.h"
#include "platform/numbers.h"

using namespace neighbourleak;

NeighbourLeakDialog::NeighbourLeakDialog(HINSTANCE module) : WalkDialog(module, IDD_CONFIGURATION) {}

void NeighbourLeakDialog::From(const NeighbourLeakParam& p) {
    FromWalkBlock(p, IDS_DEFAULT_DESCRIPTION);
    m_dwSweepTime = p.dwSweepTime;
    m_bGraphics = p.bGraphicsSelected ? 1 : 0;
    m_dLimit2 = p.dLimitChannels2;
    m_dLimit3 = p.dLimitChannels3;
}

void NeighbourLeakDialog::To(NeighbourLeakParam& p) const {
    ToWalkBlock(p);
    p.dwSweepTime = m_dwSweepTime;
    p.bGraphicsSelected = m_bGraphics ? 1 : 0;
    p.dLimitChannels2 = m_dLimit2;
    p.dLimitChannels3 = m_dLimit3;
}

void NeighbourLeakDialog::DoDataExchange(platform::DataExchange& dx) {
    ExchangeSettings(dx);
    dx.Text(IDC_SWEEP_TIME, m_dwSweepTime);
    dx.Check(IDC_ALL_CHANNELS, m_bAllChannels);
    dx.Check(IDC_GRAPHICS, m_bGraphics);
    ExchangeLimits(dx);
    if (!dx.Failed()) ShowSweepTimeChoice();
}

void NeighbourLeakDialog::ShowSweepTimeChoice() {
    CString time;
    time.Format("%i", static_cast<int>(m_dwSweepTime));
    const std::vector<CString>& entries = Controls().Entries(IDC_SWEEP_CHOICE);
    // The last entry stands for any time not listed; an empty list gives -1.
    int chosen = static_cast<int>(entries.size()) - 1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == time) chosen = static_cast<int>(i);
    Controls().SetCurSel(IDC_SWEEP_CHOICE, chosen);
}

void NeighbourLeakDialog::OnSelChange(int id) {
    if (id == IDC_SWEEP_CHOICE) OnSweepTimeChosen();
    else WalkDialog::OnSelChange(id);
}

void NeighbourLeakDialog::OnSweepTimeChosen() {
    // Read before UpdateData(true), because that exchange ends in ShowSweepTimeChoice, which sets
    // the list back to the entry of the typed time. The exchange is still needed: it takes in the
    // other edits, which UpdateData(false) would otherwise overwrite.
    const int chosen = Controls().GetCurSel(IDC_SWEEP_CHOICE);
    if (!UpdateData(true)) return;
    if (chosen >= 0) m_dwSweepTime = static_cast<UINT>(platform::ParseInt(Controls().Entries(IDC_SWEEP_CHOICE)[static_cast<size_t>(chosen)].c_str()));
    UpdateData(false);
}
