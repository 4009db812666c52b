/*
 * Carries the echo test's settings from the parameter block into dialog members, through the
 * controls and back. The caller runs From, then DoModal, and To only after IDOK, so a cancelled
 * dialog leaves the block untouched. Painting keeps the closing time's controls in step with the
 * check box.
 */
#include "items/audio/LoopbackVoice/LoopbackVoiceDialog.h"

#include "items/audio/LoopbackVoice/LoopbackVoiceResources.h"
#include "kitbase/ItemFrame.h"

using namespace loopbackvoice;

namespace {
// The echo delay and closing time ranges are also spelled out in the dialog's labels in both
// languages, so a changed bound needs new label texts too.
constexpr int kMaxEchoDelayMs = 2000;
constexpr int kMinAutoCloseS = 1;
constexpr int kMaxAutoCloseS = 50;
constexpr int kMinProfEndDelayMs = 200;
constexpr int kMaxProfEndDelayMs = 9999;
}  // namespace

LoopbackVoiceDialog::LoopbackVoiceDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void LoopbackVoiceDialog::From(const LoopbackVoiceParam& p) {
    m_nSubMode = p.nSubMode;
    m_dwEchoDelay = p.dwEchoDelay;
    m_bAutoClose = p.bAutoClose ? 1 : 0;
    m_dwAutoCloseDelay = p.dwAutoCloseDelay;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    m_dwProfEndDelay = p.dwProfEndDelay;
}

// Writes the stored settings only; the run state at the end of the block (szLeaveWord,
// bLeaveFirst, dwSubModeTick) keeps its values.
void LoopbackVoiceDialog::To(LoopbackVoiceParam& p) const {
    p.nSubMode = m_nSubMode;
    p.dwEchoDelay = m_dwEchoDelay;
    p.bAutoClose = m_bAutoClose ? 1 : 0;
    p.dwAutoCloseDelay = m_dwAutoCloseDelay;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.dwProfEndDelay = m_dwProfEndDelay;
}

// Each MinMax follows the Text call for the same control, so it checks the value that call has
// just exchanged.
void LoopbackVoiceDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_SUB_MODE, m_nSubMode);
    dx.Text(IDC_ECHO_DELAY, m_dwEchoDelay);
    dx.MinMax(IDC_ECHO_DELAY, static_cast<int>(m_dwEchoDelay), 0, kMaxEchoDelayMs);
    dx.Check(IDC_AUTO_CLOSE, m_bAutoClose);
    dx.Text(IDC_AUTO_CLOSE_DELAY, m_dwAutoCloseDelay);
    dx.MinMax(IDC_AUTO_CLOSE_DELAY, static_cast<int>(m_dwAutoCloseDelay), kMinAutoCloseS, kMaxAutoCloseS);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Text(IDC_PROFILE_END_DELAY, m_dwProfEndDelay);
    dx.MinMax(IDC_PROFILE_END_DELAY, static_cast<int>(m_dwProfEndDelay), kMinProfEndDelayMs, kMaxProfEndDelayMs);
}

// The closing time counts only while the dialog closes itself. The box is
// read as it stands; the number fields are checked at OK.
void LoopbackVoiceDialog::OnPaint() {
    const bool autoClose = Controls().GetCheck(IDC_AUTO_CLOSE) != 0;
    Controls().Enable(IDC_AUTO_CLOSE_DELAY, autoClose);
    Controls().Enable(IDC_AUTO_CLOSE_LABEL, autoClose);
}

void LoopbackVoiceDialog::OnCommand(int id) {
    // The repaint runs OnPaint, which enables or greys the closing time to match the box.
    if (id == IDC_AUTO_CLOSE) Invalidate();
    Dialog::OnCommand(id);
}

bool LoopbackVoiceDialog::OnKeyDown(int key, UINT modifiers) {
    if (key != platform::VK_TAB || !(modifiers & platform::KEY_CTRL)) return false;
    // The edit field's visibility decides for both controls, so label and field appear and vanish
    // together.
    const bool show = !Controls().IsVisible(IDC_PROFILE_END_DELAY);
    Controls().Show(IDC_PROFILE_END_LABEL, show);
    Controls().Show(IDC_PROFILE_END_DELAY, show);
    return true;
}
