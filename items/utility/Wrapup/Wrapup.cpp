#include "items/utility/Wrapup/Wrapup.h"

#include <algorithm>

#include "items/utility/Wrapup/UConfWrapupDialog.h"
#include "items/utility/Wrapup/WrapupDialog.h"
#include "items/utility/Wrapup/WrapupResources.h"
#include "kitbase/PluginExports.h"
#include "platform/clock.h"
#include "platform/dc.h"
#include "platform/messages.h"
#include "platform/runhost.h"

using namespace wrapup;

namespace {

constexpr char kDisplayName[] = "Test End";

constexpr int kStepHintOff = 0;
constexpr int kStepQueryState = 1;
constexpr int kStepLeaveTestMode = 2;
constexpr int kStepSummary = 3;
constexpr int kStepInformation = 4;

// The tester is still in test mode.
constexpr char kTestMode[] = "TEST";
// A tester that stays in test mode is asked again and again, at most for
// the tester port's time-out: the rounds are spaced so as not to flood the
// bus and the trace.
constexpr DWORD kRoundDelayMs = 100;
constexpr COLORREF kBandGrey = RGB(192, 192, 192);

bool TextTarget(const SubModuleLink& link) {
    return link.m_bExportText || link.m_bExportWord || link.m_bExportExcel || link.m_bExportHtml;
}

// Draws text in one of the report fonts and selects the previous font again.
void DrawText(CDC& dc, CFont* font, int x, int y, const CString& text) {
    CFont* previous = dc.SelectObject(font);
    dc.TextOut(x, y, text);
    if (previous) dc.SelectObject(previous);
}

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromText(buffer, length, kDisplayName); }

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    UConfWrapupDialog dlg(m_hInstance);
    dlg.m_bAutosave = p.bAutosaveActive ? 1 : 0;
    dlg.m_bNanAsFailed = p.bNanCountsAsFailed ? 1 : 0;
    dlg.m_bAutoClose = p.bAutoCloseDialog ? 1 : 0;
    dlg.m_nSeconds = static_cast<int>(p.dwCloseAfterTime / 1000);
    if (dlg.DoModal() != IDOK) return;
    p.bAutosaveActive = dlg.m_bAutosave ? 1 : 0;
    p.bNanCountsAsFailed = dlg.m_bNanAsFailed ? 1 : 0;
    p.bAutoCloseDialog = dlg.m_bAutoClose ? 1 : 0;
    p.dwCloseAfterTime = static_cast<uint32_t>(dlg.m_nSeconds) * 1000u;
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.bAutosaveActive = 1;
    p.dwCloseAfterTime = 3000;
}

// No closing step: the end item is never sent to one; leaving the test mode
// is what it is for.
bool myTestItem::ExecuteTest(void* pLink, void*) {
    SubModuleLink& link = UseLink(pLink);
    switch (link.m_nStep) {
    case kStepHintOff:
        link.m_bFinished = 0;
        break;
    case kStepQueryState:
        QueueTester("SIGN:STAT?");
        link.m_bFinished = 0;
        break;
    case kStepLeaveTestMode:
        QueueTester("PROC:SIGN:ACT STES");
        link.m_bFinished = 0;
        break;
    case kStepSummary:
        link.m_bFinished = 0;
        break;
    case kStepInformation:
        link.m_bFinished = 1;
        break;
    default:
        break;
    }
    return true;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    switch (link.m_nStep) {
    case kStepHintOff:
        platform::SendToMainWindow(WM_TV_SHOW_HINT_PICTURE, 0, 0);
        link.m_bUpdateRequest = 0;
        break;
    case kStepQueryState: {
        // Still in test mode: leave it first (the host's increment lands on
        // step 2); otherwise on to the summary at step 3. A tester that stays
        // in test mode ends the walk as a reply time-out.
        if (LastReplyIsWholeWord(kTestMode)) {
            if (WalkOn(IDS_WALK_TEST_MODE_LEFT)) link.m_nStep = kStepQueryState;
        } else {
            WalkDone();
            link.m_nStep = kStepLeaveTestMode;
        }
        break;
    }
    case kStepLeaveTestMode:
        link.m_nStep = kStepHintOff;  // the state is queried again
        link.m_dwStepDelay = std::max(link.m_dwStepDelay, kRoundDelayMs);
        break;
    case kStepSummary:
        TakeSummary(link, p, MeasOf(pMeas));
        break;
    case kStepInformation:
        ShowInformation(link, p);
        break;
    default:
        break;
    }
    return true;
}

void myTestItem::TakeSummary(SubModuleLink& link, const Param& p, Meas& m) {
    link.m_bNanCountsAsFailed = p.bNanCountsAsFailed ? 1 : 0;
    link.m_dwRunEndTick = platform::GetTickCount();
    m.dwSequenceTime = link.m_dwRunEndTick - link.m_dwRunStartTick;
    m.nPassed = link.m_nPassedCount;
    m.nFailed = link.m_nFailedCount;
    m.nNanTests = link.m_nInvalidCount;
    kitbase::CopyToField(m.szSerialNumber, sizeof m.szSerialNumber, link.m_strDutSerial);
    m.bValid = 1;
    if (p.bAutosaveActive) link.m_bUpdateRequest = 1;
    // "NAN" results do not decide the yield.
    platform::SendToMainWindow(WM_TV_COUNT_YIELD, link.m_nFailedCount < 1 ? 1 : 0, 0);
}

