// The low-energy C/I performance item's report: the header with the
// tester's and the generator's settings; per channel two halves with the
// interferer rows (every frequency, or the spurious ones) and the channel's
// summary; a spacer; the 2. Shot of each channel that had one. While a
// channel is measured its header says at which frequency; when printing, a
// channel whose rows fill both halves is headed "(part 1 of 2)" and
// "(part 2 of 2)".
#include "items/lowenergy/LowInterferer/LowInterferer.h"
#include "items/lowenergy/LowInterferer/LowInterfererResources.h"

using namespace lowinterferer;

namespace {

constexpr int kLastSection = 10;
constexpr int kSpacerSection = 7;
constexpr int kFirstShotSection = 8;
// The interferer rows of the first half; the second has the rest.
constexpr int kHalf = kInterferers / 2;
constexpr uint8_t kPassed = 1;
constexpr uint8_t kFailed = 0;
constexpr uint8_t kNoVerdict = 0xFF;
constexpr char kNotRelaxed[] = " (no relaxation allowed!)";

// The channel whose sweep is under way: the first one not closed yet.
bool BeingMeasured(const LowInterfererParam& p, int c) {
    return !p.abLastChannelExecuted[c] && (c == 0 || p.abLastChannelExecuted[c - 1]);
}

// A channel shown in two halves when printing.
bool InTwoParts(const LowInterfererParam& p, int c) { return p.bShowDetails || ClosingEntries(p, c) > kHalf; }

}  // namespace

void myTestItem::ShowHeader(const Param& p) {
    CString header;
    header.Format(String(IDS_GENERATOR_HEADER), kitbase::FieldText(p.szDeviceName, sizeof p.szDeviceName).c_str(),
                  p.dPathLoss);
    m_pLink->ShowTestSetHeader(header, true);
}

void myTestItem::ShowInterfererRow(const Param& p, const Meas& m, int c, int i) {
    if (!IsIndex(i, kInterferers)) return;
    SubModuleLink& link = *m_pLink;
    CString text;
    text.Format(String(IDS_INTERFERER_ROW), kLowestInterfererMhz + i, static_cast<int>(p.anLevelOffset[c][i]),
                p.abAllowSpurious[c][i] ? "" : kNotRelaxed);
    link.ShowTestName(m_hInstance, IDS_PER, text, nullptr);
    link.ShowResult(false, p.dLimitPer, m.adPer[c][i], "%", m.aSweep[c].abPassed[i], m.aSweep[c].abExecuted[i]);
}

void myTestItem::ShowChannelHeader(const Param& p, int c, const CString& info) {
    CString header;
    header.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.anRxFrequency[c]),
                  static_cast<int>(p.anImageFrequency[c]), info.c_str());
    m_pLink->ShowTestSetHeader(header, true);
    m_pLink->ShowSingleLine();
}

void myTestItem::ShowFirstHalf(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    const bool printing = link.m_bPrinting != 0;
    const int closing = ClosingEntries(p, c);
    ++link.m_Draw.m_nLine;
    CString info;
    if (BeingMeasured(p, c)) info.Format(String(IDS_RUNNING_AT), kLowestInterfererMhz + p.nChannelCounter);
    if (printing && InTwoParts(p, c)) info = String(IDS_PART_1);
    ShowChannelHeader(p, c, info);
    if (p.bShowDetails) {
        for (int i = 0; i < kHalf; ++i) ShowInterfererRow(p, m, c, i);
        if (printing) link.ShowSingleLine();
    } else if (p.abLastChannelExecuted[c] && p.anSpurCounter[c] != 0) {
        for (int j = 0; j < std::min(closing, kHalf); ++j) ShowInterfererRow(p, m, c, m.anSpurious[c][j]);
        if (closing <= kHalf || printing) link.ShowSingleLine();
    }
}

void myTestItem::ShowSecondHalf(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    const int closing = ClosingEntries(p, c);
    if (link.m_bPrinting && InTwoParts(p, c)) ShowChannelHeader(p, c, String(IDS_PART_2));
    if (p.bShowDetails) {
        for (int i = kHalf; i < kInterferers; ++i) ShowInterfererRow(p, m, c, i);
        link.ShowSingleLine();
    } else if (p.abLastChannelExecuted[c] && closing > kHalf) {
        for (int j = kHalf; j < closing; ++j) ShowInterfererRow(p, m, c, m.anSpurious[c][j]);
        link.ShowSingleLine();
    }
    if (p.abLastChannelExecuted[c]) ShowChannelSummary(p, m, c);
}

