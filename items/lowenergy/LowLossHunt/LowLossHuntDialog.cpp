/*
 * Carries the search's settings between the parameter block, the dialog's members and its
 * controls. From fills the members from a block, DoDataExchange passes them to the controls and
 * back, and To writes them into a block again. OnOK closes the dialog only when that exchange
 * succeeds and a scan's channels are in order. OnPaint enables the fields of the chosen channel
 * mode, and a click on either radio button brings it about through Invalidate.
 */
#include "items/lowenergy/LowLossHunt/LowLossHuntDialog.h"

#include <utility>

#include "items/lowenergy/LowLossHunt/LowLossHuntResources.h"
#include "kitbase/ItemFrame.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

using namespace lowlosshunt;

namespace {
constexpr int kLongestPayload = 255;
// The scan button's place in its radio group, which rests on the template listing it right after
// the single-channel button.
constexpr int kScanIndex = 1;

constexpr lowenergy::ReceiverDialogIds kIds = {
    IDD_CONFIGURATION, IDD_SINGLE_VALUES, IDC_SKIP_TEST,   IDC_RX_LEVEL,         IDC_ATTENUATION_HINT,
    IDC_DIRTY_TRANS,   IDC_SINGLE_VALUES, IDS_LEVEL_BELOW, IDS_ATTENUATION_HINT,
};

// What a single channel enables, and what a scan enables instead.
constexpr int kSingleControls[] = {IDC_RX_CHANNEL_LABEL, IDC_RX_CHANNEL};
// The report looks at detailed values and the chart only for a scan, so both boxes go with the
// scan's channel fields.
constexpr int kScanControls[] = {IDC_CHANNEL_START_LABEL, IDC_CHANNEL_START, IDC_CHANNEL_STOP_LABEL,
                                 IDC_CHANNEL_STOP,        IDC_DETAILED_VALUES, IDC_SHOW_GRAPHIC};
}  // namespace

LowLossHuntDialog::LowLossHuntDialog(HINSTANCE module) : ReceiverDialog(module, kIds) {}

void LowLossHuntDialog::From(const LowLossHuntParam& p) {
    m_nPayloadPattern = p.nPayloadPattern;
    m_dwPayloadLength = p.dwPayloadLength;
    m_nDirtyTrans = p.nDirtyTrans;
    m_nChannelScan = p.bChannelScan ? kScanIndex : 0;
    m_dwRxChannel = p.dwRxChannel;
    m_dwChannelStart = p.dwChannelStart;
    m_dwChannelStop = p.dwChannelStop;
    m_bDetailedValues = p.bDetailedValues ? 1 : 0;
    m_dwBursts = p.dwBursts;
    m_dLevel = p.dRxLevel;
    m_dLimitPer = p.dLimitPer;
    m_dThreshold = p.dThreshold;
    m_bShowTestcount = p.bShowTestcount ? 1 : 0;
    m_bShowGraphic = p.bShowGraphic ? 1 : 0;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    m_bTcName = p.bTcName ? 1 : 0;
    m_bSkipTest = p.bSkipTest ? 1 : 0;
    m_single.From(lowenergy::SinglesOf(p));
}

// Writes the settings only: run state such as dwTmpBursts or nChannelIndex keeps what the block
// already held.
void LowLossHuntDialog::To(LowLossHuntParam& p) const {
    p.nPayloadPattern = m_nPayloadPattern;
    p.dwPayloadLength = m_dwPayloadLength;
    p.nDirtyTrans = m_nDirtyTrans;
    p.bChannelScan = m_nChannelScan == kScanIndex ? 1 : 0;
    p.dwRxChannel = m_dwRxChannel;
    p.dwChannelStart = m_dwChannelStart;
    p.dwChannelStop = m_dwChannelStop;
    p.bDetailedValues = m_bDetailedValues ? 1 : 0;
    p.dwBursts = m_dwBursts;
    p.dRxLevel = m_dLevel;
    p.dLimitPer = m_dLimitPer;
    p.dThreshold = m_dThreshold;
    p.bShowTestcount = m_bShowTestcount ? 1 : 0;
    p.bShowGraphic = m_bShowGraphic ? 1 : 0;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.bTcName = m_bTcName ? 1 : 0;
    p.bSkipTest = m_bSkipTest ? 1 : 0;
    m_single.To(p.nDtDriftSingle, p.dDtSymbolErrorSingle, p.dDtModulationIndexSingle, p.dDtFrequencyOffsetSingle);
}

void LowLossHuntDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_PAYLOAD_PATTERN, m_nPayloadPattern);
    dx.Text(IDC_PAYLOAD_LENGTH, m_dwPayloadLength);
    // Follows the Text call so that the range check sees the value just read from the control.
    dx.MinMax(IDC_PAYLOAD_LENGTH, static_cast<int>(m_dwPayloadLength), 1, kLongestPayload);
    dx.ListIndex(IDC_DIRTY_TRANS, m_nDirtyTrans);
    dx.Radio(IDC_SINGLE_CHANNEL, m_nChannelScan);
    // The range check covers all three channels in either mode, so a disabled field must hold 0 to
    // 39 too. A huge entry such as 4294967295 turns into -1 in the cast and still falls outside.
    for (const auto& [id, value] : {std::pair<int, UINT*>{IDC_RX_CHANNEL, &m_dwRxChannel},
                                    {IDC_CHANNEL_START, &m_dwChannelStart},
                                    {IDC_CHANNEL_STOP, &m_dwChannelStop}}) {
        dx.Text(id, *value);
        dx.MinMax(id, static_cast<int>(*value), 0, static_cast<int>(kHighestChannel));
    }
    dx.Check(IDC_DETAILED_VALUES, m_bDetailedValues);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_RX_LEVEL, m_dLevel);
    dx.MinMax(IDC_RX_LEVEL, m_dLevel, lowenergy::kLowestDialogLevel, 0.0);
    dx.Text(IDC_LIMIT_PER, m_dLimitPer);
    dx.Text(IDC_THRESHOLD, m_dThreshold);
    dx.Check(IDC_SHOW_TESTCOUNT, m_bShowTestcount);
    dx.Check(IDC_SHOW_GRAPHIC, m_bShowGraphic);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Check(IDC_TC_NAME, m_bTcName);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}

void LowLossHuntDialog::OnPaint() {
    ReceiverDialog::OnPaint();
    platform::DialogControls& c = Controls();
    // Asks the button itself, because m_nChannelScan is not updated by a click, only by the next
    // data exchange.
    const bool scan = c.GetCheck(IDC_CHANNEL_SCAN) != 0;
    for (int id : kSingleControls) c.Enable(id, !scan);
    for (int id : kScanControls) c.Enable(id, scan);
}

// A click on either radio button repaints, so the channel fields follow.
void LowLossHuntDialog::OnCommand(int id) {
    if (id == IDC_SINGLE_CHANNEL || id == IDC_CHANNEL_SCAN) Invalidate();
    ReceiverDialog::OnCommand(id);
}

bool LowLossHuntDialog::ChannelsInOrder() {
    // Equal channels pass: 5 to 5 is a scan of one channel. For a single channel the two fields
    // are not compared.
    if (m_nChannelScan != kScanIndex || m_dwChannelStop >= m_dwChannelStart) return true;
    platform::MessageBox(platform::LoadString(Module(), IDS_STOP_BELOW_START, TemplateLanguage()).str(), "Telvano",
                         platform::MB_OK);
    GotoDlgCtrl(IDC_CHANNEL_STOP);
    return false;
}

void LowLossHuntDialog::OnOK() {
    // The exchange must come first, as ChannelsInOrder compares the members, not the controls.
    if (UpdateData(true) && ChannelsInOrder()) EndDialog(IDOK);
}
