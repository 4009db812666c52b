#include "items/lowenergy/LowInterferer/LowInterferer.h"

#include <vector>

#include "items/lowenergy/LowInterferer/LowInterfererDialog.h"
#include "items/lowenergy/LowInterferer/LowInterfererResources.h"
#include "kitbase/PluginExports.h"

using namespace lowinterferer;

namespace {

constexpr char kDefaultDeviceName[] = "Rostel";
constexpr int32_t kDefaultChannels[kChannels] = {0, 19, 39};
constexpr int32_t kDefaultImageOffset = 1;
constexpr int32_t kDefaultPayload = 4;   // PRBS 9

using Layout = LowInterfererLayout;

// The fields of a block with the entries its counts give the counted lists,
// never more than an array holds: a loaded block's counts may say anything.
std::vector<kitbase::BlockField> ParamFields(const LowInterfererParam& p) {
    std::vector<kitbase::BlockField> fields(std::begin(Layout::kParamFields), std::end(Layout::kParamFields));
    for (int c = 0; c < kChannels; ++c) fields[Layout::kFirstMeasChannelField + c].count = ClosingEntries(p, c);
    return fields;
}

std::vector<kitbase::BlockField> MeasFields(const LowInterfererParam& p) {
    std::vector<kitbase::BlockField> fields(std::begin(Layout::kMeasFields), std::end(Layout::kMeasFields));
    for (int c = 0; c < kChannels; ++c) fields[Layout::kFirstSpuriousField + c].count = SpuriousEntries(p, c);
    return fields;
}

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The run state stays as the host gave it (zero); step 0 sets what a run
// needs.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.bShowDetails = 0;
    p.bEarlyExit = 1;
    p.bExternalSync = 0;
    p.bTcName = 0;
    p.bSkipTest = 0;
    p.nPayload = kDefaultPayload;
    kitbase::CopyToField(p.szDeviceName, sizeof p.szDeviceName, kDefaultDeviceName);
    p.dLimitPer = 30.8;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dwPackets = 1500;
    p.dPathLoss = 0.0;
    p.dSensitivityLevel = -67.0;
    for (int c = 0; c < kChannels; ++c) {
        p.anRxFrequency[c] = kDefaultChannels[c];
        p.anImageFrequency[c] = kDefaultImageOffset;
        p.abLastChannelExecuted[c] = 0;
        p.abShot2Done[c] = 0;
    }
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
}

void myTestItem::ConfigureTest(void* pParam) { Configure<LowInterfererDialog>(ParamOf(pParam)); }

// The closing counts stand before the 2. Shot lists they size: they are
// read first, then the lists with as many entries as they say.
void myTestItem::LoadParameter(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    std::vector<kitbase::BlockField> fields(std::begin(Layout::kParamFields), std::end(Layout::kParamFields));
    for (int c = 0; c < kChannels; ++c) fields[Layout::kFirstMeasChannelField + c].count = 0;
    kitbase::LoadFields(link, &p, fields);
    const std::vector<kitbase::BlockField> counted = ParamFields(p);
    kitbase::LoadFields(link, &p, std::span(counted).subspan(Layout::kFirstMeasChannelField, kChannels));
}

void myTestItem::SaveParameter(void* pLink, void* pParam) {
    const Param& p = ParamOf(pParam);
    kitbase::SaveFields(UseLink(pLink), &p, ParamFields(p));
}

void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    kitbase::LoadFields(UseLink(pLink), pMeas, MeasFields(ParamOf(pParam)));
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    kitbase::SaveFields(UseLink(pLink), pMeas, MeasFields(ParamOf(pParam)));
}

TV_TEST_ITEM_EXPORTS(myTestItem)
