// The pages of the test, sniff, park and hold sub modes.
#include "items/link/ProfileModes/ProfileModesDialogIds.h"
#include "items/link/ProfileModes/ProfileModesPages.h"
#include "platform/numbers.h"

namespace profilemodes {

namespace {
constexpr int kMaxSlots = 65535;
constexpr double kSecondsPerSlot = 0.000625;
}  // namespace

Dlg5_Te::Dlg5_Te(HINSTANCE module) : ProfilePage(module, IDD_PAGE_TEST) {}

Dlg6_Sn::Dlg6_Sn(HINSTANCE module) : ProfilePage(module, IDD_PAGE_SNIFF) {}

void Dlg6_Sn::From(const ProfileModesParam& p) {
    m_dwInterval = p.dwSniffInterval;
    m_dwAttempt = p.dwSniffAttempt;
    m_dwTimeout = p.dwSniffTimeout;
}

void Dlg6_Sn::To(ProfileModesParam& p) const {
    p.dwSniffInterval = m_dwInterval;
    p.dwSniffAttempt = m_dwAttempt;
    p.dwSniffTimeout = m_dwTimeout;
}

void Dlg6_Sn::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_SNIFF_INTERVAL, m_dwInterval);
    dx.MinMax(IDC_SNIFF_INTERVAL, static_cast<int>(m_dwInterval), 2, kMaxSlots);
    dx.Text(IDC_SNIFF_ATTEMPT, m_dwAttempt);
    dx.MinMax(IDC_SNIFF_ATTEMPT, static_cast<int>(m_dwAttempt), 1, kMaxSlots);
    dx.Text(IDC_SNIFF_TIMEOUT, m_dwTimeout);
    dx.MinMax(IDC_SNIFF_TIMEOUT, static_cast<int>(m_dwTimeout), 0, kMaxSlots);
}

// The sniff interval is an even number of slots: an odd one goes up to
// the next, or down at the top of the range, which has no even number above it.
void Dlg6_Sn::OnKillFocus(int id) {
    if (id != IDC_SNIFF_INTERVAL && id != IDC_SNIFF_ATTEMPT && id != IDC_SNIFF_TIMEOUT) return;
    if (!UpdateData(true)) return;
    if (m_dwInterval % 2) m_dwInterval = m_dwInterval < kMaxSlots ? m_dwInterval + 1 : m_dwInterval - 1;
    UpdateData(false);
}

Dlg7_Pa::Dlg7_Pa(HINSTANCE module) : ProfilePage(module, IDD_PAGE_PARK) {}

void Dlg7_Pa::From(const ProfileModesParam& p) { m_dwBeacon = p.dwBeakon; }

void Dlg7_Pa::To(ProfileModesParam& p) const { p.dwBeakon = m_dwBeacon; }

void Dlg7_Pa::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_BEACON_INTERVAL, m_dwBeacon);
    dx.MinMax(IDC_BEACON_INTERVAL, static_cast<int>(m_dwBeacon), 1, kMaxSlots);
}

void Dlg7_Pa::OnKillFocus(int id) {
    if (id == IDC_BEACON_INTERVAL) Exchange();
}

Dlg8_Ho::Dlg8_Ho(HINSTANCE module) : ProfilePage(module, IDD_PAGE_HOLD) {}

void Dlg8_Ho::From(const ProfileModesParam& p) {
    m_dwSlots = p.dwHoldSlots;
    m_dSeconds = m_dwSlots * kSecondsPerSlot;
}

void Dlg8_Ho::To(ProfileModesParam& p) const { p.dwHoldSlots = m_dwSlots; }

void Dlg8_Ho::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_HOLD_SLOTS, m_dwSlots);
    dx.MinMax(IDC_HOLD_SLOTS, static_cast<int>(m_dwSlots), 1, kMaxSlots);
    if (!dx.m_bSaveAndValidate) dx.Text(IDC_HOLD_SECONDS, m_dSeconds);
}

// While the operator types, the seconds follow a number in range; the
// range message waits for the edit to lose the focus (or for OK), so a
// number being typed is not refused half-way.
void Dlg8_Ho::OnEditChange(int id) {
    if (id != IDC_HOLD_SLOTS) return;
    CString text = Controls().GetText(IDC_HOLD_SLOTS);
    text.Trim();
    bool digits = !text.IsEmpty() && text.GetLength() <= 5;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9') digits = false;
    if (!digits) return;
    const int slots = platform::ParseInt(text.c_str());
    if (slots < 1 || slots > kMaxSlots) return;
    m_dwSlots = static_cast<UINT>(slots);
    m_dSeconds = m_dwSlots * kSecondsPerSlot;
    Controls().SetText(IDC_HOLD_SECONDS, platform::FormatCString("%.15g", m_dSeconds).c_str());
}

void Dlg8_Ho::OnKillFocus(int id) {
    if (id != IDC_HOLD_SLOTS || !UpdateData(true)) return;
    m_dSeconds = m_dwSlots * kSecondsPerSlot;
    UpdateData(false);
}

}  // namespace profilemodes
