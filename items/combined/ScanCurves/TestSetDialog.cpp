#include "items/combined/ScanCurves/TestSetDialog.h"

#include "items/combined/ScanCurves/CombinedFrame.h"
#include "items/combined/ScanCurves/ResultGroup.h"
#include "platform/messagebox.h"
#include "platform/strtable.h"

namespace combined {

using namespace testsetids;

namespace {

// List indexes of the templates' lists.
constexpr int kTxTest = 1;
constexpr int kSingleFrequencyHopping = 3;
constexpr int kSingleChannel = 1;

}  // namespace

TestSetDialog::TestSetDialog(HINSTANCE module, UINT templateId, const Shape& shape, platform::Dialog& limits,
                             platform::Dialog& pattern)
    : Dialog(module, templateId), m_shape(shape), m_limits(limits), m_pattern(pattern) {}

// The enabling rules follow the lists and boxes as they stand, without the
// checks of the number fields, which OK applies.
void TestSetDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const bool scan = c.GetCheck(IDC_CHANNEL_SCAN) != 0;
    const bool singleFrequency = c.GetCurSel(IDC_HOPPING) >= kSingleFrequencyHopping;
    const bool txTest = c.GetCurSel(IDC_TEST_MODE) == kTxTest;
    c.Enable(IDC_DISPLAY_CHANNEL, c.GetCurSel(IDC_MEASURE_MODE) >= kSingleChannel);
    for (int id : {m_shape.startLabel, IDC_START_CHANNEL, m_shape.stopLabel, IDC_STOP_CHANNEL, IDC_DETAILED_VALUES})
        c.Enable(id, scan);
    c.Enable(IDC_TX_FREQUENCY, singleFrequency && !scan);
    c.Enable(IDC_RX_FREQUENCY, singleFrequency && !txTest);
    if (!scan) c.SetCheck(IDC_DETAILED_VALUES, 0);
    if (txTest && c.GetCurSel(IDC_PATTERN) == kDynamicPrbs) {
        // Chosen before the note shows, so a repaint under it finds nothing to say.
        c.SetCurSel(IDC_PATTERN, kStaticPrbs);
        m_pattern.DoModal();
    }
}

void TestSetDialog::OnCommand(int id) {
    if (id == IDC_CHANNEL_SCAN) Invalidate();
    else if (id == IDC_LIMITS) m_limits.DoModal();   // what it took is in its values
    Dialog::OnCommand(id);
}

void TestSetDialog::OnSelChange(int id) {
    if (id == IDC_PACKET_TYPE) OnPacketType();
    if (id == IDC_PACKET_TYPE || id == IDC_MEASURE_MODE || id == IDC_HOPPING || id == IDC_TEST_MODE ||
        id == IDC_PATTERN)
        Invalidate();
}

// The length follows the packet type chosen; the operator may change it
// afterwards.
void TestSetDialog::OnPacketType() {
    const int type = Controls().GetCurSel(IDC_PACKET_TYPE);
    if (type < 0 || static_cast<size_t>(type) >= m_shape.payloads.size()) return;
    CString length;
    length.Format("%u", m_shape.payloads[static_cast<size_t>(type)]);
    Controls().SetText(IDC_SEQUENCE_LENGTH, length);
}

// A run refuses a block with a channel the result rows do not have, or a
// scan that stops below its start, before sending anything: the dialog
// keeps such entries out of the block.
bool TestSetDialog::ChannelsFit() {
    const struct {
        int id;
        UINT name;
        UINT value;
    } fields[] = {
        {IDC_TX_FREQUENCY, IDS_FIELD_TX_FREQUENCY, m_dwTxFrequency},
        {IDC_RX_FREQUENCY, IDS_FIELD_RX_FREQUENCY, m_dwRxFrequency},
        {IDC_START_CHANNEL, IDS_FIELD_START_CHANNEL, m_dwStartChannel},
        {IDC_STOP_CHANNEL, IDS_FIELD_STOP_CHANNEL, m_dwStopChannel},
        {IDC_DISPLAY_CHANNEL, IDS_FIELD_DISPLAY_CHANNEL, m_dwDisplayChannel},
    };
    for (const auto& f : fields) {
        if (f.value <= scancurves::kLastChannel) continue;
        CString message;
        message.Format(platform::LoadString(Module(), IDS_CHANNEL_RANGE), platform::LoadString(Module(), f.name).c_str());
        platform::MessageBox(message.str(), "Telvano", platform::MB_OK);
        GotoDlgCtrl(f.id);
        return false;
    }
    if (m_bChannelScan && m_dwStopChannel < m_dwStartChannel) {
        platform::MessageBox(platform::LoadString(Module(), IDS_STOP_BELOW_START).str(), "Telvano", platform::MB_OK);
        GotoDlgCtrl(IDC_STOP_CHANNEL);
        return false;
    }
    return true;
}

void TestSetDialog::OnOK() {
    if (UpdateData(true) && ChannelsFit()) EndDialog(IDOK);
}

}  // namespace combined
