// The blocking test item's report, also while a run goes on: the settings
// and the run's progress, the spurious frequencies of each range, the
// second and third runs, each list in pages of 42 entries, one page a
// section. The section plan follows the counters of the run state.
#include "items/br/JammerResilience/JammerResilience.h"
#include "items/br/JammerResilience/JammerResilienceResources.h"
#include "items/br/JammerResilience/JammerResilienceRules.h"
#include "platform/dc.h"

using namespace jammerresilience;

namespace {

// Sets both how a list is split and how many sections it takes. A list of 42 entries fills one
// section, one of 43 takes two, and an empty list still gets one, since (0 - 1) / 42 is 0 in
// integer division.
constexpr int kPageEntries = 42;
// Stands in the verdict's place on lines that give a value or a reference to a later run but judge
// nothing.
constexpr BYTE kNoVerdict = 0xFF;
constexpr BYTE kExecuted = 1;

// Sections a list of n entries takes (at least one).
int Pages(int n) { return (n - 1) / kPageEntries + 1; }

// First entry and end of page k of a list of n entries.
struct Page {
    int first;
    int end;
};
// Page 1 of a list of 50 entries is {42, 50}. For an empty list page 0 is {0, 0}, so a loop over
// it does not run.
Page PageOf(int k, int n) { return {k * kPageEntries, std::min(k * kPageEntries + kPageEntries, n)}; }

// The section plan of the current counters.
struct Plan {
    int rangeFirst[kRanges];   // first section of each range
    int rangeEnd[kRanges];     // one past its last
    int f;                     // summary without a second run
    int secondEnd;             // one past the second run's last section
    int thirdEnd;              // one past the third run's last, the report's last + 1
};

// Section 0 is the header, so the ranges start at 1, and each part starts where the one before it
// ends. With four ranges and all lists empty the ranges take 1 to 4, f is 5, secondEnd 7 and
// thirdEnd 8. The second and third runs have their sections here even when they are not carried
// out; DisplayResult then draws nothing for them.
Plan PlanOf(const JammerResilienceParam& p) {
    Plan plan{};
    int next = 1;
    for (int r = 0; r < kRanges; ++r) {
        plan.rangeFirst[r] = next;
        next += Pages(EntryCount(p.anSpuriousCounter[r], kFirstRunEntries));
        plan.rangeEnd[r] = next;
    }
    plan.f = next;
    plan.secondEnd = plan.f + 1 + Pages(FirstRunEntries(p));
    plan.thirdEnd = plan.secondEnd + Pages(ThirdRunEntries(p));
    return plan;
}

}  // namespace

// Closes a summary whose finding already stands in the text line above it, so no value or unit is
// given.
void myTestItem::ShowVerdictLine(bool passed) {
    m_pLink->ShowResult(false, false, false, "", passed, kExecuted);
}

// "01 spurious frequency detected!" or the count of them.
void myTestItem::ShowCountLine(int count) {
    // A count of zero is for the callers to handle: they show the "none detected" text instead of
    // coming here.
    if (count == 1) {
        m_pLink->ShowTestName(m_hInstance, IDS_ONE_DETECTED, nullptr, nullptr);
        return;
    }
    CString text;
    text.Format(String(IDS_SOME_DETECTED), count);
    m_pLink->ShowTestName(text, nullptr, nullptr);
}

