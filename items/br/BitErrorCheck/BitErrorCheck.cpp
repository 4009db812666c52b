/*
 * Supplies the size, texts, defaults, configuration, storage and demo values of the loopback bit
 * error rate item. The parameter block decides the shape of the measurement block, so the
 * operations that work on stored or demo results first set the scan references from it. A channel
 * scan keeps its position in the parameter block, and the demo run advances it by one channel per
 * pass.
 */
#include "items/br/BitErrorCheck/BitErrorCheck.h"

#include "items/br/BitErrorCheck/BitErrorCheckDialog.h"
#include "items/br/BitErrorCheck/BitErrorCheckResources.h"
#include "items/br/BitErrorCheck/BitErrorCheckScan.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"
#include "kitbase/PluginExports.h"

using namespace biterrorcheck;

LONG myTestItem::GetMeasDataSize(void* pParam) {
    // Without parameters only the fixed part can be sized; a scan may add chart arrays.
    if (!pParam) return static_cast<LONG>(sizeof(Meas));
    return static_cast<LONG>(ScanLayoutOf(ParamOf(pParam)).size);
}

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.bBerSelected = 1;
    p.bPerSelected = 1;
    p.nHoppingScheme = 0;
    p.nPacketType = 0;
    p.nScenario = 6;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dwLength = 27;
    p.dwRxFrequency = 78;
    p.dwTxFrequency = 0;
    p.dTxLevel = -40.0;
    p.dwPackets = 100;
    p.dBerLimit = 0.1;
    p.dPerLimit = 100.0;
    p.dwSelectedTests = kBerTest | kPerTest;
    p.dwStartChannel = 0;
    p.dwStopChannel = kLastChannel;
    // The run state starts at the first channel of the range.
    p.dwChannelCount = p.dwStartChannel;
    p.bScanEnable = 0;
    p.bLoopbackDelay = 0;
    p.bWhitening = 0;
    p.nPatternType = 0;
    p.bShowDetailedValues = 0;
    dirtytx::LoadDefaults(p.nDirtyTxMode, p.basicRate, p.edr);
    // Percent to units of 1E-6: 0.1 % / 100 * 1000000 = 1000. It must follow the assignment of
    // dBerLimit.
    p.dBerLimit2 = p.dBerLimit / 100.0 * 1000000.0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    BitErrorCheckDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    const Param& p = ParamOf(pParam);
    // The references are set before the field list is used, for loading and saving alike.
    SetScanReferences(p, pMeas);
    kitbase::LoadFields(UseLink(pLink), pMeas, MeasFields(p));
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    const Param& p = ParamOf(pParam);
    SetScanReferences(p, pMeas);
    kitbase::SaveFields(UseLink(pLink), pMeas, MeasFields(p));
}

// ---- demo values ----

namespace {
constexpr int kStartStep = 8;
constexpr int kBeforeChannelSetup = 5;
}  // namespace

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    SetScanReferences(p, pMeas);
    // The other steps leave the results untouched.
    if (link.m_nStep != kStartStep) return true;
    Meas& m = MeasOf(pMeas);
    const uint32_t ch = p.dwChannelCount;
    if (ch <= kLastChannel) {
        // BER is stored as a fraction: a limit of 1000 gives values from 0 to 0.001. PER stays in
        // percent.
        m.adBer[ch] = link.Randomize(0.0, p.dBerLimit2 / 1000000.0);
        m.adPer[ch] = link.Randomize(0.0, p.dPerLimit);
        m.abBerPassed[ch] = m.abBerExecuted[ch] = 1;
        m.abPerPassed[ch] = m.abPerExecuted[ch] = 1;
        link.m_nPassedCount += 2;
    }
    if (ScanRuns(p)) {
        p.dwChannelCount = ch + 1;
        // Returns to the channel setup while channels remain. With stop channel 78 the count ends
        // at 79 and the step is left alone.
        if (p.dwChannelCount <= p.dwStopChannel) link.m_nStep = kBeforeChannelSetup;
    }
    link.m_bFinished = 0;
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
