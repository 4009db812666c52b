/*
 * Supplies the blocking item's default settings, its configuration, the loading and saving of its
 * results, and the made-up results of demo mode. The counters in the parameter block tie these
 * together: the demo raises them as it fills the result arrays, and loading and saving use them to
 * decide how many entries of each array to transfer. The parameter block must therefore hold its
 * final counters before results are saved, and the stored ones before results are loaded.
 */
#include "items/br/JammerResilience/JammerResilience.h"

#include <vector>

#include "items/br/JammerResilience/JammerResilienceDialog.h"
#include "items/br/JammerResilience/JammerResilienceResources.h"
#include "items/br/JammerResilience/JammerResilienceRules.h"
#include "items/br/JammerResilience/JammerResilienceSteps.h"
#include "kitbase/PluginExports.h"

using namespace jammerresilience;
using namespace jammerresilience::steps;

namespace {

constexpr char kDefaultDeviceName[] = "Dorvel";

struct RangeDefaults {
    uint32_t start;
    uint32_t stop;
    double level1;
    double level2;
};
// The order is that of aRange, with both ends inclusive. 2401 to 2499 MHz is left out, which is
// where the Bluetooth channels lie. The four ranges make 1971 + 400 + 500 + 9751 = 12622
// frequencies, fewer than the 13000 entries of the first-run arrays.
constexpr RangeDefaults kRangeDefaults[kRanges] = {
    {30, 2000, -8.0, -10.0}, {2001, 2400, -25.0, -27.0}, {2500, 2999, -25.0, -27.0}, {3000, 12750, -8.0, -10.0}};

// The result fields with as many entries as the parameter block's totals
// give, never more than an array holds: a loaded block's counters may say
// anything.
std::vector<kitbase::BlockField> CountedFields(const JammerResilienceParam& p) {
    std::vector<kitbase::BlockField> fields;
    for (size_t i = 0; i < std::size(JammerResilienceLayout::kMeasFields); ++i) {
        kitbase::BlockField f = JammerResilienceLayout::kMeasFields[i];
        // The field is a copy, so the shared table keeps its full sizes. With 9 first-run finds
        // and 2 second-run failures, adBer1st and adBer2nd get 9 entries, adBer3rd and
        // adwSpurious2nd get 2.
        f.count = EntryCount(p.anSpuriousCounter[JammerResilienceLayout::kMeasCounter[i]], f.count);
        fields.push_back(f);
    }
    return fields;
}

}  // namespace

// The same size whatever the parameter block says.
LONG myTestItem::GetMeasDataSize(void*) { return static_cast<LONG>(sizeof(Meas)); }

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The run state and the bit counts stay as the host gave them (zero).
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    kitbase::CopyToField(p.szDeviceName, sizeof p.szDeviceName, kDefaultDeviceName);
    p.bLoopbackDelay = 0;
    p.bWhitening = 0;
    p.nPacketType = 0;
    p.nPatternType = 0;
    p.dBerLimit = 0.1;
    // These counts belong to packet type 0 and match what the dialog proposes for DH1: 463 packets
    // of 216 bits are 100008 bits, 7408 are 1600128.
    p.dwPackets1st = 463;
    p.dwPackets2nd = 7408;
    p.dRefSensitivity = -70.0;
    p.dwTxFrequency = 58;
    p.dwRxFrequency = 58;
    p.bExternalSync = 0;
    p.bEarlyExit = 1;
    p.nExceptions2nd = 24;
    p.nExceptions3rd = 5;
    p.dLevel3rd = -50.0;
    for (int r = 0; r < kRanges; ++r) {
        JammerRange& range = p.aRange[r];
        range.bEnabled = 1;
        range.dwStart = kRangeDefaults[r].start;
        range.dwStop = kRangeDefaults[r].stop;
        range.dLevel1 = kRangeDefaults[r].level1;
        range.dLevel2 = kRangeDefaults[r].level2;
        range.dPathloss = 0.0;
    }
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    BlockPerformDialog dlg(m_hInstance);
    dlg.From(p);
    // The dialog edits its own copies, so leaving it by any way but OK keeps the block as it was.
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    kitbase::LoadFields(UseLink(pLink), pMeas, CountedFields(ParamOf(pParam)));
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    kitbase::SaveFields(UseLink(pLink), pMeas, CountedFields(ParamOf(pParam)));
}