// Draws the settings first and, until the verdict is taken, the progress of the current run with
// the frequency and bit error rate last worked on. It reads the counters and tables that
// EvaluateStep fills, so it can be drawn between any two steps.
void myTestItem::ShowHeader(const Param& p, const Meas& m) {
    SubModuleLink& link = *m_pLink;
    ReportDrawContext& d = link.m_Draw;
    ++d.m_nLine;
    const auto onOff = [this](uint8_t flag) { return String(flag ? IDS_ON : IDS_OFF); };
    // The three packet names must have consecutive resource numbers from IDS_PACKET_FIRST on. A
    // type outside 0 to 2 gives an empty name and does not pick some other string.
    const CString packet =
        p.nPacketType >= 0 && p.nPacketType <= 2 ? String(IDS_PACKET_FIRST + static_cast<UINT>(p.nPacketType)) : CString();
    const CString pattern = p.nPatternType == 0   ? String(IDS_PATTERN_FIRST)
                            : p.nPatternType == 1 ? String(IDS_PATTERN_FIRST + 1)
                                                  : CString();
    CString line;
    line.Format(String(IDS_HEADER_SETTINGS), static_cast<int>(p.dwTxFrequency), static_cast<int>(p.dwRxFrequency),
                packet.c_str(), pattern.c_str(), onOff(p.bWhitening).c_str(), onOff(p.bLoopbackDelay).c_str(),
                p.dRefSensitivity);
    link.ShowTestSetHeader(line, true);

    // On screen and paper the early exit setting stands at the right end of
    // the next header's line.
    if (!d.m_bExportPass && d.m_pDC) {
        CDC& dc = *d.m_pDC;
        CString exit;
        exit.Format("early Exit: %s", onOff(p.bEarlyExit).c_str());
        // The font is selected before the text is measured, because the right alignment needs the
        // width in the font it is drawn with. The previous font goes back afterwards, as the lines
        // that follow draw on the same device context.
        CFont* previous = dc.SelectObject(d.m_apFont[2]);
        dc.TextOut(d.m_anColumnX[4] - dc.GetTextExtent(exit).cx, d.m_nLine * d.m_nLineHeight, exit);
        dc.SelectObject(previous);
    }
    line.Format(String(IDS_HEADER_GENERATOR), kitbase::FieldText(p.szDeviceName, sizeof p.szDeviceName).c_str());
    link.ShowTestSetHeader(line, true);

    // Only VerdictAtTheRunsEnd sets bFinishedAll, so a run stopped by a refusal keeps this
    // progress block in its report.
    if (!p.bFinishedAll) {
        link.ShowSingleLine();
        if (p.bDo3rdRun) {
            // Entries still to measure, the current one included: with 5 failures from the second
            // run and the counter at 2, 3 are left.
            line.Format(String(IDS_PROGRESS_THIRD), p.anSpuriousCounter[kSecondRunFailures] - p.nChannelCounter);
            link.ShowTestSetHeader(line, true);
        } else if (p.bDo2ndRun) {
            line.Format(String(IDS_PROGRESS_SECOND), p.anSpuriousCounter[kFirstRunTotal] - p.nChannelCounter);
            link.ShowTestSetHeader(line, true);
        } else {
            // Between the last range and the second run no range is left to name.
            const int r = RangeUnderWay(p);
            if (r >= 0) {
                line.Format(String(IDS_PROGRESS_FIRST), static_cast<int>(p.aRange[r].dwStart),
                            static_cast<int>(p.aRange[r].dwStop));
                link.ShowTestSetHeader(line, true);
            }
        }
        link.ShowSingleLine();

        const bool firstRun = !p.bDo2ndRun && !p.bDo3rdRun;
        // The running total is also the index of the slot the first run is working on, because
        // FirstRunReading writes the frequency there before it knows whether it fails. The limit
        // of kFirstRunEntries - 1 keeps it inside the table.
        int e = EntryCount(p.anSpuriousCounter[kFirstRunTotal], kFirstRunEntries - 1);
        uint32_t frequency = 0;
        if (p.bDo3rdRun) {
            // Each later run measures the failures of the run before it, so the channel counter is
            // an index into that run's list: the second run's for the third run, the first run's
            // for the second.
            frequency = m.adwSpurious2nd[EntryCount(p.nChannelCounter, kFirstRunEntries - 1)];
        } else if (p.bDo2ndRun) {
            frequency = m.adwSpurious1st[EntryCount(p.nChannelCounter, kFirstRunEntries - 1)];
        } else {
            // Right after a failure the total has moved on to a slot not yet written. When the
            // third failure raises it from 2 to 3 and slot 3 is still 0, slot 2 is shown, which
            // holds the frequency just measured.
            if (m.adwSpurious1st[e] == 0 && e > 0) --e;
            frequency = m.adwSpurious1st[e];
        }
        link.ShowTestName(m_hInstance, IDS_INTERFERER, "", nullptr);
        link.ShowResult(false, false, static_cast<int>(frequency), "MHz", kNoVerdict, kExecuted);
        if (firstRun) {
            link.ShowTestName(m_hInstance, IDS_BER, "", nullptr);
            // ConnectionCheck marks an entry with 0xFF when its reading was "NAN" or its link was
            // lost; there is no measured rate to show then.
            if (m.abExecuted1st[e] == 0xFF)
                link.ShowResult("NAN", kNoVerdict, kExecuted);
            else
                link.ShowResult(false, false, m.adBer1st[e], "%", kNoVerdict, kExecuted);
        }
        link.ShowSingleLine();
    }
    ++d.m_nLine;
}

