/*
 * Covers the search item's work outside the measurement itself: defaults, parameter and result
 * storage, the settings dialog and demo results. The parameter block drives the result side, since
 * scan range and selections decide how large the measurement block is and which keys it has.
 * Loading, saving and the demo therefore set the scan reference from the parameters before they
 * touch the results.
 */
#include "items/br/BitErrorHunt/BitErrorHunt.h"

#include <span>

#include "items/br/BitErrorHunt/BitErrorHuntDialog.h"
#include "items/br/BitErrorHunt/BitErrorHuntResources.h"
#include "items/br/BitErrorHunt/BitErrorHuntScan.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"
#include "kitbase/PluginExports.h"

using namespace biterrorhunt;

// Without parameters the scan is unknown and only the fixed part is counted; with them the size
// includes a chart array behind it.
LONG myTestItem::GetMeasDataSize(void* pParam) {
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
    p.bPerSelected = 0;
    p.bSearchResultSelected = 1;
    p.nHoppingScheme = kSingleFrequency;
    p.nPacketType = 1;
    p.nScenario = 7;
    p.dwPackets = 20;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dwLength = 183;
    p.dwRxFrequency = 78;
    p.dwSearchCycles = 41;
    p.dSearchValue = 0.1;
    p.dwTxFrequency = 0;
    p.dLowerLevel = -90.0;
    p.dUpperLevel = -70.0;
    // PER is asked for here but not shown by the selection above, and CountsResult needs both, so
    // it is not counted until the report selection is turned on.
    p.dwSelectedTests = kBerTest | kPerTest | kSearchResultTest;
    p.dwStartChannel = 0;
    p.dwStopChannel = kLastChannel;
    p.dwChannelCount = p.dwStartChannel;
    p.bScanEnable = 0;
    p.bLoopbackDelay = 0;
    p.bWhitening = 0;
    p.nPatternType = 0;
    p.bShowDetailedValues = 0;
    dirtytx::LoadDefaults(p.nDirtyTxMode, p.basicRate, p.edr);
    // Percent to units of 1E-6, worked out once dSearchValue is set: 0.1 % gives 1000.
    p.dSearchValue2 = p.dSearchValue / 100.0 * 1000000.0;
}

// Every key in stored order; the second keys of the two fields stored twice
// decide only where the file has them (a report read with defaults for
// missing keys keeps what the first key gave).
void myTestItem::LoadParameter(void* pLink, void* pParam) {
    // The second keys must remain the last kSecondKeys entries of kParamFields, as the split goes
    // by position. The defaults flag is cleared for the second pass only, then put back for
    // whoever uses the link next.
    SubModuleLink& link = UseLink(pLink);
    const std::span<const kitbase::BlockField> fields(BitErrorHuntLayout::kParamFields);
    const size_t firstKeys = fields.size() - BitErrorHuntLayout::kSecondKeys;
    kitbase::LoadFields(link, pParam, fields.first(firstKeys));
    const BYTE useDefaults = link.m_bUseDefaults;
    link.m_bUseDefaults = 0;
    kitbase::LoadFields(link, pParam, fields.subspan(firstKeys));
    link.m_bUseDefaults = useDefaults;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    BitErrorHuntDialog dlg(m_hInstance);
    // The dialog works on its own copy, so leaving it by anything but OK keeps the block
    // unchanged.
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    const Param& p = ParamOf(pParam);
    // The reference has no key in the layout's field lists, so it is derived from the parameters
    // and not read from the file.
    SetScanReference(p, pMeas);
    kitbase::LoadFields(UseLink(pLink), pMeas, MeasFields(p));
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    const Param& p = ParamOf(pParam);
    SetScanReference(p, pMeas);
    kitbase::SaveFields(UseLink(pLink), pMeas, MeasFields(p));
}

// ---- demo values ----

namespace {
constexpr int kDemoStep = 7;
constexpr double kDemoPer = 0.1;
constexpr double kDemoLowestResult = -80.0;
constexpr double kDemoHighestResult = -70.0;

// An unselected value only has its executed flag cleared; its passed flag keeps what it held and
// no count changes.
void DemoFlags(SubModuleLink& link, bool selected, uint8_t& passed, uint8_t& executed) {
    if (!selected) {
        executed = 0;
        return;
    }
    passed = executed = 1;
    ++link.m_nPassedCount;
}
}  // namespace

// A scan's every channel from Start to Stop at once; without a scan the one
// channel a run measures and the report shows, so that the demo counts no
// result it does not show. The scan channel is not advanced, the remaining
// steps run once.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    SetScanReference(p, pMeas);
    // The results are filled at a single step, so the pass count does not grow again at the
    // others.
    if (link.m_nStep != kDemoStep) return true;
    Meas& m = MeasOf(pMeas);
    const ChannelSpan span =
        p.bScanEnable ? ScannedChannels(p) : dirtytx::HeldChannels(p.dwChannelCount, p.dwChannelCount);
    for (int i = 0; i < span.count; ++i) {
        const uint32_t c = span.first + static_cast<uint32_t>(i);
        // Back from units of 1E-6 to the fraction adBer holds: 1000 becomes 0.001, which is 0.1 %.
        m.adBer[c] = p.dSearchValue2 * 0.000001;
        m.adPer[c] = kDemoPer;
        m.adResult[c] = link.Randomize(kDemoHighestResult, kDemoLowestResult);
        // The numbers above are written whether selected or not; only the flags and the pass count
        // depend on the selection.
        DemoFlags(link, CountsResult(p, kBerTest), m.abBerPassed[c], m.abBerExecuted[c]);
        DemoFlags(link, CountsResult(p, kPerTest), m.abPerPassed[c], m.abPerExecuted[c]);
        DemoFlags(link, CountsResult(p, kSearchResultTest), m.abResultPassed[c], m.abResultExecuted[c]);
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