void myTestItem::ShowInformation(SubModuleLink& link, const Param& p) {
    WrapupDialog dlg(m_hInstance, p.bAutoCloseDialog ? p.dwCloseAfterTime : 0, link.m_strLanguage);
    dlg.m_nPassed = link.m_nPassedCount;
    dlg.m_nFailed = link.m_nFailedCount;
    dlg.m_nNan = link.m_nInvalidCount;
    dlg.m_bNanCountsAsFailed = p.bNanCountsAsFailed != 0;
    dlg.DoModal();
}

// A demo run never sends the test-mode release: the fixed reply is not "TEST".
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    link.m_saTesterReplies.Add("SBY");
    link.m_nTesterReplyCount = link.m_saTesterReplies.GetSize();
    return EvaluateResult(pLink, pParam, pMeas);
}

bool myTestItem::DisplayResult(void* pLink, void*, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    if (section != 0) return false;
    const Meas& m = MeasOf(pMeas);
    ReportDrawContext& d = link.m_Draw;
    CDC* dc = d.m_bExportPass ? nullptr : d.m_pDC;
    const int right = d.m_anColumnX[4];
    auto lineY = [&d] { return d.m_nLine * d.m_nLineHeight; };

    ++d.m_nLine;
    if (dc) {
        const COLORREF background = dc->GetBkColor();
        dc->FillSolidRect(d.m_nCaptionX, lineY(), right - d.m_nCaptionX, d.m_nLineHeight, kBandGrey);
        dc->SetBkColor(background);
    }

    const CString serial = kitbase::FieldText(m.szSerialNumber, sizeof m.szSerialNumber);
    if (m.bValid && !serial.IsEmpty()) {
        CString text;
        text.Format(String(IDS_SERIAL_LINE), serial.c_str());
        if (d.m_bExportPass) {
            if (link.m_bExportXml)
                link.ShowHeaderEntry(m_hInstance, IDS_SERIAL_CAPTION, serial);
            else if (TextTarget(link))
                link.ShowTestName(text, nullptr, nullptr);
        } else if (dc) {
            CFont* previous = dc->SelectObject(d.m_apFont[1]);
            DrawText(*dc, d.m_apFont[4], d.m_nCaptionX, lineY(), text);
            if (previous) dc->SelectObject(previous);
        }
    }
    ++d.m_nLine;

    if (dc) DrawText(*dc, d.m_apFont[5], d.m_nCaptionX, lineY(), String(IDS_RESULT_CAPTION));
    if (m.bValid) {
        CString result;
        if (m.nNanTests == 0)
            result.Format(String(IDS_RESULT), m.nPassed, m.nFailed);
        else
            result.Format(String(IDS_RESULT_WITH_NAN), m.nPassed, m.nFailed, m.nNanTests);
        if (d.m_bExportPass) {
            if (link.m_bExportXml) {
                CString count;
                count.Format("%i", m.nPassed);
                link.ShowHeaderEntry(m_hInstance, IDS_PASSED_CAPTION, count);
                count.Format("%i", m.nFailed);
                link.ShowHeaderEntry(m_hInstance, IDS_FAILED_CAPTION, count);
                count.Format("%i", m.nNanTests);
                link.ShowHeaderEntry(m_hInstance, IDS_NAN_CAPTION, count);
            } else if (TextTarget(link)) {
                link.ShowHeaderEntry(m_hInstance, IDS_RESULT_CAPTION, result);
            }
        } else if (dc) {
            CFont* previous = dc->SelectObject(d.m_apFont[3]);
            dc->TextOut(right - dc->GetTextExtent(result).cx, lineY(), result);
            if (previous) dc->SelectObject(previous);
        }
    }
    ++d.m_nLine;

    // A run that ended before this item took its summary (a stop), or one
    // still under way, has no run time yet: its zeroed block shows none
    // rather than a time of zero.
    if (m.bValid || m.dwSequenceTime != 0) ShowRunTime(link, m.dwSequenceTime);
    ++d.m_nLine;
    return true;
}

void myTestItem::ShowRunTime(SubModuleLink& link, uint32_t ms) {
    ReportDrawContext& d = link.m_Draw;
    CDC* dc = d.m_bExportPass ? nullptr : d.m_pDC;
    const int hours = static_cast<int>(ms / 3600000u);
    const int minutes = static_cast<int>(ms / 60000u % 60u);
    const int seconds = static_cast<int>(ms / 1000u % 60u);
    const int millis = static_cast<int>(ms % 1000u);
    CString runTime;
    runTime.Format(String(IDS_EXECUTION_TIME), hours, minutes, seconds, millis);
    if (d.m_bExportPass) {
        if (link.m_bExportXml) {
            CString time;
            time.Format("%02i:%02i:%02i.%03i", hours, minutes, seconds, millis);
            link.ShowHeaderEntry(m_hInstance, IDS_EXECUTION_CAPTION, time);
        } else if (TextTarget(link)) {
            link.ShowTestName(runTime, nullptr, nullptr);
        }
    } else if (dc) {
        DrawText(*dc, d.m_apFont[2], d.m_nCaptionX, d.m_nLine * d.m_nLineHeight, runTime);
    }
}

TV_TEST_ITEM_EXPORTS(myTestItem)
