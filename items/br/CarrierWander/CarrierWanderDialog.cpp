/*
 * Binds the dialog's own controls to its members, after the base class has exchanged the shared
 * ones.
 */
#include "items/br/CarrierWander/CarrierWanderDialog.h"

#include "items/br/CarrierWander/CarrierWanderResources.h"

namespace {

constexpr int IDC_PACKET_SELECTED[] = {4000, 4001, 4002};
// Lower and upper drift limit of DH1, DH3, DH5, then of the drift rate.
constexpr int IDC_DRIFT_LOW[] = {9036, 9038, 9042};
// The DH5 pair is 9042 and 9044 because 9043 is the shared IDC_BURSTS, so these ids cannot be
// computed from the packet type.
constexpr int IDC_DRIFT_UPP[] = {9037, 9039, 9044};
constexpr int IDC_RATE_LOW = 9045;
constexpr int IDC_RATE_UPP = 9046;

}  // namespace

CarrierWanderDialog::CarrierWanderDialog(HINSTANCE module)
    : ModDeviationDialog(module, carrierwander::IDD_CONFIGURATION) {}

void CarrierWanderDialog::DoDataExchange(platform::DataExchange& dx) {
    ModDeviationDialog::DoDataExchange(dx);
    for (int k = 0; k < 3; ++k) dx.Check(IDC_PACKET_SELECTED[k], m_abPacketSelected[k]);
    dx.Text(moddeviation::IDC_BURSTS, m_dwBursts);
    for (int k = 0; k < 3; ++k) {
        dx.Text(IDC_DRIFT_LOW[k], m_adDriftLow[k]);
        dx.Text(IDC_DRIFT_UPP[k], m_adDriftUpp[k]);
    }
    dx.Text(IDC_RATE_LOW, m_dRateLow);
    dx.Text(IDC_RATE_UPP, m_dRateUpp);
}
