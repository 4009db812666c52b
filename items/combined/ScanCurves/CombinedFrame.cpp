/*
 * Queues the tester commands the combined test sets have in common, takes a trace reply apart, and
 * builds the report lines and texts of their shared settings. The public templates of the class
 * pass single parameter fields to the private functions here, so one body serves parameter blocks
 * of different types. Settings are list indexes throughout: one outside its list leads to no
 * pattern command or to an empty text, not to a refusal. The queue functions send their commands
 * in the order written.
 */
#include "items/combined/ScanCurves/CombinedFrame.h"

#include "items/combined/ScanCurves/ResultGroup.h"

namespace combined {

using namespace testsetids;

namespace {

// A scan of more channels than this lists them in two sections.
constexpr uint32_t kOneSectionSpan = 39;

// By "Data Pattern Type": all zeros, all ones, 1010, 11110000, static and
// dynamic PRBS.
constexpr const char* kPatternWords[] = {"ALL0", "ALL1", "P11", "P44", "SPRS", "DPRS"};

}  // namespace

// The pattern word and the mode are chosen separately. Type 0 with pattern 2 queues
// "PROC:SSIG:TMOD:LBT:PATT P11" and then the loopback mode; type 1 with pattern 5 queues only the
// transmitter mode.
void CombinedFrame::QueueTestPattern(int32_t testModeType, int32_t dataPatternType) {
    const bool loopback = testModeType == 0;
    const char* pattern = Entry(kPatternWords, dataPatternType);
    if (pattern && (loopback || dataPatternType != kDynamicPrbs))
        QueueTesterF("PROC:SSIG:TMOD:%s:PATT %s", loopback ? "LBT" : "TXT", pattern);
    QueueTester(loopback ? "PROC:SSIG:TMOD:TMTY LBT;*OPC?" : "PROC:SSIG:TMOD:TMTY TXT;*OPC?");
}

// Leaves the measurement on all channels; QueueSingleChannel must come later to narrow it, as the
// MMOD ALL sent here would undo its setting.
void CombinedFrame::QueueMeasurementSetup(const char* measurement, uint32_t averaging) {
    QueueTesterF("CONF:%s:CONT:REP SING,NONE,NONE", measurement);
    QueueTesterF("CONF:%s:CONT:STAT %i", measurement, static_cast<int>(averaging));
    QueueTester("PROC:SIGN:FREQ:UNIT CH");
    QueueTesterF("CONF:%s:MMOD ALL", measurement);
}

void CombinedFrame::QueueSingleChannel(const char* measurement, int channel, const char* suffix) {
    QueueTesterF("CONF:%s:MMOD SING", measurement);
    QueueTesterF("CONF:%s:MFR:UNIT CH", measurement);
    // The unit is set before the number, so that the number counts as a channel; the suffix needs
    // its own leading semicolon, since nothing is put in between.
    QueueTesterF("CONF:%s:MFR %i%s", measurement, channel, suffix);
}

void CombinedFrame::QueueTraceSetup(const char* trace, bool singleShot, double start, const char* span) {
    QueueTesterF("CONF:%s:CONT:RMOD ARR", trace);
    QueueTesterF("CONF:%s:MMOD ALL", trace);
    if (singleShot) QueueTesterF("CONF:%s:CONT:REP SING,NONE,NONE", trace);
    // Without a span the start value is ignored too. %f writes six decimals, so a start of 0 goes
    // out as "0.000000".
    if (span) QueueTesterF("CONF:%s:MRAN %f,%s", trace, start, span);
}

bool CombinedFrame::TraceReply(CStringArray& parts, int points, UINT tooFewMessageId) {
    // A null reply becomes an empty string, so the part count below decides that case as well.
    const CString reply(LastReply() ? LastReply() : "");
    SeparateParts(&parts, &reply);
    // With points at 0 any part count passes this test, and the comparison returns false before
    // Refuse is reached. Surplus parts are accepted.
    if (parts.GetSize() >= points) return points > 0;
    Refuse(tooFewMessageId);
    return false;
}

// ---- texts ----

CString CombinedFrame::TextOf(UINT id) const { return id ? String(id) : CString(); }

CString CombinedFrame::HoppingText(int32_t hoppingScheme) const {
    static constexpr UINT kIds[] = {IDS_HOPPING_EUROPE, IDS_HOPPING_FRANCE, IDS_HOPPING_REDUCED, IDS_HOPPING_SINGLE};
    return TextOf(hoppingScheme >= 0 && hoppingScheme < 4 ? kIds[hoppingScheme] : 0);
}

CString CombinedFrame::TestModeText(int32_t testModeType) const {
    return TextOf(testModeType == 0 ? IDS_LOOPBACK : IDS_TX_TEST);
}

// The index is added to the first id, so the six pattern strings must keep consecutive ids in the
// order of kPatternWords.
CString CombinedFrame::PatternText(int32_t dataPatternType) const {
    return TextOf(dataPatternType >= 0 && dataPatternType < 6 ? IDS_PATTERN_FIRST + static_cast<UINT>(dataPatternType)
                                                              : 0);
}

CString CombinedFrame::MeasureModeText(int32_t measureMode) const {
    return TextOf(measureMode == 0 ? IDS_MODE_ALL : measureMode == 1 ? IDS_MODE_SINGLE : 0);
}

// The start channel must not lie above the stop channel, because the unsigned difference would
// wrap to a huge span. detailFormat has to hold exactly one integer conversion.
void CombinedFrame::ShowChannelLines(const scancurves::GroupView& g, int s, uint32_t startChannel,
                                     uint32_t stopChannel, bool secondHalf, const CString& detailFormat,
                                     UINT labelId, const char* unit) {
    SubModuleLink& link = *m_pLink;
    const uint32_t span = stopChannel - startChannel;
    // For channels 0 to 78 the span is 78 and the middle 39, giving sections 0 to 39 and 40 to 78.
    // With a span of 39 or less the middle is the stop channel, so the second section starts
    // behind it and the loop shows nothing.
    const uint32_t middle = span > kOneSectionSpan ? startChannel + span / 2 : stopChannel;
    const uint32_t first = secondHalf ? middle + 1 : startChannel;
    const uint32_t last = secondHalf ? stopChannel : middle;
    for (uint32_t c = first; c <= last; ++c) {
        CString text;
        text.Format(detailFormat, static_cast<int>(c));
        link.ShowTestName(m_hInstance, static_cast<int>(labelId), text, nullptr);
        link.ShowResult(false, false, g.Value(c, s), unit, kNoVerdict, g.Executed(c, s));
    }
}

void CombinedFrame::ShowHeaderTailLines(double txLevel, uint32_t averaging, int32_t measureMode,
                                        uint32_t displayChannel, UINT levelId, const CString& mode,
                                        int32_t testModeType, int32_t dataPatternType, uint32_t length) {
    SubModuleLink& link = *m_pLink;
    CString bursts;
    bursts.Format(String(IDS_BURSTS), static_cast<int>(averaging));
    CString line;
    // Single-channel mode ignores levelId. The strings are printf formats, so an edited text must
    // keep its conversions in this order: level, bursts, mode and, here only, the channel.
    if (measureMode == 1)
        line.Format(String(IDS_HEADER_LEVEL_CHANNEL), txLevel, bursts.c_str(), mode.c_str(),
                    static_cast<int>(displayChannel));
    else
        line.Format(String(levelId), txLevel, bursts.c_str(), mode.c_str());
    link.ShowTestSetHeader(line, true);

    line.Format(String(IDS_HEADER_TEST_MODE), TestModeText(testModeType).c_str(),
                PatternText(dataPatternType).c_str(), static_cast<int>(length));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
}

CString CombinedFrame::ChartModeLine(int32_t measureMode, uint32_t displayChannel) const {
    const CString mode = MeasureModeText(measureMode);
    CString text;
    // The two formats differ in their last argument: an integer channel in single-channel mode,
    // otherwise the text "---".
    if (measureMode == 1) text.Format(String(IDS_CHART_MODE_CHANNEL), mode.c_str(), static_cast<int>(displayChannel));
    else text.Format(String(IDS_CHART_MODE), mode.c_str(), "---");
    return text;
}

}  // namespace combined
