/*
 * Runs the A2DP settings page, keeping its bitpool pair in order and showing the bitrate that
 * results. From loads the members from the parameter block and To writes them back. In between,
 * each handled edit reads the controls into the members, corrects the bitpools where needed and
 * ends in Conclude, which recomputes the bitrate and refreshes the page. The channel mode sets
 * both the bitpool cap and the rate at which the display turns red.
 */
#include <cmath>

#include "items/link/ProfileModes/ProfileModesDialogIds.h"
#include "items/link/ProfileModes/ProfileModesPages.h"
#include "platform/runhost.h"

namespace profilemodes {

namespace {
constexpr UINT kMinBitpool = 2;
constexpr UINT kMaxBitpoolStereo = 250;   // Joint Stereo and Stereo
constexpr UINT kMaxBitpoolSingle = 128;   // Dual and Mono
constexpr int kChannelModeDual = 2;
constexpr int kChannelModeMono = 3;
// Above these rates (kbit/s) the bitrate is shown in red.
constexpr double kHighBitrateStereo = 512;
constexpr double kHighBitrateSingle = 320;
constexpr COLORREF kHighBitrateColour = RGB(155, 0, 0);
constexpr COLORREF kGreyText = RGB(128, 128, 128);

// Depends on the list order: Joint Stereo (0) and Stereo (1) lie below Dual (2) and Mono (3).
bool TwoChannelLimit(int channelMode) { return channelMode < kChannelModeDual; }
}  // namespace

// Block length and sub bands are list indexes, not counts: 0 to 3 become 16, 12, 8, 4 blocks, and
// 0 or 1 become 8 or 4 bands. An index beyond these could make the divisor zero, so callers pass
// list positions.
double SbcBitrate(int channelMode, int blockLength, int subBands, UINT bitpool) {
    const double blocks = 16 - 4 * blockLength;
    const double bands = 8 - 4 * subBands;
    const double pool = bitpool;
    double frame = 0;
    switch (channelMode) {
        case 0: frame = 4 + bands + std::ceil((blocks * pool + bands) / 8); break;   // Joint Stereo
        case 1: frame = 4 + bands + std::ceil(blocks * pool / 8); break;             // Stereo
        case kChannelModeDual: frame = 4 + bands + std::ceil(blocks * pool / 4); break;
        default: frame = 4 + bands / 2 + std::ceil(blocks * pool / 8); break;       // Mono
    }
    // Frame bytes times 8 bits, spread over bands * blocks samples at 48 samples per ms, gives
    // kbit/s. Dual with 16 blocks, 8 bands and bitpool 18: 4 + 8 + 72 = 84 bytes, and 84 * 48 /
    // 128 * 8 = 252.
    return frame * 48 / (bands * blocks) * 8;
}

Dlg3_A2::Dlg3_A2(HINSTANCE module) : ProfilePage(module, IDD_PAGE_A2DP) {}

void Dlg3_A2::From(const ProfileModesParam& p) {
    m_nConnector = ClampIndex(p.nA2ACC, kConnectorConfigurations);
    m_nChannelMode = ClampIndex(p.nA2ChM, kChannelModes);
    m_nBlockLength = ClampIndex(p.nA2BlL, kBlockLengths);
    m_nSubBands = ClampIndex(p.nA2SuB, kSubBandCounts);
    m_nAllocation = ClampIndex(p.nA2AlM, kAllocationMethods);
    m_dwMinBitpool = p.dwA2MiB;
    m_dwMaxBitpool = p.dwA2MaB;
    // Derived from the members set above, so it comes last; To does not store it.
    m_dBitrate = SbcBitrate(m_nChannelMode, m_nBlockLength, m_nSubBands, m_dwMaxBitpool);
}

void Dlg3_A2::To(ProfileModesParam& p) const {
    p.nA2ACC = m_nConnector;
    p.nA2ChM = m_nChannelMode;
    p.nA2BlL = m_nBlockLength;
    p.nA2SuB = m_nSubBands;
    p.nA2AlM = m_nAllocation;
    p.dwA2MiB = m_dwMinBitpool;
    p.dwA2MaB = m_dwMaxBitpool;
}

void Dlg3_A2::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_A2_CONNECTOR, m_nConnector);
    dx.ListIndex(IDC_A2_CHANNEL_MODE, m_nChannelMode);
    dx.ListIndex(IDC_A2_BLOCK_LENGTH, m_nBlockLength);
    dx.ListIndex(IDC_A2_SUB_BANDS, m_nSubBands);
    dx.ListIndex(IDC_A2_ALLOCATION, m_nAllocation);
    dx.Text(IDC_A2_MIN_BITPOOL, m_dwMinBitpool);
    dx.Text(IDC_A2_MAX_BITPOOL, m_dwMaxBitpool);
    // The bitrate is the page's to compute, never the operator's to type.
    if (!dx.m_bSaveAndValidate) dx.Text(IDC_A2_BITRATE, m_dBitrate);
}