// ---- demo values ----

namespace {
// Spurious frequencies the demo finds in each range, and the first-run
// entries that fail again in the second run.
constexpr int kDemoSpurious[kRanges] = {3, 4, 2, 0};
// Zero-based first-run entries. With all ranges enabled there are 3 + 4 + 2 + 0 = 9, so 2 is the
// last find of the first range and 4 the second find of the second.
constexpr int kDemoSecondRunFailures[] = {2, 4};
constexpr DWORD kDemoDelayMs = 500;
}  // namespace

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    DemoStep(UseLink(pLink), ParamOf(pParam), MeasOf(pMeas));
    VerdictAtTheRunsEnd(ParamOf(pParam));
    return true;
}

// Fills results at three kinds of step: each range's fetch step in the first run, then one step
// each for the whole second and third runs, if those are due. Other steps leave the results alone.
void myTestItem::DemoStep(SubModuleLink& link, Param& p, Meas& m) {
    const int step = link.m_nStep;
    // The demo's values stand for every reading: no measurement is left to abort.
    m_bMeasurementRunning = false;

    if (IsFirstRunStep(step) && FirstRunPhase(step) == Phase::Fetch) {
        const int r = RangeOf(step);
        const JammerRange& range = p.aRange[r];
        if (!range.bEnabled) return;
        p.anSpuriousCounter[r] = kDemoSpurious[r];
        // Read before the total is raised, so the loop fills just this range's new entries. After
        // 3 finds in the first range, the second starts at 3 and fills entries 3 to 6.
        const int first = FirstRunEntries(p);
        p.anSpuriousCounter[kFirstRunTotal] += kDemoSpurious[r];
        for (int j = first; j < FirstRunEntries(p); ++j) {
            m.adBer1st[j] = link.Randomize(100.0, p.dBerLimit);
            m.abExecuted1st[j] = 1;
            m.adwSpurious1st[j] = link.Randomize(range.dwStart, range.dwStop);
            link.m_dwStepDelay = kDemoDelayMs;
        }
        // Set even for a range without finds, such as the fourth, which also sets no step delay
        // because that happens inside the loop.
        p.abFinishedRange[r] = 1;
    } else if (step == kThirdRunSetup - 1 && p.bDo2ndRun) {
        for (int j = 0; j < FirstRunEntries(p); ++j) {
            const bool fails = j == kDemoSecondRunFailures[0] || j == kDemoSecondRunFailures[1];
            m.adBer2nd[j] = link.Randomize(fails ? 20.0 : 0.0, p.dBerLimit);
            m.abPassed2nd[j] = fails ? 0 : 1;
            m.abExecuted2nd[j] = 1;
            link.m_dwStepDelay = kDemoDelayMs;
        }
        p.abFinishedRange[kSecondRunDone] = 1;
        // This count also decides how many third-run entries are saved and loaded.
        p.anSpuriousCounter[kSecondRunFailures] = static_cast<int32_t>(std::size(kDemoSecondRunFailures));
        // The failing frequencies are packed together: first-run entries 2 and 4 become entries 0
        // and 1.
        for (size_t i = 0; i < std::size(kDemoSecondRunFailures); ++i)
            m.adwSpurious2nd[i] = m.adwSpurious1st[kDemoSecondRunFailures[i]];
    } else if (step == kEnd - 1 && p.bDo3rdRun) {
        for (int j = 0; j < ThirdRunEntries(p); ++j) {
            m.adBer3rd[j] = link.Randomize(0.0, p.dBerLimit);
            m.abExecuted3rd[j] = 1;
            m.abPassed3rd[j] = 1;
            link.m_dwStepDelay = kDemoDelayMs;
        }
        p.abFinishedRange[kThirdRunDone] = 1;
    }
}

TV_TEST_ITEM_EXPORTS(myTestItem)
