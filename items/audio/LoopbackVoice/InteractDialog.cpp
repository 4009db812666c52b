#include "items/audio/LoopbackVoice/InteractDialog.h"

#include "items/audio/LoopbackVoice/LoopbackVoiceResources.h"
#include "platform/clock.h"

using namespace loopbackvoice;

namespace {
constexpr UINT kCountdownTimer = 1;
constexpr UINT kSecondMs = 1000;
constexpr COLORREF kBackground = RGB(230, 216, 174);
}  // namespace

InteractDialog::InteractDialog(HINSTANCE module, UINT closeSeconds, const CString& language)
    : Dialog(module, IDD_INTERACT), m_nCloseSeconds(closeSeconds), m_strLanguage(language) {
    SetTemplateLanguage(language);
}

bool InteractDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    Controls().m_background = kBackground;
    Controls().m_bLabelsTransparent = true;
    // The question stands out: bold and underlined in the dialog's own face and size.
    Controls().SetFont(IDC_QUESTION, platform::ControlFont{0, true, "", true});
    if (m_nCloseSeconds > 0) {
        m_dwOpened = platform::GetTickCount();
        m_nRemaining = static_cast<int>(m_nCloseSeconds);
        SetTimer(kCountdownTimer, kSecondMs);
    } else {
        Controls().Show(IDC_COUNTDOWN, false);
    }
    return true;
}

// The deadline is the tick count, not the number of ticks heard: a late
// timer never keeps the dialog open longer than its closing time.
void InteractDialog::OnTimer(UINT id) {
    if (id != kCountdownTimer || m_nCloseSeconds == 0) return;
    const DWORD open = platform::GetTickCount() - m_dwOpened;
    if (open >= m_nCloseSeconds * kSecondMs) {
        KillTimer();
        EndDialog(kClosedByItself);
        return;
    }
    if (m_nRemaining > 1) --m_nRemaining;
    OnPaint();
}

void InteractDialog::OnPaint() {
    if (m_nCloseSeconds > 0) Controls().SetText(IDC_COUNTDOWN, CountdownText());
}

CString InteractDialog::CountdownText() const {
    const bool one = m_nRemaining == 1;
    CString text;
    if (m_strLanguage.CompareNoCase("eng") == 0)
        text.Format("This dialog will close in %02i %s...", m_nRemaining, one ? "second" : "seconds");
    else if (m_strLanguage.CompareNoCase("ger") == 0)
        text.Format("Dieser Dialog schließt in %02i %s...", m_nRemaining, one ? "Sekunde" : "Sekunden");
    else
        text.Format("%02i%s", m_nRemaining, "s");
    return text;
}