void Dlg3_A2::OnPaint() {
    // Exactly 512 or 320 stays grey; only a higher rate turns red.
    const double high = TwoChannelLimit(m_nChannelMode) ? kHighBitrateStereo : kHighBitrateSingle;
    Controls().SetFont(IDC_A2_BITRATE, platform::ControlFont{0, true, ""});
    Controls().SetTextColour(IDC_A2_BITRATE, m_dBitrate > high ? kHighBitrateColour : kGreyText);
}

void Dlg3_A2::CheckMinimum(CString& message) {
    if (m_dwMinBitpool < kMinBitpool) {
        message = "Minimum Bitpool value is set to its lower limit of 2!";
        m_dwMinBitpool = kMinBitpool;
    }
    // The minimum gives way here: 30 against a maximum of 18 becomes 18. This message replaces one
    // set above.
    if (m_dwMinBitpool > m_dwMaxBitpool) {
        message.Format("The Minimum Bitpool value must not be higher than Maximum Bitpool value of %i!",
                       static_cast<int>(m_dwMaxBitpool));
        m_dwMinBitpool = m_dwMaxBitpool;
    }
}

// Here the minimum follows the edited maximum down. With minimum 8, a maximum of 1 is first lifted
// to 2, and then both are 2.
void Dlg3_A2::CheckMaximum(CString& message) {
    if (m_dwMaxBitpool < m_dwMinBitpool) {
        if (m_dwMaxBitpool < kMinBitpool) m_dwMaxBitpool = kMinBitpool;
        message.Format("The Minimum Bitpool value must not be higher than Maximum Bitpool value of %i!",
                       static_cast<int>(m_dwMaxBitpool));
        m_dwMinBitpool = m_dwMaxBitpool;
    }
    const UINT limit = TwoChannelLimit(m_nChannelMode) ? kMaxBitpoolStereo : kMaxBitpoolSingle;
    if (m_dwMaxBitpool > limit) {
        message.Format("Maximum Bitpool value is set to its upper limit of %i!\n(depending on Channel Mode)",
                       static_cast<int>(limit));
        m_dwMaxBitpool = limit;
        // A minimum above the new maximum would leave the pair the wrong way round.
        if (m_dwMinBitpool > m_dwMaxBitpool) m_dwMinBitpool = m_dwMaxBitpool;
    }
}

// The corrected values are written to the controls before the message box opens, so the operator
// reads it with the new numbers already on the page.
void Dlg3_A2::Conclude(const CString& message) {
    m_dBitrate = SbcBitrate(m_nChannelMode, m_nBlockLength, m_nSubBands, m_dwMaxBitpool);
    UpdateData(false);
    Invalidate();
    if (!message.IsEmpty()) platform::MessageBox(message.str(), "Telvano", platform::MB_OK);
}

void Dlg3_A2::OnKillFocus(int id) {
    if (id != IDC_A2_MIN_BITPOOL && id != IDC_A2_MAX_BITPOOL) return;
    // If the controls cannot be read, the edit ends here without correction or a new bitrate.
    if (!UpdateData(true)) return;
    CString message;
    if (id == IDC_A2_MIN_BITPOOL)
        CheckMinimum(message);
    else
        CheckMaximum(message);
    Conclude(message);
}

void Dlg3_A2::OnSelChange(int) {
    if (!UpdateData(true)) return;
    CString message;
    // Only a change to Dual or Mono can lower the cap: a Stereo maximum of 200 drops to 128, and a
    // minimum of 150 follows it. The maximum is settled first because the minimum is checked
    // against it.
    if (!TwoChannelLimit(m_nChannelMode) && m_dwMaxBitpool > kMaxBitpoolSingle) {
        CheckMaximum(message);
        CheckMinimum(message);
    }
    Conclude(message);
}

}  // namespace profilemodes
