/*
 * Carries the phase encoding settings between the stored parameter block and the dialog's
 * controls, with the dialog's members as the copy in between. From must fill the members before
 * DoModal, DoDataExchange links them to the controls, and To writes them back. The item calls To
 * only after IDOK, so a cancelled dialog leaves the block as it was.
 */
#include "items/edr/HighratePhaseCoding/HighratePhaseCodingDialog.h"

#include "items/edr/HighratePhaseCoding/HighratePhaseCodingResources.h"
#include "kitbase/ItemFrame.h"

using namespace phasecoding;

EDRPhaseEncDialog::EDRPhaseEncDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void EDRPhaseEncDialog::From(const HighratePhaseCodingParam& p) {
    m_nHoppingScheme = p.nHoppingScheme;
    // Any non-zero stored byte becomes 1, so a flag read as 0xFF still gives a plain ticked state.
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) m_abSelected[packet] = p.abSelected[packet] ? 1 : 0;
    m_bBerShown = p.bBerShown ? 1 : 0;
    m_bShareShown = p.bShareShown ? 1 : 0;
    m_dwTxFrequency = p.dwTxFrequency;
    m_dTxLevel = p.dTxLevel;
    m_dwBursts = p.dwBursts;
    m_dShareLimit = p.dShareLimit;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void EDRPhaseEncDialog::To(HighratePhaseCodingParam& p) const {
    p.nHoppingScheme = m_nHoppingScheme;
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) p.abSelected[packet] = m_abSelected[packet] ? 1 : 0;
    p.bBerShown = m_bBerShown ? 1 : 0;
    p.bShareShown = m_bShareShown ? 1 : 0;
    p.dwTxFrequency = m_dwTxFrequency;
    p.dTxLevel = m_dTxLevel;
    p.dwBursts = m_dwBursts;
    p.dShareLimit = m_dShareLimit;
    // At most 39 characters: the field keeps its terminator.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

void EDRPhaseEncDialog::DoDataExchange(platform::DataExchange& dx) {
    // The list index is stored as the scheme itself, so the entries' order in the dialog template
    // must follow nHoppingScheme: 0, then 1.
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) dx.Check(IDC_SELECTED[packet], m_abSelected[packet]);
    dx.Text(IDC_TX_FREQUENCY, m_dwTxFrequency);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Check(IDC_SHARE_SHOWN, m_bShareShown);
    dx.Check(IDC_BER_SHOWN, m_bBerShown);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_SHARE_LIMIT, m_dShareLimit);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// The channel only counts with the single frequency; the edit keeps its value.
void EDRPhaseEncDialog::OnPaint() { Controls().Enable(IDC_TX_FREQUENCY, Controls().GetCurSel(IDC_HOPPING) != 0); }

// Enabling is worked out in OnPaint alone, so a new scheme reaches the channel edit only through
// this repaint.
void EDRPhaseEncDialog::OnSelChange(int id) {
    if (id == IDC_HOPPING) Invalidate();
}
