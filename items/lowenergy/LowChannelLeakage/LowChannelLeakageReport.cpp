// The low-energy in-band emissions item's report: the settings as the
// header, then per channel a header with its exception count and a line
// per position; in full band two sections per channel, which printing
// heads each with its own header.
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakage.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageSteps.h"

using namespace lowchannelleakage;

namespace {

// Section 0 is the header, 1 to 3 are the blocks around the three channels, 4 to 9 the full-band
// halves. The numbering is the same in both modes: sections of the mode not in use show nothing,
// and the count still runs to 9.
constexpr int kLastNarrowSection = 3;
constexpr int kFirstBandSection = 4;
constexpr int kLastReportSection = 9;
// The first half of a full-band record: entries 0 to 40.
constexpr int kFirstHalfPositions = 41;

// One line of the section around a channel. A null exceptionText also means that the row can't
// take an exception, so only the two 3 MHz rows have one; the null text of entry 3 is never shown,
// as that label is formatted from the channel.
struct NarrowRow {
    const char* text;
    const char* exceptionText;   // shown when the position passed as an exception
    enum { None, Limit2, Limit3 } limit;
};
// Entries 0 to 6: the offsets -3 to +3 MHz; entry 3 is the channel's own.
constexpr NarrowRow kNarrowRows[kNarrowPositions] = {
    {"-3 MHz", "-3 MHz, Exception", NarrowRow::Limit3}, {"-2 MHz", nullptr, NarrowRow::Limit2},
    {"-1 MHz", nullptr, NarrowRow::None},                {nullptr, nullptr, NarrowRow::None},
    {"+1 MHz", nullptr, NarrowRow::None},                {"+2 MHz", nullptr, NarrowRow::Limit2},
    {"+3 MHz", "+3 MHz, Exception", NarrowRow::Limit3},
};
constexpr int kOwnNarrowEntry = 3;

}  // namespace

// A null upper means that the position has no limit, and the call then passes false in the limit's
// place. The record's executed flag goes along with the power, so a position without a value isn't
// shown as measured on the strength of its number alone.
void myTestItem::ShowRow(const CString& label, const double* upper, const LowChannelLeakageRecord& r, int entry,
                         bool verdict) {
    SubModuleLink& link = *m_pLink;
    link.ShowTestName(m_hInstance, IDS_ROW_CAPTION, label, nullptr);
    if (upper)
        link.ShowResult(false, *upper, r.adPower[entry], "dBm", verdict, r.abExecuted[entry]);
    else
        link.ShowResult(false, false, r.adPower[entry], "dBm", verdict, r.abExecuted[entry]);
}

// Reads entries 0 to 6 as offsets from the channel, which holds only while full band is off: in
// full band CentreBlock has moved them to their places in the band.
void myTestItem::ShowNarrowSection(const Param& p, const LowChannelLeakageRecord& r, int c) {
    SubModuleLink& link = *m_pLink;
    const int channel = static_cast<int>(MeasuredChannel(p, c));
    CString text;
    text.Format(String(IDS_CHANNEL_HEADER), channel, static_cast<int>(r.nExceptions), "");
    link.ShowTestSetHeader(text, true);
    link.ShowSingleLine();
    for (int i = 0; i < kNarrowPositions; ++i) {
        const NarrowRow& row = kNarrowRows[i];
        const bool excepted = row.exceptionText && r.abExcepted[i];
        if (i == kOwnNarrowEntry) {
            // Channel k lies at 2402 + 2k MHz, so channel 19 is shown at 2440 MHz. Without a limit
            // there is nothing to fail, hence the fixed verdict.
            text.Format(String(IDS_CENTRE_ROW), 2402 + 2 * channel, channel);
            ShowRow(text, nullptr, r, i, true);
            continue;
        }
        // An excepted row shows the limit that JudgeWide let it pass by. With limits of -20 and
        // -30 dBm, -25 dBm at +3 MHz taken as an exception is listed against -20.
        const double* upper = row.limit == NarrowRow::None                      ? nullptr
                              : row.limit == NarrowRow::Limit2 || excepted ? &p.dLimitChannels2
                                                                          : &p.dLimitChannels3;
        ShowRow(excepted ? row.exceptionText : row.text, upper, r, i, r.abPassed[i] != 0);
    }
    link.ShowSingleLine();
}

