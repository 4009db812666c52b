#include "items/lowenergy/LowLossHunt/LowLossHunt.h"

#include <algorithm>
#include <cmath>

#include "items/lowenergy/LowLossHunt/LowLossHuntDialog.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntResources.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntScan.h"
#include "kitbase/PluginExports.h"

using namespace lowlosshunt;

namespace {

constexpr int32_t kDefaultPattern = 4;   // PRBS 9
// Demo levels lie between this and the start level, dBm; demo counts of
// measurements between these.
constexpr double kDemoHighestLevel = -75.5;
constexpr int32_t kDemoFewestMeasurements = 5;
constexpr int32_t kDemoMostMeasurements = 20;
constexpr int kDemoStep = 5;

}  // namespace

LONG myTestItem::GetMeasDataSize(void* pParam) {
    if (!pParam) return static_cast<LONG>(sizeof(Meas));
    return static_cast<LONG>(MeasSize(ParamOf(pParam)));
}

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.nPayloadPattern = kDefaultPattern;
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
    p.nDirtyTrans = 0;
    p.dwRxChannel = 0;
    p.bChannelScan = 0;
    p.dwChannelStart = 0;
    p.dwChannelStop = kHighestChannel;
    p.bDetailedValues = 0;
    p.dwBursts = 1000;
    p.dRxLevel = -90.0;
    p.dLimitPer = 30.8;
    p.dThreshold = 2.0;
    p.bShowTestcount = 1;
    p.bShowGraphic = 0;
    p.bTcName = 0;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.bSkipTest = 0;
    p.nDtDriftSingle = 0;
    p.dDtSymbolErrorSingle = 0.0;
    p.dDtModulationIndexSingle = 0.5;
    p.dDtFrequencyOffsetSingle = 0.0;
}

void myTestItem::ConfigureTest(void* pParam) { Configure<LowLossHuntDialog>(ParamOf(pParam)); }

void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    kitbase::LoadFields(UseLink(pLink), pMeas, MeasFields(ParamOf(pParam)));
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    kitbase::SaveFields(UseLink(pLink), pMeas, MeasFields(ParamOf(pParam)));
}

// Every channel at once at the measuring step, each found inside the window
// at a level between the start level and -75.5 dBm; the steps then run once.
// Without a scan the one channel the search measures and the report shows,
// so that the demo counts no result it does not show.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    if (link.m_nStep != kDemoStep) return true;
    Meas& m = MeasOf(pMeas);
    const int rows = p.bChannelScan ? Rows(p) : std::min(Rows(p), 1);
    for (int c = 0; c < rows; ++c) {
        m.adPer[c] = link.Randomize(p.dLimitPer - p.dThreshold, p.dLimitPer + p.dThreshold);
        m.adRxLevel[c] = std::floor(link.Randomize(kDemoHighestLevel, p.dRxLevel) * 10.0) / 10.0;
        m.anTestCount[c] = link.Randomize(kDemoFewestMeasurements, kDemoMostMeasurements);
        m.abPerExecuted[c] = m.abRxLevelExecuted[c] = m.abPerPassed[c] = 1;
        ++link.m_nPassedCount;
    }
    if (!p.bDetailedValues) StoreExtremes(p, m);
    p.nChannelIndex = rows;
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
