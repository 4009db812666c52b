/*
 * Carries the settings from the parameter block to the dialog's members, on to the controls, and
 * back; the base class handles the settings shared with other walk items, and this code adds the
 * graphics flag and the limits.
 */
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourDialog.h"

#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"

using namespace gatedneighbour;

HighrateGatedNeighbourDialog::HighrateGatedNeighbourDialog(HINSTANCE module)
    : WalkDialog(module, IDD_CONFIGURATION) {}

void HighrateGatedNeighbourDialog::From(const HighrateGatedNeighbourParam& p) {
    FromWalkBlock(p, IDS_DEFAULT_DESCRIPTION);
    // Any nonzero byte becomes 1, so the check box sees only 0 or 1.
    m_bGraphics = p.bGraphics ? 1 : 0;
    m_dLimit1 = p.dLimit1;
    m_dLimit2 = p.dLimit2;
    m_dLimit3 = p.dLimit3;
}

void HighrateGatedNeighbourDialog::To(HighrateGatedNeighbourParam& p) const {
    ToWalkBlock(p);
    p.bGraphics = m_bGraphics ? 1 : 0;
    p.dLimit1 = m_dLimit1;
    p.dLimit2 = m_dLimit2;
    p.dLimit3 = m_dLimit3;
}

void HighrateGatedNeighbourDialog::DoDataExchange(platform::DataExchange& dx) {
    ExchangeSettings(dx);
    dx.Check(IDC_ALL_CHANNELS, m_bAllChannels);
    dx.Check(IDC_GRAPHICS, m_bGraphics);
    dx.Text(IDC_LIMIT_1, m_dLimit1);
    ExchangeLimits(dx);
}