// Draws one page of a range's failures from the first run: the heading on page 0, the entries, and
// the summary after the last page. Returns false when the heading is all that is drawn.
bool myTestItem::ShowRange(const Param& p, const Meas& m, int r, int page, int pages) {
    SubModuleLink& link = *m_pLink;
    const JammerRange& range = p.aRange[r];
    // The first run's heading belongs above all the ranges, so it is drawn with the first one as
    // soon as any of them is finished. It comes before the check below, so it appears even if
    // range 0 itself is disabled.
    if (r == 0 && page == 0 &&
        (p.abFinishedRange[0] || p.abFinishedRange[1] || p.abFinishedRange[2] || p.abFinishedRange[3])) {
        CString line;
        line.Format(String(IDS_HEADER_FIRST_RUN), static_cast<int>(p.dwPackets1st), static_cast<int>(p.dwBits1st));
        link.ShowTestSetHeader(line, true);
    }
    // A range cut short by a failed reconnection is listed as far as it got.
    const bool cutShort = ReconnectionFailed(p) && !p.bDo2ndRun && r == RangeUnderWay(p);
    if (!range.bEnabled || (p.abFinishedRange[r] != 1 && !cutShort)) return true;
    const int count = EntryCount(p.anSpuriousCounter[r], kFirstRunEntries);
    // Without a second run the entries are listed only when the run ended
    // with its link lost: the lost one is among them.
    const bool listed = !p.bFinishedAll || p.bDo2ndRun || (ReconnectionFailed(p) && count > 0);
    if (page == 0) {
        CString line;
        line.Format(String(IDS_HEADER_RANGE), static_cast<int>(range.dwStart), static_cast<int>(range.dwStop),
                    range.dLevel1, range.dPathloss);
        link.ShowTestSetHeader(line, true);
        // Once the run is over without a second run or a lost link, there is nothing to list;
        // section f gives the result for all ranges together.
        if (!listed) return false;
        link.ShowSingleLine();
    }
    int base = 0;
    // All ranges share one table, filled in the order of measuring, so the entries of a range
    // start after those of the lower ranges. With counts of 3, 0 and 5, range 2 starts at index 3
    // and ends at 7.
    for (int lower = 0; lower < r; ++lower) base += EntryCount(p.anSpuriousCounter[lower], kFirstRunEntries);
    if (count == 0) {
        link.ShowTestName(m_hInstance, IDS_NONE_DETECTED, "", nullptr);
    } else {
        const CString format = String(IDS_INTERFERER_FREQUENCY);
        const Page entries = PageOf(page, count);
        for (int i = entries.first; i < entries.end; ++i) {
            const int j = base + i;
            // Each count is limited to the table's size but their sum is not, so the index is
            // checked again here.
            if (j >= kFirstRunEntries) break;
            CString text;
            text.Format(format, static_cast<int>(m.adwSpurious1st[j]));
            if (m.adBer1st[j] == kLostBer) text += " (connection lost)";
            link.ShowTestName(m_hInstance, IDS_BER, text, nullptr);
            // Only failing frequencies are in this list, hence the fixed false for the verdict.
            // The executed mark goes along as stored, 0xFF included.
            link.ShowResult(false, p.dBerLimit, m.adBer1st[j], "%", false, m.abExecuted1st[j]);
        }
    }
    // On paper each page of the list ends with a blank line; on screen only the last one does, so
    // the pages read as one list.
    if (link.m_bPrinting) link.ShowSingleLine();
    if (page == pages - 1) {
        // "No spurious frequencies detected!" stands alone on its line.
        if (count > 0) ShowCountLine(count);
        if (!link.m_bPrinting) link.ShowSingleLine();
        // A first run that ended because the link did not come back has no second run to refer to.
        const bool secondRun = !ReconnectionFailed(p) || p.bDo2ndRun;
        link.ShowResult(count > 0 && secondRun ? String(IDS_REFER_SECOND).c_str() : "", kNoVerdict, kExecuted);
        link.ShowSingleLine();
        ++link.m_Draw.m_nLine;
    }
    return true;
}

// "More than 24 spurious frequencies detected!" with the count beside it.
void myTestItem::ShowTooManyLine(int32_t allowed, int32_t failures) {
    CString text, count;
    text.Format(String(IDS_TOO_MANY_DETECTED), allowed);
    count.Format("(%i)", failures);
    m_pLink->ShowTestName(text, count, nullptr);
}

