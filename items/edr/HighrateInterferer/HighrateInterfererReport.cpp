// The EDR C/I item's report: three header lines with the settings, then per
// measured channel its wanted channel, the failing interferer channels (or
// every one with the details on) and its verdict, then the second shots,
// and last the verdict on the three channels' count together. A block
// replayed from a file is held to the sizes of its arrays.
#include <algorithm>

#include "items/edr/HighrateInterferer/HighrateInterferer.h"
#include "items/edr/HighrateInterferer/HighrateInterfererPlan.h"
#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"

using namespace highrateinterferer;

namespace {

// Sections 0 to 2 are headers, 3 to 8 hold two per measured channel, 9 to 11 one second shot each,
// and 12 the common verdict. The numbers assume three measured channels; another kMeasured would
// shift them.
constexpr int kFirstChannelSection = 3;
constexpr int kFirstShotSection = 9;
constexpr int kLastSection = 12;
// The detail lines of a channel's first section end before this one.
constexpr int kSecondSectionFirst = 40;

// The sweep runs upward, so a state at its last channel means it got through; 0xFF for a "NAN"
// reading counts too. Without this test a sweep broken off early, its shot count still 0, would be
// reported as free of spurious channels.
bool Swept(const HighrateInterfererMeas& m, int n) { return m.aSweep[n].abExecuted[kLastInterferer] != 0; }

}  // namespace

// Only prints: the failures behind these lines are counted in CountSweepFailures, so a condition
// changed in one place must change in the other.
void myTestItem::ShowVerdictLine(UINT id, bool passed) {
    m_pLink->ShowTestName(m_hInstance, static_cast<int>(id), "", nullptr);
    m_pLink->ShowResult(false, false, false, "", passed, 1);
}

void myTestItem::ShowDetailLine(const Param& p, const Meas& m, int n, int interferer) {
    // The plan is worked out again from the block. A packet type without a plan gives an empty C/I
    // and a level of 0.0 instead of ending the report.
    const std::optional<InterfererPlan> plan =
        SweepPlan(p, p.adwRxFrequency[n], static_cast<uint32_t>(interferer));
    CString text;
    text.Format(String(IDS_INTERFERER_LINE), interferer, plan ? plan->ciText : "", plan ? plan->wantedLevel : 0.0);
    m_pLink->ShowTestName(m_hInstance, static_cast<int>(IDS_BER), text, nullptr);
    // The stored state goes along as it is: 0 for not measured, 1 for a reading, 0xFF for "NAN",
    // where SweepReading stored no error rate.
    m_pLink->ShowResult(false, p.dBerLimit, m.adBer[n][interferer], "%", m.aSweep[n].abPassed[interferer] != 0,
                        m.aSweep[n].abExecuted[interferer]);
}

// k must lie within the shot arrays, which the caller's limited entry count ensures. The
// interferer read from the list is used in arithmetic and text, never as an index, so it needs no
// check.
void myTestItem::ShowShotLine(const Param& p, const Meas& m, int n, int k) {
    const uint32_t interferer = p.adwShotList[n][k];
    const std::optional<InterfererPlan> plan = SecondShotPlan(p, p.adwRxFrequency[n], interferer);
    CString text;
    text.Format(String(IDS_INTERFERER_LINE), static_cast<int>(interferer), plan ? plan->ciText : "",
                plan ? plan->wantedLevel : 0.0);
    m_pLink->ShowTestName(m_hInstance, static_cast<int>(IDS_BER), text, nullptr);
    m_pLink->ShowResult(false, p.dBerLimit, m.adBerShot[n][k], "%", m.aShot[n].abPassed[k] != 0,
                        m.aShot[n].abExecuted[k]);
}

void myTestItem::ShowHeaders(const Param& p, int section) {
    SubModuleLink& link = *m_pLink;
    CString line;
    if (section == 0) {
        // An unknown packet type leaves the text empty, since it would index past IDS_PACKET.
        const CString packet = p.nPacketType >= 0 && p.nPacketType < edr::kPacketTypes
                                   ? String(IDS_PACKET[p.nPacketType])
                                   : CString();
        const CString pattern = p.nPatternType == 0   ? String(IDS_STATIC_PRBS)
                                : p.nPatternType == 1 ? String(IDS_DYNAMIC_PRBS)
                                                      : CString();
        line.Format(String(IDS_HEADER_SETTINGS), packet.c_str(), pattern.c_str(),
                    String(p.bWhitening ? IDS_ON : IDS_OFF).c_str(), String(p.bLoopbackDelay ? IDS_ON : IDS_OFF).c_str());
    } else if (section == 1) {
        line.Format(String(IDS_HEADER_LEVEL), p.dRefSensitivity, static_cast<int>(p.dwPackets),
                    static_cast<int>(p.dwNumberOfBits));
    } else {
        line.Format(String(IDS_HEADER_GENERATOR), kitbase::FieldText(p.szDeviceName, sizeof p.szDeviceName).c_str(),
                    p.dPathloss, p.nImageFrequency);
    }
    link.ShowTestSetHeader(line, true);
}

