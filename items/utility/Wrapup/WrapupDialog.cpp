/*
 * Shows the three result counts, colours the dialog by them and, if given a time, starts a timer
 * that ends it with IDOK.
 */
#include "items/utility/Wrapup/WrapupDialog.h"

#include "items/utility/Wrapup/WrapupResources.h"

using namespace wrapup;

namespace {
constexpr UINT kCloseTimer = 1;
constexpr COLORREF kPassedGreen = RGB(0, 192, 0);
constexpr COLORREF kFailedRed = RGB(192, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
}  // namespace

WrapupDialog::WrapupDialog(HINSTANCE module, UINT closeAfter, const CString& language)
    : Dialog(module, IDD_INFORMATION), m_nCloseAfter(closeAfter) {
    SetTemplateLanguage(language);
}

void WrapupDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_PASSED, m_nPassed);
    dx.Text(IDC_FAILED, m_nFailed);
    dx.Text(IDC_NAN, m_nNan);
}

bool WrapupDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    if (m_nCloseAfter != 0) SetTimer(kCloseTimer, m_nCloseAfter);
    return true;
}

void WrapupDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    // Without a single result there is no verdict, so the colours go back to their defaults.
    if (m_nPassed <= 0 && m_nFailed <= 0 && m_nNan <= 0) {
        c.m_background.reset();
        c.m_labelColour.reset();
        c.m_bLabelsTransparent = false;
        return;
    }
    // Example: 5 passed, 0 failed and 2 NAN turn the dialog red if NANs count as failed, otherwise
    // green. With no NANs the flag has no effect.
    const bool nanFails = m_nNan > 0 && m_bNanCountsAsFailed;
    c.m_background = m_nFailed == 0 && !nanFails ? kPassedGreen : kFailedRed;
    c.m_bLabelsTransparent = true;
    if (m_nFailed > 0 || nanFails)
        c.m_labelColour = kWhite;
    else
        c.m_labelColour.reset();
}

// The time is up: the dialog ends as with "Proceed".
void WrapupDialog::OnTimer(UINT id) {
    if (id == kCloseTimer) {
        KillTimer();
        EndDialog(IDOK);
    }
}