// Drawn only after the verdict and when no second run was set. Unless the reconnection failed it
// does not look at the failure count, so it relies on a second run being set whenever the first
// one found failures.
void myTestItem::ShowSectionF(const Param& p) {
    SubModuleLink& link = *m_pLink;
    link.ShowSingleLine();
    if (ReconnectionFailed(p)) {
        ShowFailureSummary(p.anSpuriousCounter[kFirstRunTotal], -1);
    } else {
        link.ShowTestName(m_hInstance, IDS_NONE_DETECTED, nullptr, nullptr);
        ShowVerdictLine(true);
    }
    link.ShowSingleLine();
}

// The summary of a run that ended because the link did not come back: its
// failing frequencies, the lost one among them, and the verdict failed.
// allowed: the exceptions the run allows, -1 for none.
void myTestItem::ShowFailureSummary(int32_t failures, int32_t allowed) {
    // The first test is needed for the -1 of the first run: it is less than any count and would
    // otherwise give "more than -1". With 24 allowed, 25 failures take this line and 24 take the
    // plain count.
    if (allowed >= 0 && allowed < failures) {
        ShowTooManyLine(allowed, failures);
    } else if (failures > 0) {
        ShowCountLine(failures);
    } else {
        m_pLink->ShowTestName(m_hInstance, IDS_NONE_DETECTED, nullptr, nullptr);
    }
    ShowVerdictLine(false);
}

// Lists the first run's failures as measured again at each range's second level, then on the last
// page the count against the allowed exceptions. Up to that number the result is left to the third
// run.
void myTestItem::ShowSecondRun(const Param& p, const Meas& m, int page, int pages) {
    SubModuleLink& link = *m_pLink;
    const int n1 = FirstRunEntries(p);
    const int32_t failures = p.anSpuriousCounter[kSecondRunFailures];
    if (page == 0) {
        link.ShowSingleLine();
        ++link.m_Draw.m_nLine;
        CString line;
        line.Format(String(IDS_HEADER_SECOND_RUN), p.anSpuriousCounter[kFirstRunTotal],
                    String(p.anSpuriousCounter[kFirstRunTotal] == 1 ? IDS_FREQUENCY : IDS_FREQUENCIES).c_str(),
                    p.nExceptions2nd, static_cast<int>(p.dwPackets2nd), static_cast<int>(p.dwBits2nd));
        link.ShowTestSetHeader(line, true);
        link.ShowSingleLine();
    }
    const Page entries = PageOf(page, n1);
    for (int j = entries.first; j < entries.end; ++j) {
        // The second run's results are stored by place in the first run's list, so the frequency
        // must come from there. adwSpurious2nd has other indexes, because it collects only the
        // frequencies that failed again.
        const uint32_t f = m.adwSpurious1st[j];
        // The lists keep no range number, so the range is found again from the frequency to get
        // its level and path loss.
        const JammerRange& range = p.aRange[RangeOfFrequency(p, f)];
        CString text;
        // ConnectionCheck stores kLostBer when the link was lost at this frequency; the text for
        // it has no path loss.
        if (m.adBer2nd[j] <= kLostBer)
            text.Format(String(IDS_SECOND_RUN_LOST), static_cast<int>(f), range.dLevel2);
        else
            text.Format(String(IDS_SECOND_RUN_ENTRY), static_cast<int>(f), range.dLevel2, range.dPathloss);
        link.ShowTestName(m_hInstance, IDS_BER, text, nullptr);
        link.ShowResult(false, p.dBerLimit, m.adBer2nd[j], "%", m.abPassed2nd[j] != 0, m.abExecuted2nd[j]);
    }
    if (link.m_bPrinting) link.ShowSingleLine();
    if (page != pages - 1) return;
    const bool cutShort = ReconnectionFailed(p) && !p.bDo3rdRun;
    // A failed reconnection sets only the third run's finished flag, so a second run that ended
    // that way is recognised by cutShort and not by its own flag.
    if (p.abFinishedRange[kSecondRunDone] == 1 || cutShort) {
        if (!link.m_bPrinting) link.ShowSingleLine();
        if (cutShort) {
            ShowFailureSummary(failures, p.nExceptions2nd);
        } else if (failures == 0) {
            link.ShowTestName(m_hInstance, IDS_NONE_DETECTED, nullptr, nullptr);
            ShowVerdictLine(true);
        } else if (p.nExceptions2nd < failures) {
            ShowTooManyLine(p.nExceptions2nd, failures);
            ShowVerdictLine(false);
        } else {
            ShowCountLine(failures);
            link.ShowResult(String(IDS_REFER_THIRD).c_str(), kNoVerdict, kExecuted);
        }
    }
    link.ShowSingleLine();
}

