/*
 * Adds the packet type, burst count and two limits to the exchange of the shared configuration
 * dialog.
 */
#include "items/br/InitialCarrierTol/InitialCarrierTolDialog.h"

#include "items/br/InitialCarrierTol/InitialCarrierTolResources.h"

namespace {

// The block stores the bursts as an unsigned 32-bit count.
constexpr double kMostBursts = 4294967295.0;

}  // namespace

InitialCarrierTolDialog::InitialCarrierTolDialog(HINSTANCE module)
    : ModDeviationDialog(module, initialcarriertol::IDD_CONFIGURATION) {}

void InitialCarrierTolDialog::DoDataExchange(platform::DataExchange& dx) {
    ModDeviationDialog::DoDataExchange(dx);
    dx.ListIndex(initialcarriertol::IDC_PACKET_TYPE, m_nPacketType);
    dx.Text(moddeviation::IDC_BURSTS, m_dBursts);
    // The count is held as a double so that this check sees an entry of 4294967296 as too large,
    // where a 32-bit field would have wrapped to 0.
    dx.MinMax(moddeviation::IDC_BURSTS, m_dBursts, 0.0, kMostBursts);
    dx.Text(moddeviation::IDC_LIMIT_LOW, m_dLimitLow);
    dx.Text(moddeviation::IDC_LIMIT_UPP, m_dLimitUpp);
}
