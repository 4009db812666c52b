/*
 * Provides the EDR C/I item's name, description, default settings and configuration dialog, and a
 * demo run that invents results. The parameter block ties these together: the defaults fill it,
 * the dialog edits it, and the demo takes its error limit and its interferer counter from it. For
 * each interferer channel the demo stores a passing reading in the fetch phase, then advances the
 * counter and sets the link's step back to the start of the sweep in the next phase, until the
 * last channel is done.
 */
#include "items/edr/HighrateInterferer/HighrateInterferer.h"

#include "items/edr/HighrateInterferer/HighrateInterfererDialog.h"
#include "items/edr/HighrateInterferer/HighrateInterfererPlan.h"
#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"
#include "items/edr/HighrateInterferer/HighrateInterfererSteps.h"
#include "kitbase/PluginExports.h"

using namespace highrateinterferer;
using namespace highrateinterferer::steps;

namespace {

constexpr char kDefaultDeviceName[] = "Dorvel";
constexpr uint32_t kDefaultChannels[kMeasured] = {3, 39, 75};
constexpr double kDemoSupervisionTimeout = 250.0;

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The run state, the bit count and the external sync keep the host's zero.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    kitbase::CopyToField(p.szDeviceName, sizeof p.szDeviceName, kDefaultDeviceName);
    p.bLoopbackDelay = 0;
    p.dwPackets = 295;
    p.nPacketType = 2;
    p.nPatternType = 0;
    for (int n = 0; n < kMeasured; ++n) {
        // Reception and transmission start on the same channel in each of the three pairs.
        p.adwRxFrequency[n] = kDefaultChannels[n];
        p.adwTxFrequency[n] = kDefaultChannels[n];
    }
    p.dRefSensitivity = -70.0;
    p.bWhitening = 1;
    p.dPathloss = 0.0;
    p.dBerLimit = 0.1;
    p.bShowDetails = 0;
    p.nImageFrequency = 1;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    EDRCIDialog dlg(m_hInstance);
    dlg.From(p);
    // Only OK copies the dialog back, so cancelling leaves the block as it was.
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

// The demo sweeps every interferer channel of the three measured channels
// once with a passing rate: no spurious frequency, no "NAN", no second
// shot, no poll repeated.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;
    if (step == kConnection) {
        for (uint8_t& flag : m.abShotDone) flag = 0;
        for (uint8_t& flag : m.abWrongSpurious) flag = 0;
        return true;
    }
    if (step == kPacketSetup) {
        m.dSupervisionTimeout = kDemoSupervisionTimeout;
        return true;
    }
    const int n = SweepChannel(step);
    // Steps outside the sweeps have no reading to invent.
    if (n < 0) return true;
    const int i = EntryCount(p.nChannelCounter, kSweepEntries - 1);
    if (SweepPhase(step, n) == Phase::Fetch) {
        // The limit is the upper end of the range and is itself inclusive, so the reading agrees
        // with the passed flag set below.
        m.adBer[n][i] = link.Randomize(0.0, p.dBerLimit);
        m.aSweep[n].abExecuted[i] = 1;
        m.aSweep[n].abPassed[i] = 1;
    } else if (SweepPhase(step, n) == Phase::Next) {
        // At counter 77 the sweep is repeated for channel 78. At 78 the step is left alone and the
        // run moves on.
        if (p.nChannelCounter < kLastInterferer) {
            ++p.nChannelCounter;
            link.m_nStep = kSweepBase[n];
        }
        if (m.aSweep[n].abExecuted[kLastInterferer] != 0) p.anShotCount[n] = 0;
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