// The result turns true at section 12, so a caller counting up from 0 gets it with the last
// section.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);

    if (section >= 0 && section < kFirstChannelSection) {
        ShowHeaders(p, section);
    } else if (section >= kFirstChannelSection && section < kFirstShotSection) {
        // Section 6, for example, gives n = 3 / 2 = 1 with remainder 1: the second section of the
        // middle channel.
        const int n = (section - kFirstChannelSection) / 2;
        const bool first = (section - kFirstChannelSection) % 2 == 0;
        if (first) {
            CString line;
            line.Format(String(IDS_CHANNEL), static_cast<int>(p.adwRxFrequency[n]));
            link.ShowTestSetHeader(line, true);
            if (p.bShowDetails) {
                for (int i = 0; i < kSecondSectionFirst; ++i) ShowDetailLine(p, m, n, i);
            } else if (Swept(m, n)) {
                // This list also holds the "NAN" channels, because SweepReading enters them beside
                // the failing ones.
                const int count = EntryCount(p.adwSpuriousCounter[n], kSweepEntries);
                for (int j = 0; j < count; ++j) {
                    // An entry past the arrays (a damaged file) has no line to show.
                    const uint32_t interferer = m.adwSpurious[n][j];
                    if (interferer < kSweepEntries) ShowDetailLine(p, m, n, static_cast<int>(interferer));
                }
            }
        } else {
            // Takes up where the first section stopped, so each interferer channel appears once.
            // Details don't wait for a finished sweep; channels not reached show their state 0.
            if (p.bShowDetails)
                for (int i = kSecondSectionFirst; i < kInterfererChannels; ++i) ShowDetailLine(p, m, n, i);
            if (Swept(m, n)) {
                // One to five entries get no line here, as the second shot decides on them.
                if (p.anShotCount[n] == 0) ShowVerdictLine(IDS_NO_SPURIOUS, true);
                else if (p.anShotCount[n] > kShotEntries) ShowVerdictLine(IDS_TOO_MANY_SPURIOUS, false);
                // Tested apart from the count, which leaves out channels nearer than two.
                if (m.abWrongSpurious[n]) ShowVerdictLine(IDS_SPURIOUS_TOO_CLOSE, false);
            }
        }
    } else if (section >= kFirstShotSection && section < kLastSection) {
        const int n = section - kFirstShotSection;
        // A second shot the run left shows the readings it took: a failing
        // or "NAN" one was counted.
        const int entries = EntryCount(p.anShotCount[n], kShotEntries);
        // abShotDone is set only after the last entry, so a shot that stopped after two of four
        // readings is found through their states.
        const bool begun = std::any_of(m.aShot[n].abExecuted, m.aShot[n].abExecuted + entries,
                                       [](uint8_t state) { return state != 0; });
        if (p.abShot2[n] && (m.abShotDone[n] || begun)) {
            CString line;
            line.Format(String(IDS_SECOND_SHOT), static_cast<int>(p.adwRxFrequency[n]));
            link.ShowTestSetHeader(line, true);
            for (int k = 0; k < entries; ++k) ShowShotLine(p, m, n, k);
        }
    } else if (section == kLastSection) {
        // Added in 64 bits, as counts from a file may be large. Counts of 2, 3 and 1 pass singly
        // but make 6, over the limit of five.
        const int64_t total = static_cast<int64_t>(p.anShotCount[0]) + p.anShotCount[1] + p.anShotCount[2];
        // Before the last channel is swept the sum is incomplete; CountSweepFailures likewise
        // judges it only after that channel.
        if (Swept(m, kMeasured - 1) && total > kShotEntries) ShowVerdictLine(IDS_TOO_MANY_SPURIOUS, false);
    }
    return section >= kLastSection;
}