// Lists the second run's failures, measured a third time. One level applies to all ranges here, so
// it stands in the heading and the entries show only their path loss.
void myTestItem::ShowThirdRun(const Param& p, const Meas& m, int page, int pages) {
    SubModuleLink& link = *m_pLink;
    const int n2 = ThirdRunEntries(p);
    const int32_t failures = p.anSpuriousCounter[kThirdRunFailures];
    if (page == 0) {
        ++link.m_Draw.m_nLine;
        link.ShowSingleLine();
        ++link.m_Draw.m_nLine;
        const int32_t entries = p.anSpuriousCounter[kSecondRunFailures];
        CString line;
        line.Format(String(IDS_HEADER_THIRD_RUN), entries, String(entries == 1 ? IDS_FREQUENCY : IDS_FREQUENCIES).c_str(),
                    p.dLevel3rd, p.nExceptions3rd, static_cast<int>(p.dwPackets2nd), static_cast<int>(p.dwBits2nd));
        link.ShowTestSetHeader(line, true);
        link.ShowSingleLine();
    }
    const Page entries = PageOf(page, n2);
    for (int j = entries.first; j < entries.end; ++j) {
        // Here the frequency and its result share an index, as the third run goes through the
        // second run's failures in their stored order.
        const uint32_t f = m.adwSpurious2nd[j];
        CString text;
        text.Format(String(IDS_THIRD_RUN_ENTRY), static_cast<int>(f), p.aRange[RangeOfFrequency(p, f)].dPathloss);
        if (m.adBer3rd[j] == kLostBer) text += " (connection lost)";
        link.ShowTestName(m_hInstance, IDS_BER, text, nullptr);
        link.ShowResult(false, p.dBerLimit, m.adBer3rd[j], "%", m.abPassed3rd[j] != 0, m.abExecuted3rd[j]);
    }
    if (link.m_bPrinting) link.ShowSingleLine();
    if (page != pages - 1) return;
    // No separate test for a run cut short is needed: Reconnect sets this flag too when it gives
    // up.
    if (p.abFinishedRange[kThirdRunDone] == 1) {
        if (!link.m_bPrinting) link.ShowSingleLine();
        if (ReconnectionFailed(p)) {
            ShowFailureSummary(failures, p.nExceptions3rd);
        } else if (p.nExceptions3rd < failures) {
            ShowTooManyLine(p.nExceptions3rd, failures);
            ShowVerdictLine(false);
        } else {
            // No run follows this one, so any count within the allowed exceptions, zero included,
            // is a pass.
            if (failures == 0)
                link.ShowTestName(m_hInstance, IDS_NONE_DETECTED, "", nullptr);
            else
                ShowCountLine(failures);
            ShowVerdictLine(true);
        }
    }
    link.ShowSingleLine();
}

// Draws one section and returns true only for the last one of the plan. A section outside the plan
// draws nothing and returns false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    // The functions below draw through m_pLink, so the link has to be taken up before any of them
    // is called.
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    // Worked out anew on each call: while a run goes on, a range's 43rd failure adds a section and
    // moves all later ones up by one.
    const Plan plan = PlanOf(p);
    if (section < 0 || section >= plan.thirdEnd) return false;
    const bool last = section == plan.thirdEnd - 1;

    if (section == 0) {
        ShowHeader(p, m);
        return last;
    }
    for (int r = 0; r < kRanges; ++r) {
        // The ranges' sections follow each other without gaps, so the first range that ends beyond
        // this section is the one that contains it.
        if (section >= plan.rangeEnd[r]) continue;
        const int page = section - plan.rangeFirst[r];
        if (!ShowRange(p, m, r, page, plan.rangeEnd[r] - plan.rangeFirst[r])) return false;
        return last;
    }
    if (section == plan.f) {
        if (p.bFinishedAll && !p.bDo2ndRun) ShowSectionF(p);
    } else if (section < plan.secondEnd) {
        // Section f lies between the ranges and the second run, so the page number counts from f +
        // 1. A run not started leaves its sections empty but keeps their numbers.
        if (p.bDo2ndRun) ShowSecondRun(p, m, section - plan.f - 1, plan.secondEnd - plan.f - 1);
    } else if (p.bDo3rdRun) {
        ShowThirdRun(p, m, section - plan.secondEnd, plan.thirdEnd - plan.secondEnd);
    }
    return last;
}