void myTestItem::ShowBandSection(const Param& p, const LowChannelLeakageRecord& r, int c, bool secondHalf) {
    SubModuleLink& link = *m_pLink;
    const bool printing = link.m_bPrinting != 0;
    const int channel = static_cast<int>(MeasuredChannel(p, c));
    // Entry 0 is 1 MHz below channel 0, so channel 19 has entry 39; its +2 MHz neighbour, entry
    // 41, is already in the second half.
    const int own = 2 * channel + 1;
    CString text;
    // On screen the two halves read as one block: the header comes before the first and the
    // closing line after the second. In print each half has both.
    if (!secondHalf || printing) {
        const CString suffix = printing ? String(secondHalf ? IDS_SECOND_PART : IDS_FIRST_PART) : CString();
        text.Format(String(IDS_CHANNEL_HEADER), channel, static_cast<int>(r.nExceptions), suffix.c_str());
        link.ShowTestSetHeader(text, true);
        link.ShowSingleLine();
    }
    const int first = secondHalf ? kFirstHalfPositions : 0;
    const int end = secondHalf ? kLeakagePositions : kFirstHalfPositions;
    for (int k = first; k < end; ++k) {
        const int frequency = kLowestFrequencyMHz + k;
        if (k == own) text.Format(String(IDS_CENTRE_ROW), 2402 + 2 * channel, channel);
        else if (r.abExcepted[k]) text.Format(String(IDS_EXCEPTION_ROW), frequency, p.dLimitChannels2);
        else text.Format(String(IDS_FREQUENCY_ROW), frequency);
        const double* upper = &p.dLimitChannels3;
        // The distance from the channel decides first, and the Excepted flag only from 3 MHz
        // outwards, in step with the limits used by JudgeClose and JudgeWide.
        if (k == own - 2 || k == own + 2) upper = &p.dLimitChannels2;
        else if (k >= own - 1 && k <= own + 1) upper = nullptr;
        else if (r.abExcepted[k]) upper = &p.dLimitChannels2;
        ShowRow(text, upper, r, k, r.abPassed[k] != 0);
    }
    if (secondHalf || printing) link.ShowSingleLine();
}

// Called with one section number at a time. True comes back after section 9, or from section 0
// when ShowHeaderSection returns true; a number out of range gives false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section < 0 || section > kLastReportSection) return false;
    const bool band = p.bAllChannels != 0;

    if (section == 0) {
        CString header;
        header.Format(String(IDS_HEADER), static_cast<int>(p.dwSweeps), static_cast<int>(p.dwPayloadLength),
                      static_cast<int>(p.nLimitExceptions), band ? String(IDS_ALL_FREQUENCIES).c_str() : "");
        if (ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, header)) return true;
        // Only after a complete level pre-measurement.
        if (p.nLevelCounter == kLevelChannels) {
            // The highest power gathered by LevelReading plus the margin.
            header.Format(String(IDS_LEVEL_HINT), p.dTempMaxLevel + kLevelMargin);
            link.ShowTestSetHeader(header, true);
        }
    } else if (section <= kLastNarrowSection) {
        if (!band) ShowNarrowSection(p, m.aRecord[section - 1], section - 1);
    } else if (band) {
        // Sections 4 and 5 give channel index 0, 6 and 7 index 1, 8 and 9 index 2; the odd ones
        // are second halves. Section 7: 3 / 2 = 1 and 3 % 2 = 1.
        const int c = (section - kFirstBandSection) / 2;
        ShowBandSection(p, m.aRecord[c], c, (section - kFirstBandSection) % 2 == 1);
    }
    return section == kLastReportSection;
}
