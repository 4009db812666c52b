// The main frame's status bar: the message pane with the commands' prompts
// (a long one takes the whole bar), the run with its progress, the counts,
// the clock and the yield.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>

#include <wx/gauge.h>
#include <wx/statusbr.h>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/run/RunControl.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"

namespace {

using frametexts::FromApp;

// Status bar panes, in order, and their ids.
constexpr int kPaneIds[5] = {0, ID_INDICATOR_RUN, ID_INDICATOR_COUNTS, ID_INDICATOR_CLOCK, ID_INDICATOR_YIELD};

DWORD TickCount() {
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

void CMainFrame::BuildStatusBar() {
    m_wndStatusBar = CreateStatusBar(5, wxSTB_DEFAULT_STYLE, MenuId(AFX_IDW_STATUS_BAR));
    const int widths[5] = {-1, 200, 160, 70, 170};
    m_wndStatusBar->SetStatusWidths(5, widths);
    SetStatusBarPane(0);
    m_wndStatusBar->SetStatusText(FromApp(shellstr::IDS_READY), 0);
}

wxString CMainFrame::PaneText(int paneId) const {
    for (int i = 0; i < 5; ++i)
        if (kPaneIds[i] == paneId) return m_wndStatusBar ? m_wndStatusBar->GetStatusText(i) : wxString();
    return {};
}

void CMainFrame::SetPane(int index, const wxString& text, int extraWidth) {
    const wxSize size = m_wndStatusBar->GetTextExtent(text.empty() ? wxString(" ") : text);
    // The bar takes its borders, and from the last pane its size grip (as
    // wide as the bar is high), out of a pane's width: the pane gets them on
    // top of its text.
    wxRect field;
    int taken = m_wndStatusBar->GetFieldRect(index, field)
                    ? std::max(0, m_wndStatusBar->GetStatusWidth(index) - field.GetWidth())
                    : 0;
    if (index == m_wndStatusBar->GetFieldsCount() - 1) taken += m_wndStatusBar->GetSize().y;
    const int width = size.x + 12 + extraWidth + taken;
    if (m_wndStatusBar->GetStatusWidth(index) != width) {
        int widths[5];
        for (int i = 0; i < 5; ++i) widths[i] = i == 0 ? -1 : m_wndStatusBar->GetStatusWidth(i);
        widths[index] = width;
        m_wndStatusBar->SetStatusWidths(5, widths);
    }
    if (m_wndStatusBar->GetStatusText(index) != text) m_wndStatusBar->SetStatusText(text, index);
}

void CMainFrame::OnTimer(wxTimerEvent&) { OnTimerTick(TickCount()); }

// A hint (a menu entry's or a toolbar button's prompt) that the message
// pane would cut takes the whole bar while it shows; the panes come back
// when it goes, or when an entry without a prompt (a submenu's) is chosen.
void CMainFrame::DoGiveHelp(const wxString& text, bool show) {
    wxFrame::DoGiveHelp(text, show);
    if (!m_wndStatusBar) return;
    wxRect field;
    const bool cut = show && !text.empty() && m_wndStatusBar->GetFieldRect(0, field) &&
                     m_wndStatusBar->GetTextExtent(text).x + 12 > field.width;
    if (show && !text.empty() && (cut || m_bHelpOverBar)) {
        if (m_bHelpOverBar) return;
        m_bHelpOverBar = true;
        const int widths[5] = {-1, 0, 0, 0, 0};
        m_wndStatusBar->SetStatusWidths(5, widths);
        if (m_pRunProgress) m_pRunProgress->Hide();
    } else if (m_bHelpOverBar) {
        m_bHelpOverBar = false;
        if (m_pRunProgress) m_pRunProgress->Show();
        m_bClockShown = false;  // the clock's pane is sized again at once
        RefreshPanes(TickCount());
    }
}

void CMainFrame::RefreshPanes(DWORD time) {
    AppSettings& s = *m_app.m_pSettings;
    const SubModuleLink& link = *m_app.m_pLink;

    if (!m_bClockShown || static_cast<DWORD>(time - m_dwLastClockTick) >= 1000) {
        m_bClockShown = true;
        m_dwLastClockTick = time;
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        char clock[16];
        std::strftime(clock, sizeof(clock), "%H:%M:%S", &local);
        SetPane(3, clock);
    }

    wxString yield;
    if (!s.m_bYieldIndication) {
        const int p = s.m_nYieldPassed;
        const int f = s.m_nYieldFailed;
        if (p + f > 0) {
            const int percent = static_cast<int>(p * 100.0 / (p + f));
            yield = wxString::Format(FromApp(shellstr::IDS_YIELD), percent, p, p + f);
        } else {
            yield = FromApp(shellstr::IDS_YIELD_NONE);
        }
    }
    SetPane(4, yield);

    const bool running = link.m_nItemCount > 0 && m_app.m_nRunStatus != RUN_IDLE;
    wxString runText;
    int progress = 0;
    if (running) {
        // Between runs (the barcode prompt of the next one waiting) the item
        // index stands past the last item: the last one is shown.
        const int item = std::min(link.m_nItem + 1, link.m_nItemCount);
        // A paused run says so: the operator may have closed the message
        // that told why.
        const UINT form = m_app.m_nRunStatus == RUN_PAUSED ? shellstr::IDS_RUN_PAUSED : shellstr::IDS_RUN_PROGRESS;
        runText = wxString::Format(FromApp(form), item, link.m_nItemCount, link.m_nStep);
        progress = std::clamp(item * 100 / link.m_nItemCount, 0, 100);
    } else {
        runText = FromApp(shellstr::IDS_RUN_IDLE);
    }
    SetPane(1, runText, 100);
    if (!m_pRunProgress) {
        m_pRunProgress = new wxGauge(m_wndStatusBar, ID_RUN_PROGRESS, 100);
        m_pRunProgress->Show();
    }
    wxRect pane;
    if (m_wndStatusBar->GetFieldRect(1, pane)) {
        const wxRect bar(pane.GetRight() - 100, pane.GetTop() + 2, 100, std::max(4, pane.GetHeight() - 4));
        if (m_pRunProgress->GetRect() != bar) m_pRunProgress->SetSize(bar);
    }
    if (m_pRunProgress->GetValue() != progress) m_pRunProgress->SetValue(progress);

    // The message pane is never left blank: the toolkit may leave it empty
    // after a menu closes (it reports the closing before the last entry is
    // left), and an entry without a prompt empties it too. Its idle text
    // says when the operator's Stop left the last DUT unrecorded; a prompt
    // shown over it stays until it goes. While a Stop or Pause key taken in
    // a question waits for its answer, the pane says what the run does then.
    const wxString ready = FromApp(shellstr::IDS_READY);
    const wxString stopped = FromApp(shellstr::IDS_RUN_STOPPED_UNRECORDED);
    const UINT heldNotes[] = {shellstr::IDS_KEY_STOPS_AFTER_QUESTION, shellstr::IDS_KEY_PAUSES_AFTER_QUESTION,
                              shellstr::IDS_KEY_GOES_ON_AFTER_QUESTION};
    const UINT held = m_shell.m_pRunQuestions ? m_shell.m_pRunQuestions->Held() : 0;
    wxString idle = ready;
    if (held)
        idle = FromApp(held);
    else if (m_shell.m_pRunControl && m_shell.m_pRunControl->StoppedUnrecorded())
        idle = stopped;

    if (running) {
        SetPane(2, wxString::Format(FromApp(shellstr::IDS_RUN_COUNTS), link.m_nPassedCount, link.m_nFailedCount));
    } else {
        // Between runs the counts pane keeps the room of its counts, empty,
        // so the bar stands still as a run begins; an idle text longer than
        // the message pane (the German sentence of a stop) takes what it
        // lacks from that empty room.
        const wxString sample = wxString::Format(FromApp(shellstr::IDS_RUN_COUNTS), 1, 1);
        const int room = m_wndStatusBar->GetTextExtent(sample).x + 12;
        wxRect message;
        int width = room;
        if (m_wndStatusBar->GetFieldRect(0, message)) {
            const int messageWithRoom = message.width + m_wndStatusBar->GetStatusWidth(2) - room;
            const int lacking = m_wndStatusBar->GetTextExtent(idle).x + 12 - messageWithRoom;
            width = room - std::clamp(lacking, 0, room);
        }
        if (m_wndStatusBar->GetStatusWidth(2) != width) {
            int widths[5];
            for (int i = 0; i < 5; ++i) widths[i] = i == 0 ? -1 : m_wndStatusBar->GetStatusWidth(i);
            widths[2] = width;
            m_wndStatusBar->SetStatusWidths(5, widths);
        }
        if (!m_wndStatusBar->GetStatusText(2).empty()) m_wndStatusBar->SetStatusText("", 2);
    }

    const wxString shown = m_wndStatusBar->GetStatusText(0);
    const bool heldShown = std::any_of(std::begin(heldNotes), std::end(heldNotes),
                                       [&](UINT note) { return shown == FromApp(note); });
    if (shown != idle && (shown.empty() || shown == ready || shown == stopped || heldShown))
        m_wndStatusBar->SetStatusText(idle, 0);
}

void CMainFrame::SayHeldKey() {
    if (m_wndStatusBar) RefreshPanes(TickCount());
}