void myTestItem::ShowVerdictLine(uint8_t verdict) { m_pLink->ShowResult(false, false, false, "", verdict, 1); }

// A failed line when a spurious frequency could not be excused, then the
// count line: passed without spurious frequencies or while they wait for
// the 2. Shot, failed for more than five, without verdict after the
// failed line.
void myTestItem::ShowChannelSummary(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    const int closing = ClosingEntries(p, c);
    uint8_t verdict = kPassed;
    if (m.abShot1Failed[c] && p.anClosingCount[c] == p.anSpurCounter[c]) {
        link.ShowTestName(m_hInstance, IDS_NOT_RELAXED, "", nullptr);
        ShowVerdictLine(kFailed);
        verdict = kNoVerdict;
    }
    if (closing > kSecondShots) {
        if (verdict != kNoVerdict) verdict = kFailed;
        CString count;
        count.Format("(%02i)", closing);
        link.ShowTestName(m_hInstance, IDS_MORE_THAN_FIVE, count, nullptr);
    } else {
        const CString note = m.abShot1Failed[c] ? CString() : String(IDS_REFER_SECOND_RUN);
        if (closing == 0) {
            link.ShowTestName(m_hInstance, IDS_NO_SPURIOUS, "", nullptr);
        } else if (closing == 1) {
            link.ShowTestName(m_hInstance, IDS_ONE_SPURIOUS, note, nullptr);
        } else {
            CString caption;
            caption.Format(String(IDS_SPURIOUS_COUNT), closing);
            link.ShowTestName(caption, note, nullptr);
        }
    }
    ShowVerdictLine(verdict);
    link.ShowSingleLine();
}

void myTestItem::ShowSecondShot(const Param& p, const Meas& m, int c) {
    if (!p.abChannelFlag[c]) return;
    SubModuleLink& link = *m_pLink;
    const int entries = SecondShotEntries(p, c);
    ++link.m_Draw.m_nLine;
    CString header;
    header.Format(String(IDS_SECOND_RUN_HEADER), static_cast<int>(p.anRxFrequency[c]), entries);
    link.ShowTestSetHeader(header, true);
    link.ShowSingleLine();
    for (int j = 0; j < entries; ++j) {
        const int32_t f = p.anMeasChannel[c][j];
        if (!IsIndex(f, kInterferers)) continue;
        CString text;
        text.Format(String(IDS_INTERFERER_ROW), kLowestInterfererMhz + f, kSecondShotCi, "");
        link.ShowTestName(m_hInstance, IDS_PER, text, nullptr);
        link.ShowResult(false, p.dLimitPer, m.adPer2[c][j], "%", m.aShot[c].abPassed[j], m.aShot[c].abExecuted[j]);
    }
    link.ShowSingleLine();
    if (!p.abShot2Done[c]) return;
    const bool failed = m.abShot2Failed[c] != 0;
    if (!failed && SecondShotUnmeasured(p, m, c)) {
        // Not measured is not passed: the line shows the verdict invalid.
        link.ShowTestName(m_hInstance, IDS_SECOND_RUN_UNMEASURED, "", nullptr);
        link.ShowResult(false, false, false, "", kNoVerdict, kNoVerdict);
    } else {
        link.ShowTestName(m_hInstance, failed ? IDS_MORE_THAN_ONE : IDS_NO_SPURIOUS, "", nullptr);
        ShowVerdictLine(failed ? kFailed : kPassed);
    }
    link.ShowSingleLine();
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        CString header;
        header.Format(String(IDS_HEADER), p.dSensitivityLevel, static_cast<int>(p.dwPackets),
                      lowenergy::GeneratorPatternText(p.nPayload), static_cast<int>(p.dwPayloadLength));
        if (ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, header)) return true;
        ShowHeader(p);
        return false;
    }
    if (section < 0 || section > kLastSection) return false;
    if (section < kSpacerSection) {
        const int c = (section - 1) / 2;
        if (section % 2 == 1)
            ShowFirstHalf(p, m, c);
        else
            ShowSecondHalf(p, m, c);
    } else if (section == kSpacerSection) {
        if (p.abChannelFlag[0] || p.abChannelFlag[1] || p.abChannelFlag[2]) {
            ++link.m_Draw.m_nLine;
            link.ShowSingleLine();
        }
    } else {
        ShowSecondShot(p, m, section - kFirstShotSection);
    }
    return section == kLastSection;
}
